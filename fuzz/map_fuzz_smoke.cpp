// A bounded fuzz loop for the ordinary test suite, built with any compiler: it feeds the map
// fuzz target pseudo-random bytes and mutations of real map and tileset files (plain and
// compressed) for a fixed time, with a fixed seed so a failure repeats. `--seeds DIR` writes the
// starting files as a corpus for a long libFuzzer run instead.
#include "data/pack_codec.h"
#include "field/map_file.h"
#include "fuzz/mutate.h"
#include "tests/data/sample_inputs.h"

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

std::vector<uint8_t> sampleTileset() {
    std::mt19937 rng(7);
    TilesetFile set;
    set.setImage("tiles_town.png");
    for (int k = 0; k < kTileKinds; ++k) {
        TileInfo& t = set.tiles[static_cast<size_t>(k)];
        t.frameCount = static_cast<int16_t>(k % 9 == 0 ? 1 + rng() % 8 : 1);
        for (int i = 0; i < t.frameCount; ++i)
            t.frames[static_cast<size_t>(i)] = static_cast<int16_t>(i == 0 ? k : 512 + rng() % 512);
        t.frameTimer = static_cast<int16_t>(rng() % 32);
        t.attr[kAttrBlocked] = static_cast<int16_t>(rng() % 4 == 0);
        t.attr[kAttrTileKind] = static_cast<int16_t>(rng() % 8 == 0 ? 1 + rng() % 3 : 0);
    }
    return writeTilesetFile(set);
}

std::vector<std::vector<uint8_t>> startingFiles() {
    PackCodec codec;
    const std::vector<uint8_t> map = sample::mapFile();
    std::vector<uint8_t> packedMap, packedEmpty;
    codec.compress(map, packedMap);
    codec.compress(writeMapFile(MapFile{}), packedEmpty);
    return {
        {},
        packedMap,
        packedEmpty,
        map,
        writeMapFile(MapFile{}),
        sampleTileset(),
        writeTilesetFile(TilesetFile{}),
        std::vector<uint8_t>(map.begin() + 524000, map.begin() + 530000), // header and events
    };
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 15;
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

    std::mt19937 rng(4321);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long runs = 0;
    for (const auto& f : files) {
        LLVMFuzzerTestOneInput(f.data(), f.size());
        ++runs;
    }
    std::vector<uint8_t> input;
    while (std::chrono::steady_clock::now() < end) {
        if (rng() % 4 == 0) {
            input.resize(rng() % 4096);
            for (auto& b : input) b = static_cast<uint8_t>(rng());
            if (input.size() >= 4 && rng() % 2) input[2] = input[3] = 0; // plausible length
        } else {
            input = files[rng() % files.size()];
            fuzz::mutate(input, rng);
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++runs;
    }
    std::printf("map fuzz smoke: %ld inputs in %.0f s, no failure\n", runs, seconds);
    return 0;
}
