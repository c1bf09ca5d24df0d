// A bounded fuzz loop for the ordinary test suite, built with any compiler: it feeds the map
// fuzz target pseudo-random bytes and mutations of real map and tileset files (plain and
// compressed) for a fixed time, with a fixed seed so a failure repeats. `--seeds DIR` writes the
// starting files as a corpus for a long libFuzzer run instead.
#include "data/pack_codec.h"
#include "field/map_file.h"
#include "fuzz/smoke_main.h"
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
    return fuzz::smokeMain(argc, argv, "map", 15, 4321, startingFiles(), fuzz::randomBytes(4096));
}
