// The bounded fuzz loop of the map layers target for the ordinary test suite, and its seeds
// (--seeds DIR): patches of a painted map's ground and overlay, one at the map's corner, one a
// whole row, and one of tile numbers the compiler refuses.
#include "fuzz/smoke_main.h"
#include "tests/data/sample_inputs.h"

#include <cstdint>
#include <vector>

namespace {

// Layer, left, top, width, then width x rows tiles cut from the sample map at the same place.
std::vector<uint8_t> patch(const std::vector<uint8_t>& map, int layer, int left, int top, int width,
                           int rows) {
    std::vector<uint8_t> v = {static_cast<uint8_t>(layer), static_cast<uint8_t>(left),
                              static_cast<uint8_t>(top), static_cast<uint8_t>(width)};
    const int w = width == 0 ? 256 : width;
    for (int y = top; y < top + rows; ++y) {
        for (int x = left; x < left + w; ++x) {
            const size_t at = static_cast<size_t>(layer) * 131072 +
                              static_cast<size_t>(((y % 256) * 256 + x % 256) * 2);
            v.push_back(map[at]);
            v.push_back(map[at + 1]);
        }
    }
    return v;
}

std::vector<std::vector<uint8_t>> startingFiles() {
    const std::vector<uint8_t> map = sample::mapFile();
    std::vector<uint8_t> refused = {0, 10, 10, 4};
    for (const int t : {-1, 511, 512, 0x7FFF, -32768, 1, 0, 300})
        for (const int b : {t & 0xFF, (t >> 8) & 0xFF}) refused.push_back(static_cast<uint8_t>(b));
    return {{},
            patch(map, 0, 20, 30, 24, 16),
            patch(map, 1, 100, 40, 16, 16),
            patch(map, 0, 248, 250, 16, 8),
            patch(map, 0, 0, 128, 0, 1),
            refused};
}

} // namespace

int main(int argc, char** argv) {
    return fuzz::smokeMain(argc, argv, "map layers", 5, 8642, startingFiles(),
                           fuzz::randomBytes(2048));
}
