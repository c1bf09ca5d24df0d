// A bounded fuzz loop for the ordinary test suite, built with any compiler: it feeds the fuzz
// target pseudo-random bytes and mutations of real compressed files and save slots for a fixed
// time, with a fixed seed so a failure repeats. `--seeds DIR` writes the starting files as a
// corpus for a long libFuzzer run instead.
#include "data/pack_codec.h"
#include "data/slot_icon_pack.h"
#include "fuzz/smoke_main.h"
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
        sample::noise(12000, 4), // fills the dictionary (also as plain data)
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
    return fuzz::smokeMain(argc, argv, "pack", 20, 12345, startingFiles(), fuzz::randomBytes(2048));
}
