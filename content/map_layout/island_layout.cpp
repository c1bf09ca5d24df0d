// しまのだいち (map 34): the overworld. One island in the middle of the sea: snowy peaks in the
// north with the ice cave, woods in the west with the forest, dunes and the old factory in
// the east, the ruins in the north-west, the tower on its hill in the middle and the town on
// the south coast. Roads join them; a river runs down from the mountains to the east coast.
#include "content/field_art/tile_painter.h"
#include "places.h"

#include <cmath>

namespace layout {

using namespace tiles::island;

namespace {

// Smooth noise 0..1 on a grid of `cell` tiles.
double smooth(int x, int y, int cell, uint32_t seed) {
    const int gx = x / cell, gy = y / cell;
    const double fx = (x % cell) / static_cast<double>(cell),
                 fy = (y % cell) / static_cast<double>(cell);
    auto at = [&](int i, int j) { return field_art::noiseAt(gx + i, gy + j, seed); };
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = at(0, 0) + (at(1, 0) - at(0, 0)) * sx;
    const double bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * sx;
    return top + (bottom - top) * sy;
}

bool isLand(const MapDraft& m, int x, int y) {
    const int t = m.ground(x, y);
    return t >= 0 && !(t >= Sea && t < Sea + int{tiles::kShoreCount});
}

// A road from (x0, y0) across to x1, then down or up to y1. A road that only goes down or up
// starts with a tile of the vertical road, not with a stub of the horizontal one.
void road(MapDraft& m, int x0, int y0, int x1, int y1) {
    const int sx = x1 >= x0 ? 1 : -1;
    const bool acrossToo = x0 != x1;
    for (int x = x0; x != x1 + sx; x += sx) {
        const bool sea = m.ground(x, y0) == Sea;
        m.setGround(x, y0, acrossToo ? (sea ? BridgeH : Road) : (sea ? BridgeV : RoadV));
    }
    const int sy = y1 >= y0 ? 1 : -1;
    for (int y = y0; y != y1 + sy; y += sy) {
        if (y == y0) continue;
        m.setGround(x1, y, m.ground(x1, y) == Sea ? BridgeV : RoadV);
    }
}

} // namespace

MapDraft island() {
    MapDraft m("island", Sea);
    m.setProperty("worldMap", "bool", "true");
    m.setProperty("floorDamage", "int", "3");
    m.setProperty("tileset", "string", "island.tls");
    m.setProperty("displayName", "string", "しまの だいち");
    m.setProperty("script", "string", "island.scr");

    // The coastline: an ellipse roughened by noise.
    for (int y = 0; y < kMapSize; ++y) {
        for (int x = 0; x < kMapSize; ++x) {
            const double u = (x - 128.0) / 60.0, v = (y - 130.0) / 52.0;
            const double d = std::sqrt(u * u + v * v);
            const double edge = 0.86 + 0.28 * smooth(x, y, 9, 3) + 0.08 * smooth(x, y, 3, 4);
            if (d < edge) m.setGround(x, y, Plains);
        }
    }
    // Lands: mountains and snow in the north, woods in the west, dunes in the east.
    for (int y = 0; y < kMapSize; ++y) {
        for (int x = 0; x < kMapSize; ++x) {
            if (!isLand(m, x, y)) continue;
            const double n = smooth(x, y, 5, 7), f = smooth(x, y, 6, 8);
            if (y < 100 && n > 0.42)
                m.setGround(x, y, y < 92 ? MountainSnow : Mountain);
            else if (y < 96)
                m.setGround(x, y, Snow);
            else if (y < 108 && n > 0.62)
                m.setGround(x, y, Hills);
            else if (x < 112 && y > 112 && y < 162 && f > 0.35)
                m.setGround(x, y, f > 0.7 ? WoodsDense : Woods);
            else if (x > 154 && y > 126 && y < 162 && f > 0.3)
                m.setGround(x, y, Desert);
            else if (f < 0.2)
                m.setGround(x, y, PlainsFlowers);
        }
    }
    // The river from the mountains to the east coast.
    for (int y = 100; y < kMapSize; ++y) {
        const int x = 146 + static_cast<int>(3 * std::sin(y / 7.0));
        if (!isLand(m, x, y) && y > 140) break;
        m.setGround(x, y, Sea);
        m.setGround(x + 1, y, Sea);
    }
    // Beaches on every coast.
    std::vector<std::pair<int, int>> beach;
    for (int y = 1; y < kMapSize - 1; ++y) {
        for (int x = 1; x < kMapSize - 1; ++x) {
            if (!isLand(m, x, y)) continue;
            const int t = m.ground(x, y);
            if (t == Mountain || t == MountainSnow) continue;
            if (!isLand(m, x + 1, y) || !isLand(m, x - 1, y) || !isLand(m, x, y + 1) ||
                !isLand(m, x, y - 1)) {
                beach.push_back({x, y});
            }
        }
    }
    for (auto [x, y] : beach) {
        if (x < 144 || x > 150) m.setGround(x, y, Sand);
    }

    // Patches: the swamp, the frozen lake, rocks, the tower's hill.
    m.fill(136, 156, 141, 160, Swamp);
    m.fill(163, 98, 168, 101, FrozenLake);
    m.fill(124, 114, 132, 120, Hills);
    for (auto [x, y] : {std::pair{110, 150}, {140, 132}, {118, 104}, {160, 120}, {96, 126}}) {
        m.setGround(x, y, Rock);
    }

    // Places and the roads between them.
    const int townX = 128, townY = 172, forestX = 98, forestY = 138, caveX = 164, caveY = 94,
              factoryX = 168, factoryY = 146, ruinsX = 88, ruinsY = 106, towerX = 128, towerY = 116;
    road(m, townX, townY - 1, townX, 124);
    road(m, townX - 1, 150, forestX, forestY + 1);
    road(m, townX + 1, 140, factoryX, factoryY + 1);
    road(m, towerX + 1, 124, caveX, caveY + 1);
    road(m, forestX, forestY - 1, ruinsX, ruinsY + 1);
    m.setGround(townX, townY, TownMark);
    m.setGround(forestX, forestY, ForestMark);
    m.setGround(caveX, caveY, CaveMark);
    m.setGround(factoryX, factoryY, FactoryMark);
    m.setGround(ruinsX, ruinsY, RuinsMark);
    m.setGround(towerX, towerY, TowerMark);
    m.setGround(towerX, towerY + 1, RoadV);
    m.setGround(132, 176, Port);
    m.setGround(126, 168, Sign);
    m.setGround(118, 160, FruitTreeBare);
    m.setGround(150, 118, FruitTreeBare);
    m.shoreUp(Sea);

    // Entrances (touch, labels 50-55 of island.scr).
    m.addEvent("town", townX, townY, stepSpot(50));
    m.addEvent("whispering forest", forestX, forestY, stepSpot(51));
    m.addEvent("ice cave", caveX, caveY, stepSpot(52));
    m.addEvent("old factory", factoryX, factoryY, stepSpot(53));
    m.addEvent("old ruins", ruinsX, ruinsY, stepSpot(54));
    m.addEvent("night tower", towerX, towerY, stepSpot(55));
    m.addEvent("signpost", 126, 168, tileThingInvisible(20));
    // Fruit trees and a chest (labels 30-32).
    {
        Event& e = m.addEvent("fruit tree", 118, 160, tileThing(FruitTreeFruit, 31));
        e.pages[1] = tileThing(FruitTreeBare, 31);
        e.pages[1].conditions = "1004";
    }
    {
        Event& e = m.addEvent("fruit tree", 150, 118, tileThing(FruitTreeFruit, 32));
        e.pages[1] = tileThing(FruitTreeBare, 32);
        e.pages[1].conditions = "1005";
    }
    m.fill(103, 119, 105, 121, Plains);
    {
        Event& e = m.addEvent("chest", 104, 120, tileThing(ChestClosed, 30));
        e.pages[1] = tileThing(ChestOpen, 30);
        e.pages[1].conditions = "1006";
    }
    // A shining spot on the road to the tower (long-jump destination, label 70).
    {
        Page p = tileThing(600, 70);
        p.passThrough = true;
        p.touch = true;
        m.addEvent("jump point", 128, 132, p);
    }
    // A traveller on the road.
    m.addEvent("travelling merchant", 127, 156, walker(22, 1, 124, 150, 132, 166, 4));
    return m;
}

} // namespace layout
