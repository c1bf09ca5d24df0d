// The bounded fuzz loop of the map events target for the ordinary test suite, and its seeds
// (--seeds DIR): the header, names and events of a map with 80 events and of an empty map, in
// the target's order (header, name block, events up to the last one in use), and cut shorter.
#include "field/map_file.h"
#include "fuzz/smoke_main.h"
#include "tests/data/sample_inputs.h"

#include <cstdint>
#include <vector>

namespace {

// The part of a map file after its layers, as the target takes it.
std::vector<uint8_t> asInput(const std::vector<uint8_t>& mapBytes, int events) {
    const auto at = [&](size_t offset) { return mapBytes.begin() + static_cast<long>(offset); };
    const size_t header = kMapLayerBytes;
    const size_t firstEvent = header + 4 * kMapHeaderInts;
    const size_t names = kMapFileBytes - kMapNameBlockBytes;
    std::vector<uint8_t> input(at(header), at(firstEvent));
    input.insert(input.end(), at(names), mapBytes.end());
    input.insert(input.end(), at(firstEvent),
                 at(firstEvent + static_cast<size_t>(events) * kEventPages * kEventPageBytes));
    return input;
}

std::vector<std::vector<uint8_t>> startingFiles() {
    const std::vector<uint8_t> map = sample::mapFile();
    const std::vector<uint8_t> empty = writeMapFile(MapFile{});
    return {{}, asInput(map, 81), asInput(map, 12), asInput(empty, 0), asInput(empty, 3)};
}

} // namespace

int main(int argc, char** argv) {
    return fuzz::smokeMain(argc, argv, "map events", 5, 4321, startingFiles(),
                           fuzz::randomBytes(8192));
}
