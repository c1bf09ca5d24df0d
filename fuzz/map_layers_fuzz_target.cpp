// Fuzz target for a map's tile layers and the block map the field builds from them. An input is
// a patch of tiles painted into an empty map: a byte for the layer, two for the top-left tile,
// one for the width (0 = 256), then the patch's tile numbers row by row (16 bits each, as the
// map file stores them), clipped at the map's edges. The field builds its block map and looks
// up every tile kind; only the patch is painted and taken away again. The map compiler takes
// the layer to Tiled and back, which must give the same tiles whenever it compiles; that costs
// some 20 ms for the 65536 tiles of a layer, so only one input in 256 (by a hash of its bytes,
// so a failure repeats) goes that way, and the others stay near a thousand a second.
#include "field/field_map.h"
#include "fuzz/fuzz_check.h"
#include "tools/nlmap/tiled_convert.h"

#include <cstdint>
#include <vector>

namespace {

struct Patch {
    int layer = 0;
    std::vector<int> cells; // indices into the layer
};

// Paints the patch the input describes into `tiles` and says where it went.
Patch paint(const uint8_t* data, size_t size, FieldMap& field) {
    Patch patch;
    if (size < 4) return patch;
    patch.layer = data[0] % kMapLayers;
    const int left = data[1], top = data[2];
    const int width = data[3] == 0 ? kMapSize : data[3];
    std::vector<int16_t>& tiles = field.file.layers[static_cast<size_t>(patch.layer)];
    for (size_t i = 0; 4 + 2 * i + 1 < size; ++i) {
        const int x = left + static_cast<int>(i) % width;
        const int y = top + static_cast<int>(i) / width;
        if (y >= kMapSize) break;
        if (x >= kMapSize) continue;
        const int cell = y * kMapSize + x;
        tiles[static_cast<size_t>(cell)] =
            static_cast<int16_t>(data[4 + 2 * i] | (data[4 + 2 * i + 1] << 8));
        patch.cells.push_back(cell);
    }
    return patch;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One field for the whole run, with a tileset whose tile kinds differ in walls and pictures.
    static FieldMap* field = [] {
        auto* f = new FieldMap;
        TilesetFile set;
        for (int k = 0; k < kTileKinds; ++k) {
            TileInfo& t = set.tiles[static_cast<size_t>(k)];
            t.attr[kAttrBlocked] = static_cast<int16_t>(k % 3 == 0);
            t.frameCount = static_cast<int16_t>(k % 5);
            t.frames[0] = static_cast<int16_t>(k * 3 - 100);
        }
        f->takeTileset(set);
        return f;
    }();
    static MapFile* back = new MapFile;
    fuzz::Check check("map layers fuzz");

    const Patch patch = paint(data, size, *field);
    const std::vector<int16_t>& tiles = field->file.layers[static_cast<size_t>(patch.layer)];

    // The field: every painted ground tile blocks as its tile kind says, and any tile number
    // finds a kind and a picture in range (or none).
    field->buildGroundBlocks();
    for (const int cell : patch.cells) {
        const TilePos p{cell % kMapSize, cell / kMapSize};
        const FieldTile& kind = field->tileKind(tiles[static_cast<size_t>(cell)]);
        check(kind.image() >= -1 && kind.image() < kTileImages, "picture out of range");
        if (patch.layer == 0)
            check((field->block(p) == kBlockWall) == kind.blocked(), "block map disagrees");
        if (patch.layer == 1)
            check(field->overlay(p) == tiles[static_cast<size_t>(cell)], "overlay");
    }

    // Through the map compiler and back, now and then.
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
    std::vector<int16_t>& again = back->layers[static_cast<size_t>(patch.layer)];
    if (hash % 256 == 0) {
        Findings out, in;
        const nlohmann::json layer = decompileTileLayer(field->file, patch.layer, 1, out);
        compileTileLayer(layer, *back, patch.layer, in);
        if (in.errors.empty()) check(again == tiles, "layer through Tiled differs");
    }

    // Taken away again for the next input.
    for (const int cell : patch.cells) {
        field->file.layers[static_cast<size_t>(patch.layer)][static_cast<size_t>(cell)] = 0;
        again[static_cast<size_t>(cell)] = 0;
    }
    return 0;
}
