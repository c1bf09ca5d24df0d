// Fuzz target for the part of a map file after its tile layers: the header, the events and the
// name block. An input holds them small parts first: the header (260 bytes), the name block
// (4352), then the events (264 bytes each); what it does not hold stays as in a map with no
// events, so an input costs what it holds and not a whole map. What is read is written back
// unchanged, and the map compiler's events layer and map properties give the same part back
// whenever they compile. Stops the run (abort) on any broken promise.
#include "field/map_file.h"
#include "fuzz/fuzz_check.h"
#include "tools/nlmap/tiled_convert.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kHeaderBytes = 4 * kMapHeaderInts;
constexpr size_t kEventBytes = kMapEvents * kEventPages * kEventPageBytes;

// Where the input's stretches go in the part of the file: header, names, events.
struct Stretch {
    size_t from, to, size;
};
constexpr Stretch kStretches[] = {
    {0, 0, kHeaderBytes},
    {kHeaderBytes, kHeaderBytes + kEventBytes, kMapNameBlockBytes},
    {kHeaderBytes + kMapNameBlockBytes, kHeaderBytes, kEventBytes},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One map for the whole run: its layers are never touched, so only the part read changes.
    static MapFile* map = new MapFile;
    static MapFile* back = new MapFile;
    static const MapFile* empty = new MapFile;
    static const std::vector<uint8_t>* base = new std::vector(writeMapHeaderAndEvents(*empty));
    static std::vector<uint8_t>* part = new std::vector(*base);
    fuzz::Check check("map events fuzz");

    for (const Stretch& s : kStretches) {
        if (size <= s.from) break;
        std::memcpy(part->data() + s.to, data + s.from, std::min(s.size, size - s.from));
    }
    readMapHeaderAndEvents(*part, *map);
    check(writeMapHeaderAndEvents(*map) == *part, "written back differs");

    // Through the map compiler: events and properties only, as a whole map would take them.
    Findings out, in;
    const nlohmann::json tmj = {{"properties", decompileMapProperties(*map)}};
    const nlohmann::json events = decompileEventLayer(*map, 1);
    back->header = empty->header;
    back->events = empty->events;
    back->names = empty->names;
    compileEventLayer(events, *back, in);
    compileMapProperties(tmj, *back, in);
    if (in.errors.empty()) {
        check(back->header == map->header && back->events == map->events &&
                  back->names == map->names,
              "events through Tiled differ");
    }

    // The part as it was, for the next input.
    for (const Stretch& s : kStretches) {
        if (size <= s.from) break;
        const size_t n = std::min(s.size, size - s.from);
        std::memcpy(part->data() + s.to, base->data() + s.to, n);
    }
    return 0;
}
