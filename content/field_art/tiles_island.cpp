// The overworld's tileset: the island seen from high up, so woods, hills and mountains are
// drawn small, and the places the party can enter are markers on the land.
#include "common_tiles.h"
#include "tilesets.h"

namespace field_art {

using art::rgb;
using art::shade;
using namespace tiles::island;

namespace {

// The base tone is used again for the hills and for the grass on top of the cliff, so those stay
// in tune with the plains.
const GroundColours kPlains{rgb(120, 190, 84), rgb(90, 156, 62), rgb(156, 214, 110)};
const GroundColours kSandC{rgb(234, 216, 160), rgb(206, 186, 128), rgb(248, 238, 200)};
const GroundColours kRoadC{rgb(200, 172, 120), rgb(170, 140, 92), rgb(222, 198, 150)};
const GroundColours kSnowC{rgb(236, 242, 248), rgb(200, 212, 228), rgb(255, 255, 255)};
const GroundColours kDesertC{rgb(226, 190, 120), rgb(196, 158, 92), rgb(240, 214, 156)};
// Shared by the sea and both bridges, which paint open water under their planks.
const WaterColours kSeaC{rgb(28, 84, 150), rgb(40, 112, 180), rgb(90, 160, 216), rgb(214, 238, 250),
                         rgb(224, 206, 150)};
const Rgb kTreeGreen = rgb(46, 124, 58);

// The ground for nearly everything standing on grass here. It covers the cell, so it has to come
// before shadows, trees and markers.
void plains(Tile& t) {
    paintGrass(t, kPlains, 11);
}

// A small round tree, for woods seen from above.
void smallTree(Tile& t, int cx, int cy, Rgb c) {
    // Painted from back to front: trunk, dark crown, lighter crown, then one bright pixel at the
    // upper left. The dark crown is larger and sits half a pixel down and right, so it remains
    // visible as a shaded rim. No ground is painted, which lets the overlay of crowns use the same
    // helper.
    t.px(cx, cy + 3, rgb(100, 70, 40));
    t.px(cx, cy + 2, rgb(100, 70, 40));
    t.ellipse(cx + 0.5, cy + 0.5, 3.2, 3.0, shade(c, 0.7));
    t.ellipse(cx, cy, 2.6, 2.4, c);
    t.px(cx - 1, cy - 1, shade(c, 1.35));
}

// A mountain peak; snow caps it when `snow`.
void peak(Tile& t, bool snow) {
    const Rgb rock = rgb(138, 116, 96);
    for (int y = 1; y < 15; ++y) {
        // The slope steps out one pixel every second row: x runs 7 .. 8 on row 1, 6 .. 9 on row 3
        // and 1 .. 14 on row 14. The last width matches the dark foot line on row 15.
        const int half = (y + 1) / 2;
        for (int x = 8 - half; x <= 7 + half; ++x) {
            Rgb k = x < 8 ? shade(rock, 1.15) : shade(rock, 0.78);
            // The mountain is lit from the left, split at x = 8. Snow replaces the rock on rows 1
            // to 5; without snow a paler tip covers rows 1 and 2. The two tests exclude each
            // other.
            if (snow && y < 6) k = x < 8 ? 0xFFFFFF : rgb(200, 212, 230);
            if (!snow && y < 3) k = x < 8 ? rgb(180, 160, 140) : rock;
            t.px(x, y, k);
        }
    }
    t.px(5, 9, shade(rock, 0.6));
    t.px(6, 10, shade(rock, 0.6));
    t.px(10, 8, shade(rock, 0.55));
    t.hline(1, 14, 15, shade(rock, 0.6));
}

// A house seen from above at the scale of the overworld.
void house(Tile& t, int x0, int y0, int w, Rgb roofColour) {
    // Walls and roof both derive from the width. With w = 7, h is 3: the walls are 5 wide on rows
    // y0 + 3 to y0 + 5, and the roof covers rows y0 to y0 + 3.
    const int h = w / 2;
    t.rect(x0 + 1, y0 + h, w - 2, h, rgb(240, 230, 200));
    for (int y = 0; y < h + 1; ++y) {
        // For w = 7 half runs 0, 1, 2, 3, so the roof rows are 1, 3, 5 and 7 pixels wide. The w %
        // 2 term adds the middle pixel that an odd width needs to stay symmetric. The last roof
        // row is darker and lies over the top row of the wall, so the roof must follow the wall.
        const int half = (y + 1) * w / (2 * (h + 1));
        t.hline(x0 + w / 2 - half, x0 + w / 2 + half - 1 + (w % 2), y0 + y,
                y == h ? shade(roofColour, 0.7) : roofColour);
    }
    t.px(x0 + w / 2, y0 + h + h - 1, rgb(110, 70, 40));
}

void fruitTree(Tile& t, Rgb fruit) {
    t.rect(7, 9, 2, 5, rgb(110, 76, 44));
    t.ellipse(8, 6.5, 6, 5.5, shade(kTreeGreen, 1.15));
    t.ellipse(7, 5.5, 3, 2.5, shade(kTreeGreen, 1.35));
    // Colour 0 means a bare tree, which is how both fruit tree tiles share this helper. Black can
    // therefore not be used as a fruit colour.
    if (fruit) {
        const int fx[] = {4, 10, 7, 11, 5};
        const int fy[] = {5, 4, 8, 8, 9};
        for (int k = 0; k < 5; ++k) {
            t.rect(fx[k], fy[k], 2, 2, fruit);
            t.px(fx[k], fy[k], shade(fruit, 1.4));
        }
    }
}

// The shadow falls on the plains before the stamp, so it cannot darken the building. The callback
// receives the stamp's clear cell rather than this tile, which is why the drawings below paint no
// ground themselves.
void marker(Tile& t, const std::function<void(Tile&)>& draw) {
    plains(t);
    t.shadow(2, 13, 13, 3);
    t.stamp(draw);
}

} // namespace

// Painters that need a loop value, such as the shore side or the bridge direction, hold their own
// copy of it. Flags are written on the entry that add returns.
Tileset islandTiles() {
    Tileset s("island", "tiles_island.png");
    s.add(Plains, "plains", [](Tile& t, int) { plains(t); });
    s.add(PlainsFlowers, "meadow", [](Tile& t, int) {
        plains(t);
        for (int k = 0; k < 4; ++k) {
            const int x = 2 + hashAt(k, 5, 3) % 12, y = 2 + hashAt(k, 6, 3) % 12;
            t.px(x, y, k % 2 ? rgb(255, 240, 120) : rgb(250, 250, 250));
        }
    });
    s.add(Road, "road", [](Tile& t, int) {
        plains(t);
        t.rect(0, 5, 16, 6, kRoadC.base);
        // The speckles go on before the two edge lines, so they cannot break them. The upright
        // road further down repeats the band with x and y exchanged: 6 pixels, from 5 to 10, with
        // the same density and seed.
        t.speckleIn(0, 5, 16, 6, kRoadC.dark, 0.12, 4);
        t.hline(0, 15, 5, kRoadC.light);
        t.hline(0, 15, 10, kRoadC.dark);
    });
    s.add(Sand, "beach", [](Tile& t, int) { paintEarth(t, kSandC, 13); });
    // Ids run on from Sea, one per shore shape, so they must be consecutive. The 4 frames and the
    // timer of 9 are repeated for the bridges, which keeps the water under them in step with the
    // sea.
    for (int side = 0; side < tiles::kShoreCount; ++side) {
        auto& d = s.add(Sea + side, shoreName("sea", side),
                        [side](Tile& t, int f) { paintWater(t, kSeaC, f, side); });
        d.blocked = true;
        d.frames = 4;
        d.frameTimer = 9;
    }
    s.add(Woods, "woods", [](Tile& t, int) {
        plains(t);
        smallTree(t, 4, 4, kTreeGreen);
        smallTree(t, 11, 6, shade(kTreeGreen, 1.1));
        smallTree(t, 6, 11, shade(kTreeGreen, 0.95));
    });
    {
        auto& d = s.add(WoodsDense, "deep woods", [](Tile& t, int) {
            // The dark fill stands in for the ground, so the gaps between the trees look like deep
            // shade rather than meadow.
            t.fill(shade(kTreeGreen, 0.6));
            smallTree(t, 3, 3, kTreeGreen);
            smallTree(t, 11, 3, shade(kTreeGreen, 0.9));
            smallTree(t, 7, 8, shade(kTreeGreen, 1.1));
            smallTree(t, 3, 12, shade(kTreeGreen, 0.95));
            smallTree(t, 12, 12, kTreeGreen);
        });
        // Blocked without solidObject, in contrast to the mountains and the rock.
        d.blocked = true;
    }
    s.add(Hills, "hills", [](Tile& t, int) {
        plains(t);
        for (int k = 0; k < 2; ++k) {
            const double cx = 5 + k * 6, cy = 8 + k * 3;
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    const double u = (x + 0.5 - cx) / 5.0, v = (y + 0.5 - cy) / 3.5;
                    // An ellipse 5 wide and 3.5 high from its centre, cut off 1.4 pixels below the
                    // centre (0.4 * 3.5) to give a flat foot. The left half is lighter. The second
                    // hill, centred on (11, 11), is drawn later and overlaps the first at (5, 8).
                    if (u * u + v * v <= 1.0 && v < 0.4) {
                        t.px(x, y, u < 0 ? shade(kPlains.base, 1.15) : shade(kPlains.base, 0.8));
                    }
                }
            }
        }
    });
    {
        auto& d = s.add(Mountain, "mountain", [](Tile& t, int) {
            plains(t);
            peak(t, false);
        });
        d.blocked = d.solidObject = true;
        auto& e = s.add(MountainSnow, "snowy mountain", [](Tile& t, int) {
            paintEarth(t, kSnowC, 5);
            peak(t, true);
        });
        e.blocked = e.solidObject = true;
    }
    {
        auto& d = s.add(Swamp, "swamp", [](Tile& t, int f) {
            t.fill(rgb(86, 100, 62));
            t.speckle(rgb(70, 82, 50), 0.3, 9);
            t.ellipse(5, 5, 3, 1.5, rgb(70, 96, 90));
            t.ellipse(11, 11, 3.5, 1.6, rgb(70, 96, 90));
            // The two bright pixels drift towards each other by one pixel between the frames: x
            // goes from 4 to 5 and from 12 to 11.
            t.px(4 + f, 4, rgb(150, 180, 120));
            t.px(12 - f, 10, rgb(150, 180, 120));
            t.vline(12, 2, 5, rgb(120, 140, 70));
            t.vline(3, 10, 13, rgb(120, 140, 70));
        });
        d.hazardous = true;
        d.frames = 2;
        d.frameTimer = 13;
    }
    s.add(Snow, "snowfield", [](Tile& t, int) { paintEarth(t, kSnowC, 17); });
    for (int vertical = 0; vertical < 2; ++vertical) {
        auto& d = s.add(vertical ? BridgeV : BridgeH, "bridge", [vertical](Tile& t, int f) {
            paintWater(t, kSeaC, f, tiles::kOpen);
            for (int a = 0; a < 16; ++a) {
                for (int b = 4; b < 12; ++b) {
                    // a runs along the bridge and b across it. Each third step along is a dark
                    // joint, and the rails at b = 4 and 11 replace that colour. Swapping the two
                    // when painting gives the upright bridge from the same loop.
                    Rgb c = a % 3 ? rgb(160, 110, 64) : rgb(120, 80, 46);
                    if (b == 4 || b == 11) c = rgb(90, 60, 36);
                    if (vertical)
                        t.px(b, a, c);
                    else
                        t.px(a, b, c);
                }
            }
        });
        d.frames = 4;
        d.frameTimer = 9;
    }
    s.add(Desert, "dunes", [](Tile& t, int) {
        paintEarth(t, kDesertC, 19);
        t.hline(2, 7, 5, kDesertC.dark);
        t.hline(9, 14, 11, kDesertC.dark);
    });
    s.add(FrozenLake, "frozen lake", [](Tile& t, int) { paintIce(t); }).kind = TileKind::Slide;
    {
        auto& d = s.add(Rock, "rock", [](Tile& t, int) {
            plains(t);
            paintBoulder(t, rgb(150, 140, 130));
        });
        d.blocked = d.solidObject = true;
    }
    // Markers of the places: the party steps onto them and the map's script takes it inside.
    s.add(TownMark, "town", [](Tile& t, int) {
        marker(t, [](Tile& k) {
            // The third house is drawn last because it stands in front and covers parts of the
            // other two.
            house(k, 1, 7, 7, rgb(200, 80, 60));
            house(k, 8, 4, 7, rgb(70, 110, 170));
            house(k, 6, 10, 6, rgb(200, 80, 60));
        });
    });
    s.add(CaveMark, "ice cave", [](Tile& t, int) {
        marker(t, [](Tile& k) {
            for (int y = 2; y < 15; ++y) {
                // The mound grows from 4 pixels on row 2 to the full 16 on row 14, where half is 1
                // + 12 * 7 / 12 = 8. Rows above 6 get the pale cap.
                const int half = 1 + (y - 2) * 7 / 12;
                k.hline(8 - half, 7 + half, y, y < 6 ? rgb(230, 240, 250) : rgb(150, 170, 190));
            }
            k.ellipse(8, 13, 3.2, 4, rgb(30, 40, 70));
        });
    });
    s.add(ForestMark, "whispering forest", [](Tile& t, int) {
        marker(t, [](Tile& k) {
            for (int i = 0; i < 3; ++i) {
                // The middle tree starts three rows higher and is darker. Its half width reaches 4
                // on row 12, while the outer trees reach 3. The right tree is painted after it and
                // so overlaps it.
                const int cx = 4 + i * 4, top = i == 1 ? 1 : 4;
                for (int y = top; y < 13; ++y) {
                    const int half = 1 + (y - top) * 3 / 9;
                    k.hline(cx - half, cx + half, y, i == 1 ? rgb(30, 110, 60) : rgb(40, 130, 70));
                }
                k.vline(cx, 13, 14, rgb(100, 70, 40));
            }
        });
    });
    s.add(FactoryMark, "old factory", [](Tile& t, int) {
        marker(t, [](Tile& k) {
            k.rect(2, 7, 12, 7, rgb(130, 126, 120));
            // Three roof teeth start at x = 2, 6 and 10. Each is three pixels wide with a raised
            // middle, and the fourth column stays empty as the notch.
            for (int x = 2; x < 14; x += 4) {
                k.px(x, 6, rgb(130, 126, 120));
                k.px(x + 1, 5, rgb(130, 126, 120));
                k.px(x + 2, 6, rgb(130, 126, 120));
            }
            k.rect(11, 1, 2, 6, rgb(110, 100, 96));
            k.rect(4, 10, 2, 2, rgb(250, 220, 100));
            k.rect(8, 10, 2, 4, rgb(60, 50, 50));
        });
    });
    s.add(RuinsMark, "old ruins", [](Tile& t, int) {
        marker(t, [](Tile& k) {
            k.rect(2, 4, 3, 10, rgb(200, 190, 160));
            k.rect(11, 6, 3, 8, rgb(200, 190, 160));
            // The beam covers x 2 .. 8 and stops short of the right column, which also begins two
            // rows lower, so the building reads as broken.
            k.rect(2, 3, 7, 2, rgb(220, 210, 180));
            k.rect(6, 11, 4, 3, rgb(170, 160, 130));
        });
    });
    s.add(TowerMark, "night tower", [](Tile& t, int) {
        marker(t, [](Tile& k) {
            k.rect(5, 2, 6, 13, rgb(70, 50, 100));
            k.vline(5, 2, 14, rgb(110, 90, 150));
            k.rect(4, 1, 8, 2, rgb(90, 70, 130));
            k.rect(7, 5, 2, 2, rgb(250, 220, 120));
            k.rect(7, 10, 2, 4, rgb(30, 20, 40));
        });
    });
    {
        // Both tiles use the same ground, shadow and tree shape and differ in the fruit argument,
        // so an event can exchange them without the tree seeming to move.
        auto& d = s.add(FruitTreeBare, "fruit tree", [](Tile& t, int) {
            plains(t);
            t.shadow(2, 12, 13, 3);
            t.stamp([](Tile& k) { fruitTree(k, 0); });
        });
        d.blocked = true;
        auto& e = s.add(FruitTreeFruit, "fruit tree with fruit (event)", [](Tile& t, int) {
            plains(t);
            t.shadow(2, 12, 13, 3);
            t.stamp([](Tile& k) { fruitTree(k, rgb(250, 150, 40)); });
        });
        e.blocked = true;
    }
    s.add(Sign, "signpost", [](Tile& t, int) {
         plains(t);
         paintSign(t);
     }).blocked = true;
    {
        auto& d = s.add(ChestClosed, "chest (event)", [](Tile& t, int) {
            plains(t);
            paintChest(t, false);
        });
        d.blocked = d.solidObject = true;
        auto& e = s.add(ChestOpen, "open chest (event)", [](Tile& t, int) {
            plains(t);
            paintChest(t, true);
        });
        e.blocked = e.solidObject = true;
    }
    s.add(Port, "harbour", [](Tile& t, int) {
        paintEarth(t, kSandC, 13);
        t.stamp([](Tile& k) {
            k.rect(2, 8, 12, 5, rgb(160, 110, 64));
            k.vline(8, 1, 8, rgb(110, 80, 50));
            // The sail is a triangle right of the mast, from 2 pixels wide on row 2 to 6 pixels on
            // row 6.
            for (int y = 2; y < 7; ++y) k.hline(9, 9 + (y - 1), y, 0xF4F4F4);
        });
    });
    s.add(WoodsTop, "woods crown (overlay)", [](Tile& t, int) {
        smallTree(t, 4, 11, kTreeGreen);
        smallTree(t, 11, 12, shade(kTreeGreen, 1.1));
        // These trees are painted directly on the clear cell and not through a stamp, so the
        // outline has to be asked for, after the last shape.
        t.outline();
    });
    s.add(RoadV, "road", [](Tile& t, int) {
        plains(t);
        t.rect(5, 0, 6, 16, kRoadC.base);
        t.speckleIn(5, 0, 6, 16, kRoadC.dark, 0.12, 4);
        t.vline(5, 0, 15, kRoadC.light);
        t.vline(10, 0, 15, kRoadC.dark);
    });
    {
        auto& d = s.add(Cliff, "cliff", [](Tile& t, int) {
            t.fill(rgb(150, 120, 90));
            for (int x = 0; x < 16; x += 3) t.vline(x, 2, 15, rgb(120, 94, 70));
            // The grass covers rows 0 to 2 and hides the tops of the cracks, which begin on row 2;
            // the pale lip then closes it off on row 3.
            t.rect(0, 0, 16, 3, kPlains.base);
            t.hline(0, 15, 3, rgb(190, 160, 120));
        });
        d.blocked = d.solidObject = true;
    }
    return s;
}

} // namespace field_art
