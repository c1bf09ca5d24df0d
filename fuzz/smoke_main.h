// The bounded fuzz loop every fuzz target shares in the ordinary test suite: the starting
// files first, then, for a fixed time and with a fixed seed (so a failure repeats), random
// inputs and mutations of the starting files. `--seeds DIR` writes the starting files as a
// corpus for a long libFuzzer run instead; `--seconds N` sets the time.
#pragma once

#include "fuzz/mutate.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

using Inputs = std::vector<std::vector<uint8_t>>;
// Fills an input with fresh random bytes of the kind the target reads.
using RandomInput = std::function<void(std::vector<uint8_t>&, std::mt19937&)>;

// Random bytes up to `maxSize`, half of them with a length header small enough to be believed.
inline RandomInput randomBytes(size_t maxSize) {
    return [maxSize](std::vector<uint8_t>& input, std::mt19937& rng) {
        input.resize(rng() % maxSize);
        for (auto& b : input) b = static_cast<uint8_t>(rng());
        if (input.size() >= 4 && rng() % 2) input[2] = input[3] = 0;
    };
}

inline int smokeMain(int argc, char** argv, const char* name, double seconds, uint32_t seed,
                     const Inputs& files, const RandomInput& randomInput) {
    const char* seedDir = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--seeds") == 0) seedDir = argv[i + 1];
    }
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

    std::mt19937 rng(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long runs = 0;
    for (const auto& f : files) {
        LLVMFuzzerTestOneInput(f.data(), f.size());
        ++runs;
    }
    std::vector<uint8_t> input;
    while (std::chrono::steady_clock::now() < end) {
        for (int batch = 0; batch < 16; ++batch) {
            if (rng() % 4 == 0 || files.empty()) {
                randomInput(input, rng);
            } else {
                input = files[rng() % files.size()];
                mutate(input, rng);
            }
            LLVMFuzzerTestOneInput(input.data(), input.size());
            ++runs;
        }
    }
    std::printf("%s fuzz smoke: %ld inputs in %.0f s, no failure\n", name, runs, seconds);
    return 0;
}

} // namespace fuzz
