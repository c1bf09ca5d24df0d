// A scratch game folder per test, and small helpers to put bytes into it and read them back.
#pragma once

#include "tests/support/unique_temp_folder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

// Gives a test its own folder on disk, named after the running test, and resolves relative names
// against it. Writing, reading and checking resolve a name the same way, so the name that wrote a
// file also reads it back.
class ScratchFolder {
public:
    std::string root() const { return folder_.string(); }
    std::filesystem::path file(const std::string& relative) const { return folder_ / relative; }

    void write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        // An output stream does not create folders, so a name such as maps/a.bin needs its parent
        // made first.
        std::filesystem::create_directories(file(relative).parent_path());
        std::ofstream out(file(relative), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> read(const std::string& relative) const {
        // A file that cannot be opened gives an empty vector, just like an empty file; exists()
        // tells the two apart.
        std::ifstream in(file(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& relative) const {
        return std::filesystem::exists(file(relative));
    }

    // Every regular file under the folder, relative and with slashes.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder_.path())) {
            if (e.is_regular_file())
                names.push_back(e.path().lexically_relative(folder_.path()).string());
        }
        // Directory iteration has no fixed order, so sorting lets a test compare the whole list.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    static std::string testName() {
        // Null while no test is running, hence the plain fallback name.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return info == nullptr ? "data" : std::string("data_") + info->name();
    }
    UniqueTempFolder folder_{testName()};
};
