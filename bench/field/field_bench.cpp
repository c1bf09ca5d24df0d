// The field's costs on a busy fixture town (every tile painted, roofs overhead, forty people
// wandering in view, tile animation): one field frame with the player walking about, and
// entering a map from its compressed file (expand, read, tileset and its picture, block map).
#include "tests/field/field_art.h"
#include "tests/field/field_fixture.h"

#include <benchmark/benchmark.h>

namespace {

using namespace fixture_tile;

MapFile busyTown() {
    MapFile map = openMap("みなとまち");
    for (int y = 0; y < kMapSize; ++y)
        for (int x = 0; x < kMapSize; ++x) {
            const int k = (x * 7 + y * 3) % 11;
            map.setTile(0, x, y, static_cast<int16_t>(k == 2 || k == 3 || k == 6 ? kFloor : k));
            if ((x / 4 + y / 4) % 3 == 0) map.setTile(1, x, y, kRoof);
        }
    for (int e = 1; e <= 40; ++e) {
        EventPage& p =
            placePerson(map, e, 120 + e % 8 * 2, 120 + e / 8 * 2, static_cast<int16_t>(4 + e % 30));
        p.speedClass = static_cast<int16_t>(e % 4);
        p.wanderClass = 0;
        p.minX = 110;
        p.maxX = 140;
        p.minY = 110;
        p.maxY = 140;
    }
    return map;
}

void fieldFrameWithPeopleWalking(benchmark::State& run) {
    FieldWorld w;
    field_art::writeFieldArt(w.dir);
    w.field.startUp();
    w.enter(busyTown(), {128, 128});
    w.frame();
    static constexpr int kPattern[] = {pad::kRight, pad::kDown, pad::kLeft, pad::kUp};
    int n = 0;
    for (auto _ : run) {
        w.frame(kPattern[(n++ / 24) % 4]);
    }
}
BENCHMARK(fieldFrameWithPeopleWalking)->Unit(benchmark::kMicrosecond);

void enterMapFromItsFile(benchmark::State& run) {
    FieldWorld w;
    field_art::writeFieldArt(w.dir);
    w.field.startUp();
    w.writeMap("fixture.map", busyTown());
    for (auto _ : run) {
        // Forgotten first, so every entry is a full one: the map, its tileset and its picture.
        w.field.forgetMap();
        w.field.enterMap(kFixtureMap, {128, 128}, kFaceDown, false);
    }
}
BENCHMARK(enterMapFromItsFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
