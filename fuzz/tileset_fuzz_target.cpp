// Fuzz target for the tileset file: any bytes as a tileset. Read as the game reads it (short
// files as zero past their end), it is written back unchanged and the field takes it in with
// every tile's picture in range or none. The map compiler takes the input to Tiled and back,
// which must give the same file whenever it compiles; there the tiles the input does not reach
// show their own image, as most tiles of a tileset do, so an input costs what it holds and not
// 512 tiles of properties. Stops the run (abort) on any broken promise.
#include "field/field_map.h"
#include "field/map_file.h"
#include "fuzz/fuzz_check.h"
#include "tools/nlmap/tiled_convert.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A tileset whose every tile shows its own image and does nothing else.
std::vector<uint8_t> plainTileset() {
    TilesetFile set;
    set.setImage("tiles.png");
    for (int k = 0; k < kTileKinds; ++k) {
        set.tiles[static_cast<size_t>(k)].frameCount = 1;
        set.tiles[static_cast<size_t>(k)].frames[0] = static_cast<int16_t>(k);
    }
    return writeTilesetFile(set);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FieldMap* field = new FieldMap;
    static const std::vector<uint8_t>* base = new std::vector(plainTileset());
    static std::vector<uint8_t>* overlaid = new std::vector(*base);
    const std::span<const uint8_t> bytes(data, size);
    fuzz::Check check("tileset fuzz");

    bool complete = false;
    const TilesetFile set = readTilesetFile(bytes, &complete);
    check(complete == (size >= kTilesetFileBytes), "completeness");
    check(fuzz::sameAsPadded(writeTilesetFile(set), bytes, kTilesetFileBytes),
          "written back differs");

    field->takeTileset(set);
    check(field->tileKind(0).blocked(), "tile 0 must block");
    for (int k = 0; k < kTileKinds; ++k) {
        const int image = field->tileKind(k).image();
        check(image >= -1 && image < kTileImages, "picture out of range");
    }

    // An empty input may come without any bytes behind it at all.
    const size_t n = std::min(size, kTilesetFileBytes);
    if (n > 0) std::memcpy(overlaid->data(), data, n);
    const TilesetFile tiled = readTilesetFile(*overlaid);
    Findings out, in;
    const auto back = compileTiledTileset(decompileTileset(tiled, "tiles.png", out), in);
    check(!back || *back == tiled, "tileset through Tiled differs");
    if (n > 0) std::memcpy(overlaid->data(), base->data(), n);
    return 0;
}
