// The bounded fuzz loop of the tileset target for the ordinary test suite, and its seeds
// (--seeds DIR): a tileset of animated and blocking tiles, an empty one, and both cut short.
#include "field/map_file.h"
#include "fuzz/smoke_main.h"

#include <cstdint>
#include <random>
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
    const std::vector<uint8_t> full = sampleTileset();
    const std::vector<uint8_t> empty = writeTilesetFile(TilesetFile{});
    return {{},
            full,
            empty,
            std::vector<uint8_t>(full.begin(), full.begin() + 256 + 40 * 54),
            std::vector<uint8_t>(empty.begin(), empty.begin() + 300)};
}

} // namespace

int main(int argc, char** argv) {
    return fuzz::smokeMain(argc, argv, "tileset", 5, 1357, startingFiles(),
                           fuzz::randomBytes(4096));
}
