// ささやきのもり (map 35): woods too thick to walk through, with clearings joined by paths.
// From the entry in the south the path leads north to the shrine; west over the stream to the
// bog and the thorns; east under the leaf roof to the ravine that only a long jump crosses;
// north to the frozen pond where しば waits, and up the vine ladder to the ledge.
#include "content/field_art/tile_painter.h"
#include "places.h"

namespace layout {

using namespace tiles::forest;

namespace {

void tree(MapDraft& m, int x, int y, int bottom = TreeBottom, int top = TreeTop) {
    m.setGround(x, y, bottom);
    m.setOverlay(x, y - 1, top);
}

// A clearing of forest floor with a scatter of moss, flowers and leaves.
void clearing(MapDraft& m, int x0, int y0, int x1, int y1, uint32_t seed) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double n = field_art::noiseAt(x, y, seed);
            m.setGround(x, y, n < 0.06 ? Moss : (n < 0.09 ? Flowers : (n < 0.11 ? Leaves : Floor)));
            m.setOverlay(x, y, 0);
        }
    }
}

// The leaf roof over a stretch of path: an overlay with scalloped edges.
void leafRoof(MapDraft& m, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const bool n = y == y0, s = y == y1, w = x == x0, e = x == x1;
            const int side = edgeSide(n, s, e, w);
            m.setOverlay(x, y, Canopy + side);
        }
    }
}

} // namespace

MapDraft forest() {
    MapDraft m("forest", DenseTrees);
    m.setProperty("worldMap", "bool", "false");
    m.setProperty("floorDamage", "int", "6");
    m.setProperty("tileset", "string", "forest.tls");
    m.setProperty("displayName", "string", "ささやきの もり");
    m.setProperty("script", "string", "forest.scr");

    // Clearings and paths.
    clearing(m, 92, 126, 110, 140, 1);   // A: the entry
    clearing(m, 99, 141, 101, 146, 2);   // the way out to the island
    clearing(m, 99, 110, 101, 125, 3);   // path north
    clearing(m, 88, 98, 112, 109, 4);    // B: the shrine
    clearing(m, 99, 92, 101, 97, 5);     // path to the pond
    clearing(m, 90, 82, 110, 91, 6);     // C: the frozen pond
    clearing(m, 92, 74, 110, 79, 7);     // the ledge above the cliff
    clearing(m, 113, 103, 130, 106, 8);  // the path under the leaf roof
    clearing(m, 131, 96, 152, 120, 9);   // D: the ravine
    clearing(m, 60, 100, 87, 132, 10);   // E: west of the stream
    clearing(m, 111, 135, 124, 135, 11); // the side path behind the boulder
    clearing(m, 125, 128, 134, 138, 12); // the hidden glade

    // Path tiles along the ways.
    m.fill(99, 110, 101, 146, Path);
    m.fill(99, 92, 101, 97, Path);
    m.fill(113, 104, 130, 105, Path);
    m.fill(111, 135, 124, 135, Path);

    // Trees dotted in the clearings, each with its crown on the overlay.
    for (auto [x, y] : {std::pair{94, 130},
                        {96, 137},
                        {107, 129},
                        {109, 138},
                        {90, 101},
                        {110, 100},
                        {92, 108},
                        {133, 98},
                        {150, 99},
                        {62, 104},
                        {64, 126},
                        {86, 130},
                        {133, 118},
                        {151, 118}}) {
        tree(m, x, y);
    }
    for (auto [x, y] :
         {std::pair{93, 84}, {109, 85}, {91, 90}, {70, 102}, {74, 130}, {140, 97}, {145, 119}}) {
        tree(m, x, y, PineBottom, PineTop);
    }
    // The edges of the clearings show trunks.
    for (int y = 0; y < kMapSize - 1; ++y) {
        for (int x = 0; x < kMapSize; ++x) {
            if (m.ground(x, y) == DenseTrees && m.ground(x, y + 1) != DenseTrees &&
                m.ground(x, y + 1) != DenseTreesFront) {
                m.setGround(x, y, DenseTreesFront);
            }
        }
    }

    // The leaf roof the party walks under.
    leafRoof(m, 113, 102, 130, 107);

    // B: the shrine with its lanterns, the plum tree and berry bushes.
    m.setGround(100, 99, Shrine);
    m.setGround(98, 100, Lantern);
    m.setGround(102, 100, Lantern);
    tree(m, 94, 104, FruitTreeBare, FruitTreeTop);
    m.setGround(108, 106, BerryBush);
    m.setGround(110, 106, BerryBush);
    m.setGround(104, 108, Sign);
    m.fill(89, 99, 91, 99, Mushrooms);

    // C: the frozen pond (slide) and the cliff with the vine ladder up to the ledge.
    m.fill(94, 84, 106, 89, Ice);
    m.fill(90, 80, 110, 81, Cliff);
    m.setGround(106, 80, VineLadder);
    m.setGround(106, 81, VineLadder);
    m.fill(92, 79, 110, 79, CliffTop);
    m.setGround(106, 79, Floor);
    m.setGround(96, 80, CaveMouth);

    // D: the ravine across the east clearing. Two tiles wide (the far wall and the drop), but
    // at x 145-146 only the drop: a one-tile gap short enough for the first long jumps.
    m.fill(131, 111, 152, 111, ChasmTop);
    m.fill(131, 112, 152, 112, Chasm);
    m.fill(145, 111, 146, 111, Floor);
    m.setGround(138, 100, Stump);
    m.setGround(148, 104, Boulder);
    m.fill(134, 114, 137, 116, TallGrass);

    // E: the stream, the stepping stones and the log bridge, the bog and the thorns.
    m.fill(80, 96, 82, 140, Stream);
    m.fill(80, 120, 82, 120, SteppingStone);
    m.fill(80, 104, 82, 104, LogBridge);
    m.fill(83, 104, 87, 105, Path);
    m.fill(88, 104, 88, 105, Path);
    m.fill(83, 119, 98, 121, Path);
    m.fill(68, 120, 73, 124, Bog);
    m.fill(63, 107, 70, 109, Thorns);
    m.setGround(66, 114, BerryBush);
    m.setGround(76, 112, FallenLog);
    m.setGround(77, 112, FallenLog);
    m.setGround(64, 118, Stump);
    m.fill(62, 128, 66, 130, TallGrass);
    m.shoreUp(Stream);

    // The hidden glade behind the boulder: a plum tree and a chest.
    tree(m, 130, 131, FruitTreeBare, FruitTreeTop);
    m.fill(126, 134, 128, 136, Flowers);

    // People and animals (labels of forest.scr: 1-19 talk; telepathy reads the same labels).
    m.addEvent("rabbit", 96, 133, walker(42, 1, 92, 127, 110, 140, 2));
    m.addEvent("hedgehog", 105, 136, walker(48, 2, 92, 127, 110, 140, 3));
    m.addEvent("bluebird", 103, 130, walker(53, 3, 92, 127, 110, 140, 1));
    m.addEvent("squirrel", 92, 103, walker(43, 4, 88, 98, 112, 109, 2));
    m.addEvent("owl", 110, 101, stander(52, 5, kDown));
    m.addEvent("hermit", 104, 103, walker(28, 6, 96, 101, 108, 108, 4));
    m.addEvent("fox", 70, 114, walker(44, 7, 60, 100, 79, 132, 2));
    m.addEvent("boar", 75, 126, walker(47, 8, 60, 100, 79, 132, 3));
    m.addEvent("deer", 104, 76, walker(45, 9, 92, 74, 110, 78, 3));
    m.addEvent("bear cub", 140, 102, walker(46, 10, 131, 96, 152, 110, 3));
    m.addEvent("bluebird", 141, 104, walker(53, 11, 131, 96, 152, 110, 1));
    // しば waits by the pond until he joins (flag 1020).
    {
        Event& e = m.addEvent("しば", 100, 90, stander(35, 12, kDown));
        e.pages[1] = stander(35, 12, kDown);
        e.pages[1].hidden = true;
        e.pages[1].passThrough = true;
        e.pages[1].conditions = "1020";
    }
    m.addEvent("signpost", 104, 108, tileThingInvisible(20));
    m.addEvent("shrine", 100, 99, tileThingInvisible(21));

    // Chests, fruit and the boulder (labels 30-41).
    auto chest = [&](const char* name, int x, int y, int label, const char* flag) {
        Event& e = m.addEvent(name, x, y, tileThing(ChestClosed, label));
        e.pages[1] = tileThing(ChestOpen, label);
        e.pages[1].conditions = flag;
    };
    chest("ledge chest", 100, 75, 30, "1021");
    chest("ravine chest", 141, 118, 31, "1022");
    chest("glade chest", 127, 130, 32, "1023");
    auto fruit = [&](const char* name, int x, int y, int full, int bare, int label,
                     const char* flag) {
        Event& e = m.addEvent(name, x, y, tileThing(full, label));
        e.pages[1] = tileThing(bare, label);
        e.pages[1].conditions = flag;
    };
    fruit("plum tree", 94, 104, FruitTreeFruit, FruitTreeBare, 35, "1024");
    fruit("berry bush", 108, 106, BerryBushFruit, BerryBush, 36, "1025");
    fruit("berry bush", 66, 114, BerryBushFruit, BerryBush, 37, "1026");
    fruit("plum tree", 130, 131, FruitTreeFruit, FruitTreeBare, 38, "1027");
    {
        // みなみ breaks it (□ in front of it starts sub-section 3); then it is gone.
        Event& e = m.addEvent("boulder", 112, 135, tileThing(Boulder, 40));
        e.pages[1].conditions = "1028";
        e.pages[1].hidden = true;
        e.pages[1].passThrough = true;
        e.pages[1].animClass = 5;
        e.pages[1].speedClass = 5;
    }

    // The way out to the island (label 60) and a shining spot at the entry (label 70).
    for (int x = 99; x <= 101; ++x) m.addEvent("way out", x, 146, stepSpot(60));
    {
        Page p = tileThing(600, 70);
        p.passThrough = true;
        p.touch = true;
        m.addEvent("jump point", 104, 132, p);
    }
    return m;
}

} // namespace layout
