// The houses of みなとまち (map 43): one room for each door of the town, floating in the dark.
// Every room has a door mat at the bottom that leads back out (touch, labels 40-45 of
// townhouse.scr), and the shops keep their people behind a counter.
#include "places.h"

namespace layout {

using namespace tiles::town;

namespace {

// A room whose floor is x0..x0+w-1, y0+1..y0+h-1; row y0 is the wall face. The door mat sits
// in the middle of the bottom edge.
void room(MapDraft& m, int x0, int y0, int w, int h, int floor) {
    m.fill(x0 - 1, y0 - 1, x0 + w, y0 + h, InWallTop);
    m.fill(x0, y0, x0 + w - 1, y0, InWall);
    m.fill(x0, y0 + 1, x0 + w - 1, y0 + h - 1, floor);
    m.setGround(x0 + w / 2, y0 + h, ExitMat);
    for (int x = x0 + 1; x < x0 + w - 1; x += 4) m.setGround(x, y0, InWallWindow);
}

} // namespace

MapDraft townHouse() {
    MapDraft m("town", 0);
    m.setProperty("worldMap", "bool", "false");
    m.setProperty("tileset", "string", "town.tls");
    m.setProperty("displayName", "string", "みなとまちの いえ");
    m.setProperty("script", "string", "townhouse.scr");

    // Item shop: mat (25, 28).
    room(m, 20, 20, 11, 8, FloorWood);
    m.fill(20, 20, 30, 20, InWallShelf);
    m.fill(21, 23, 29, 23, Counter);
    m.setGround(21, 21, Crates);
    m.setGround(29, 21, Jar);
    m.setGround(20, 26, Plant);
    m.setGround(30, 26, Plant);
    m.addEvent("shopkeeper", 25, 22, stander(9, 1, kDown));

    // Healer: mat (45, 28).
    room(m, 40, 20, 11, 8, Carpet);
    m.fill(42, 23, 48, 23, Counter);
    m.setGround(41, 21, BedTop);
    m.setGround(41, 22, BedBottom);
    m.setGround(49, 21, BedTop);
    m.setGround(49, 22, BedBottom);
    m.setGround(40, 26, Plant);
    m.addEvent("healer", 45, 22, stander(11, 2, kDown));
    m.addEvent("patient", 43, 26, walker(1, 3, 41, 24, 49, 27, 4));

    // Smithy (repairs): mat (65, 28).
    room(m, 60, 20, 11, 8, FloorTile);
    m.setGround(61, 20, Hearth);
    m.setGround(69, 20, Hearth);
    m.fill(61, 23, 69, 23, Counter);
    m.setGround(62, 21, Anvil);
    m.setGround(68, 21, Crates);
    m.addEvent("blacksmith", 65, 22, stander(12, 4, kDown));

    // Workshop (crafting): mat (85, 28).
    room(m, 80, 20, 11, 8, FloorWood);
    m.setGround(80, 20, Bookshelf);
    m.setGround(90, 20, Bookshelf);
    m.fill(81, 23, 89, 23, Counter);
    m.setGround(82, 21, Cauldron);
    m.setGround(88, 21, Jar);
    m.addEvent("crafter", 85, 22, stander(13, 5, kDown));

    // Records house (saving and the diary): mat (25, 48).
    room(m, 20, 40, 11, 8, Carpet);
    m.fill(20, 40, 30, 40, Bookshelf);
    m.fill(22, 43, 28, 43, Counter);
    m.setGround(20, 46, Table);
    m.setGround(21, 46, Chair);
    m.addEvent("record keeper", 25, 42, stander(14, 6, kDown));

    // みなみ's home with the loft up the ladder: mat (45, 48). The loft is laid first; the
    // ladder in the home's wall leads up onto its floor.
    room(m, 45, 35, 7, 4, Loft);
    room(m, 40, 40, 11, 8, FloorWood);
    m.setGround(48, 39, Loft);
    m.setGround(48, 40, InLadder);
    m.setGround(42, 40, Hearth);
    m.setGround(40, 41, BedTop);
    m.setGround(40, 42, BedBottom);
    m.setGround(44, 43, Table);
    m.setGround(43, 43, Chair);
    m.setGround(45, 43, Chair);
    m.setGround(50, 46, Oven);
    m.setGround(46, 36, Crates);
    m.addEvent("mother", 46, 45, walker(29, 7, 41, 44, 50, 47, 4));
    m.addEvent("cat", 42, 46, walker(41, 8, 41, 44, 50, 47, 2));
    {
        Event& e = m.addEvent("loft chest", 50, 36, tileThing(ChestClosed, 30));
        e.pages[1] = tileThing(ChestOpen, 30);
        e.pages[1].conditions = "1003";
    }

    // Door mats back out into the town (labels 40-45, the same numbers as the town's doors).
    m.addEvent("item shop mat", 25, 28, stepSpot(40));
    m.addEvent("healer mat", 45, 28, stepSpot(41));
    m.addEvent("smithy mat", 65, 28, stepSpot(42));
    m.addEvent("workshop mat", 85, 28, stepSpot(43));
    m.addEvent("records mat", 25, 48, stepSpot(44));
    m.addEvent("home mat", 45, 48, stepSpot(45));
    return m;
}

} // namespace layout
