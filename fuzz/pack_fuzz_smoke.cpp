// A bounded fuzz loop for the ordinary test suite, built with any compiler: it feeds the fuzz
// target pseudo-random bytes and mutations of real compressed files and save slots for a fixed
// time, with a fixed seed so a failure repeats. `--seeds DIR` writes the starting files as a
// corpus for a long libFuzzer run instead.
#include "data/pack_codec.h"
#include "data/slot_icon_pack.h"
#include "fuzz/mutate.h"
#include "tests/data/sample_inputs.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::vector<uint8_t>> startingFiles() {
    PackCodec codec;
    const std::vector<uint8_t> map = sample::mapFile();
    std::vector<std::vector<uint8_t>> plain = {
        {},
        {'a', 'b', 'c'},
        {'a', 'a', 'a', 'a'},
        std::vector<uint8_t>(3000, 0),
        sample::saveRecord(),
        sample::text(8000),
        sample::noise(6000),
        std::vector<uint8_t>(map.begin(), map.begin() + 20000),
    };
    std::vector<std::vector<uint8_t>> files;
    for (const auto& p : plain) {
        std::vector<uint8_t> packed;
        codec.compress(p, packed);
        files.push_back(packed);
        // The same record as a save slot: icon head (zero icon store) in front.
        std::vector<uint8_t> slot(SlotIconPack::kIconHeader.begin(),
                                  SlotIconPack::kIconHeader.end());
        slot.resize(SlotIconPack::kIconHeadSize, 0);
        slot.insert(slot.end(), packed.begin(), packed.end());
        files.push_back(slot);
    }
    return files;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 20;
    const char* seedDir = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--seeds") == 0) seedDir = argv[i + 1];
    }
    const auto files = startingFiles();
    if (seedDir != nullptr) {
        std::filesystem::create_directories(seedDir);
        for (size_t i = 0; i < files.size(); ++i) {
            std::ofstream(std::filesystem::path(seedDir) / ("seed" + std::to_string(i)),
                          std::ios::binary)
                .write(reinterpret_cast<const char*>(files[i].data()),
                       static_cast<std::streamsize>(files[i].size()));
        }
        return 0;
    }

    std::mt19937 rng(12345);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long runs = 0;
    for (const auto& f : files) {
        LLVMFuzzerTestOneInput(f.data(), f.size());
        ++runs;
    }
    std::vector<uint8_t> input;
    while (std::chrono::steady_clock::now() < end) {
        for (int batch = 0; batch < 16; ++batch) {
            if (rng() % 4 == 0) {
                input.resize(rng() % 2048);
                for (auto& b : input) b = static_cast<uint8_t>(rng());
                if (input.size() >= 4 && rng() % 2) input[2] = input[3] = 0; // plausible length
            } else {
                input = files[rng() % files.size()];
                fuzz::mutate(input, rng);
            }
            LLVMFuzzerTestOneInput(input.data(), input.size());
            ++runs;
        }
    }
    std::printf("pack fuzz smoke: %ld inputs in %.0f s, no failure\n", runs, seconds);
    return 0;
}
