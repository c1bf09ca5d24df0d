// みなとまち (map 33): a walled seaside town. The gate in the north leads out to the island;
// the plaza in the middle holds the new game's starting spot (115, 132); the harbour in the
// south has the ladder down the sea wall, the icy fish-market floor and the broken pier.
#include "places.h"

namespace layout {

using namespace tiles::town;

namespace {

void tree(MapDraft& m, int x, int y, int bottom = TreeBottom, int top = TreeTop) {
    m.setGround(x, y, bottom);
    m.setOverlay(x, y - 1, top);
}

// A five-wide house whose ridge row starts at y0; the door is in the middle of the front.
void house(MapDraft& m, int x0, int y0, int ridge, int sign) {
    for (int i = 0; i < 5; ++i) {
        const int side = i == 0 ? 0 : (i == 4 ? 2 : 1);
        m.setOverlay(x0 + i, y0, ridge + side);
        m.setGround(x0 + i, y0 + 1, ridge + 3 + side);
        m.setGround(x0 + i, y0 + 2, ridge + 6 + side);
    }
    const int upper[] = {WallL, WallWindow, sign ? sign : Wall, WallWindow, WallR};
    const int lower[] = {WallL, FlowerWindow, Door, FlowerWindow, WallR};
    for (int i = 0; i < 5; ++i) {
        m.setGround(x0 + i, y0 + 3, upper[i]);
        m.setGround(x0 + i, y0 + 4, lower[i]);
    }
}

} // namespace

MapDraft town() {
    MapDraft m("town", Water);
    m.setProperty("worldMap", "bool", "false");
    m.setProperty("floorDamage", "int", "4");
    m.setProperty("tileset", "string", "town.tls");
    m.setProperty("displayName", "string", "みなとまち");
    m.setProperty("script", "string", "town.scr");

    // Land: the wooded hill in the north, the town inside its wall, the beach in the south.
    m.fill(80, 84, 160, 140, Grass);
    for (int y = 86; y <= 107; ++y) {
        for (int x = 80; x <= 160; ++x) tree(m, x, y);
    }
    m.fill(94, 110, 144, 139, Grass);
    m.fill(80, 108, 93, 140, Grass);
    m.fill(145, 108, 160, 140, Grass);
    for (int y = 110; y <= 139; ++y) {
        for (int x : {80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  145,
                      146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160}) {
            tree(m, x, y);
        }
    }
    // The town wall with its gate, and the road out through the woods.
    m.fill(88, 109, 150, 109, TownWall);
    m.fill(119, 90, 120, 109, Path);
    for (int y = 90; y <= 109; ++y) {
        m.setOverlay(119, y, 0);
        m.setOverlay(120, y, 0);
    }
    m.setGround(118, 109, ArchPillar);
    m.setGround(121, 109, ArchPillar);
    m.fillOverlay(118, 108, 121, 108, ArchTop);
    m.fillOverlay(119, 109, 120, 109, 0);

    // Streets and the plaza.
    m.fill(118, 110, 121, 125, Cobble);
    m.fill(99, 117, 140, 118, Path);
    m.fill(100, 126, 107, 127, Path);
    m.fill(132, 128, 139, 129, Path);
    m.fill(108, 126, 131, 138, Cobble);
    m.fill(118, 139, 121, 139, Cobble);
    m.setGround(120, 131, Fountain);
    m.setGround(116, 129, Bench);
    m.setGround(124, 129, Bench);
    for (int x : {108, 131}) {
        m.setGround(x, 126, Lamp);
        m.setGround(x, 138, Lamp);
    }
    m.setGround(125, 121, Well);
    m.setGround(117, 124, Sign);
    m.setGround(122, 112, Mailbox);
    // The market stall: the keeper stands behind the counter, crates shut the stall in.
    m.fill(110, 134, 112, 134, StallCounter);
    m.setGround(110, 133, Crate);
    m.setGround(112, 133, Barrel);
    m.setGround(111, 132, Crate);
    m.setGround(110, 132, Barrel);
    m.setGround(112, 132, Crate);
    // The arcade: an awning over the walk on the east side of the plaza.
    m.fillOverlay(126, 133, 130, 133, Awning);
    m.setGround(126, 132, Pot);
    m.setGround(130, 132, Pot);

    // Houses: item shop, healer, smithy, workshop, records, みなみ's home.
    house(m, 98, 112, RedRidgeL, SignItem);
    house(m, 105, 112, BlueRidgeL, SignHeal);
    house(m, 130, 112, BlueRidgeL, SignSmith);
    house(m, 137, 112, RedRidgeL, SignCraft);
    house(m, 98, 121, RedRidgeL, SignBook);
    house(m, 137, 123, RedRidgeL, 0);
    // The smithy's yard: hot coals by the fence.
    m.fill(134, 120, 136, 121, HotCoals);
    m.fill(133, 122, 137, 122, Fence);
    m.setGround(137, 120, Fence);
    m.setGround(137, 121, Fence);
    m.setGround(133, 120, Anvil);

    // The park in the west: flowers, a hedge, trees and the apple tree.
    m.fill(95, 128, 106, 138, GrassFlowers);
    m.fill(95, 129, 95, 138, Hedge);
    for (int x : {97, 101, 105}) tree(m, x, 137);
    tree(m, 97, 130);
    tree(m, 100, 134, FruitTreeBare, FruitTreeTop);
    m.fill(103, 130, 105, 131, FlowerBed);
    m.setGround(141, 133, Rock);
    m.fill(95, 111, 97, 111, GrassTuft);
    m.fill(112, 111, 116, 113, GrassTuft);
    tree(m, 113, 120);
    tree(m, 126, 114);
    tree(m, 144, 131);
    tree(m, 144, 136);

    // The harbour: the sea wall with a ladder and steps down to the beach.
    m.fill(94, 140, 144, 140, SeaWall);
    m.setGround(112, 140, Ladder);
    m.fill(119, 140, 120, 140, Steps);
    m.fill(94, 141, 144, 145, Sand);
    m.fill(132, 142, 137, 144, Ice);
    m.setGround(130, 141, FishRack);
    m.setGround(131, 141, FishRack);
    m.setGround(104, 141, BarrelOnSand);
    m.setGround(105, 141, CrateOnSand);
    // The pier, broken one plank short of its end: a gap for a long jump.
    m.fill(120, 146, 121, 149, Pier);
    m.fill(120, 151, 121, 155, Pier);
    m.shoreUp(Water);
    m.setGround(123, 148, Boat);
    m.setGround(117, 153, Boat);

    // People and animals (labels of town.scr: 1-19 talk, 20 the sign, 21 the stall).
    m.addEvent("old man", 100, 129, walker(1, 1, 96, 128, 106, 136));
    m.addEvent("old woman", 112, 128, walker(2, 2, 108, 126, 131, 138));
    m.addEvent("boy", 124, 136, walker(3, 3, 108, 126, 131, 138, 2));
    m.addEvent("girl", 104, 135, walker(4, 4, 96, 128, 106, 136));
    m.addEvent("fisherman", 110, 143, walker(5, 5, 95, 141, 130, 145));
    m.addEvent("sailor", 121, 146, walker(6, 6, 118, 141, 128, 149));
    m.addEvent("young woman", 119, 114, walker(7, 7, 118, 110, 121, 125));
    m.addEvent("young man", 128, 117, walker(8, 8, 122, 117, 140, 118));
    m.addEvent("stall keeper", 111, 133, stander(9, 21, kDown));
    m.addEvent("gate guard", 117, 110, stander(15, 10, kDown));
    m.addEvent("baker", 106, 118, walker(19, 11, 99, 117, 117, 118));
    m.addEvent("dog", 122, 134, walker(40, 12, 108, 126, 131, 138, 1));
    m.addEvent("cat", 134, 128, walker(41, 13, 132, 127, 140, 130));
    m.addEvent("chicken", 141, 130, walker(50, 14, 138, 129, 143, 131, 1));
    m.addEvent("seagull", 140, 143, walker(51, 15, 138, 141, 144, 145, 1));
    m.addEvent("mayor", 122, 130, stander(18, 17, kDown));
    m.addEvent("statue", 102, 129, stander(59, 18, kDown));
    // The thug of the first scripted battle; gone once flag 1010 is set.
    {
        Event& e = m.addEvent("thug", 126, 143, stander(16, 16, kLeft));
        e.pages[1] = stander(16, 16, kLeft);
        e.pages[1].hidden = true;
        e.pages[1].passThrough = true;
        e.pages[1].conditions = "1010";
    }
    m.addEvent("town sign", 117, 124, tileThingInvisible(20));

    // Things to check: the chest at the end of the pier and the apple tree.
    {
        Event& e = m.addEvent("pier chest", 120, 155, tileThing(ChestClosed, 30));
        e.pages[1] = tileThing(ChestOpen, 30);
        e.pages[1].conditions = "1001";
    }
    {
        Event& e = m.addEvent("apple tree", 100, 134, tileThing(FruitTreeFruit, 31));
        e.pages[1] = tileThing(FruitTreeBare, 31);
        e.pages[1].conditions = "1002";
    }

    // Doors into the houses (map 43) and the road out to the island (labels 40-45, 60).
    m.addEvent("item shop door", 100, 116, stepSpot(40));
    m.addEvent("healer door", 107, 116, stepSpot(41));
    m.addEvent("smithy door", 132, 116, stepSpot(42));
    m.addEvent("workshop door", 139, 116, stepSpot(43));
    m.addEvent("records door", 100, 125, stepSpot(44));
    m.addEvent("home door", 139, 127, stepSpot(45));
    m.addEvent("road to the island", 119, 90, stepSpot(60));
    m.addEvent("road to the island", 120, 90, stepSpot(60));
    // A shining spot: stepping on it marks the plaza as a long-jump destination (label 70).
    {
        Page p = tileThing(600, 70);
        p.passThrough = true;
        p.touch = true;
        m.addEvent("jump point", 119, 136, p);
    }
    return m;
}

} // namespace layout
