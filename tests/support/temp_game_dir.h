// A scratch game folder for tests that read game files by their relative game paths: made
// fresh under the system's temporary folder, made the working folder, removed afterwards.
#pragma once

#include "tests/support/unique_temp_folder.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

class TempGameDir {
public:
    TempGameDir() {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(root_);
    }
    ~TempGameDir() {
        // Leave the folder before it goes (the member's destructor removes it).
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    TempGameDir(const TempGameDir&) = delete;
    TempGameDir& operator=(const TempGameDir&) = delete;

    // Writes a file at a game-relative path with slashes, making its folders.
    void write(const std::string& path, const std::vector<uint8_t>& bytes) const {
        const auto full = root_ / path;
        std::filesystem::create_directories(full.parent_path());
        FILE* f = std::fopen(full.c_str(), "wb");
        if (f == nullptr) return;
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    void write(const std::string& path, const std::string& text) const {
        write(path, std::vector<uint8_t>(text.begin(), text.end()));
    }
    const std::filesystem::path& root() const { return root_; }

private:
    UniqueTempFolder folder_{"game"};
    std::filesystem::path root_ = folder_.path();
    std::filesystem::path previous_;
};

// An 8-bit mono wave file in the fixed drum layout (format block at 20, data size at 54,
// samples from 58), which ordinary wave readers accept as well.
inline std::vector<uint8_t> makeDrumWave(const std::vector<uint8_t>& samples, int rate = 22050,
                                         int bits = 8, int channels = 1) {
    std::vector<uint8_t> out;
    out.reserve(58 + samples.size());
    auto put16 = [&out](uint32_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto put32 = [&put16](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    auto tag = [&out](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
    };
    const auto size = static_cast<uint32_t>(samples.size());
    const uint32_t align = static_cast<uint32_t>(channels * bits / 8);
    tag("RIFF");
    put32(50 + size);
    tag("WAVE");
    tag("fmt ");
    put32(18);
    put16(1);
    put16(static_cast<uint32_t>(channels));
    put32(static_cast<uint32_t>(rate));
    put32(static_cast<uint32_t>(rate) * align);
    put16(align);
    put16(static_cast<uint32_t>(bits));
    put16(0);
    tag("fact");
    put32(4);
    put32(size / align);
    tag("data");
    put32(size);
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}
