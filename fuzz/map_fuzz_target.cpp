// Fuzz target for the map and tileset files: any bytes as a compressed map file (expanded, then
// read), as an expanded map file and as a tileset file. Reading never fails hard, short files
// read as zero past their end, what was read is written back unchanged, and what the map
// compiler makes of any file compiles back to the same bytes whenever it compiles at all.
// Stops the run (abort) on any broken promise.
#include "data/pack_codec.h"
#include "field/map_file.h"
#include "tools/nlmap/tiled_convert.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "map fuzz: %s\n", what);
        std::abort();
    }
}

// The stored bytes, then zeros up to the full size.
bool sameAsPadded(const std::vector<uint8_t>& written, std::span<const uint8_t> bytes,
                  size_t full) {
    if (written.size() != full) return false;
    const size_t n = std::min(bytes.size(), full);
    return std::equal(bytes.begin(), bytes.begin() + static_cast<long>(n), written.begin()) &&
           std::all_of(written.begin() + static_cast<long>(n), written.end(),
                       [](uint8_t b) { return b == 0; });
}

void checkMap(std::span<const uint8_t> bytes, bool throughTiled) {
    bool complete = false;
    const MapFile map = readMapFile(bytes, &complete);
    check(complete == (bytes.size() >= kMapFileBytes), "map completeness");
    const std::vector<uint8_t> written = writeMapFile(map);
    check(sameAsPadded(written, bytes, kMapFileBytes), "map written back differs");
    if (!throughTiled) return;
    Findings out, in;
    const auto back = compileTiledMap(decompileMap(map, "set.tsj", out), in);
    check(!back || writeMapFile(*back) == written, "map through Tiled differs");
}

void checkTileset(std::span<const uint8_t> bytes) {
    bool complete = false;
    const TilesetFile set = readTilesetFile(bytes, &complete);
    check(complete == (bytes.size() >= kTilesetFileBytes), "tileset completeness");
    const std::vector<uint8_t> written = writeTilesetFile(set);
    check(sameAsPadded(written, bytes, kTilesetFileBytes), "tileset written back differs");
    Findings out, in;
    const auto back = compileTiledTileset(decompileTileset(set, "tiles.png", out), in);
    check(!back || writeTilesetFile(*back) == written, "tileset through Tiled differs");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PackCodec codec; // one instance for the whole run, as in the game
    static std::vector<uint8_t> plain;
    const std::span<const uint8_t> bytes(data, size);

    // 1. As a compressed map file, the way the field loads a map: a damaged stream stops with
    //    what it has, and that much is read like any short file.
    plain.clear();
    const PackStatus status = codec.expand(bytes, plain);
    check(status == kPackOk || status == kPackCorrupt, "unexpected status");
    checkMap(plain, false);

    // 2. As an expanded map file. A map through Tiled is a large document, so only one input in
    //    four takes that way (decided by the input, so a failure repeats).
    checkMap(bytes, size > 0 && data[0] % 4 == 0);

    // 3. As a tileset file.
    checkTileset(bytes);
    return 0;
}
