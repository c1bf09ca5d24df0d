// The whispering forest's tileset: deep greens and mossy browns under a roof of leaves, a
// cold stream, a ravine to jump, thorns and a bog that hurt, and a frozen pond in the shade.
#include "common_tiles.h"
#include "tilesets.h"

#include <cmath>

namespace field_art {

using art::rgb;
using art::shade;
using namespace tiles::forest;

namespace {

// The three tones run middle, darkest, lightest, and the same order holds for the ground sets
// below. The dark tone is also used by hand for bluebell stems, the rim of the ravine and the
// cliff edge, so a change here moves those details along with the floor.
const GroundColours kFloorC{rgb(74, 128, 66), rgb(52, 98, 50), rgb(104, 156, 84)};
const GroundColours kMossC{rgb(96, 142, 62), rgb(70, 112, 46), rgb(132, 172, 84)};
const GroundColours kLeafC{rgb(132, 104, 60), rgb(104, 76, 44), rgb(170, 132, 74)};
const GroundColours kPathC{rgb(150, 118, 80), rgb(120, 92, 60), rgb(178, 146, 104)};
// Shared by the stream, the stepping stone and the log bridge, so that the water around a crossing
// has the same colours as the open stream beside it.
const WaterColours kStreamC{rgb(30, 92, 110), rgb(46, 122, 140), rgb(100, 176, 186),
                            rgb(210, 240, 236), rgb(92, 80, 56)};
// The trunk colour of this set is also read directly by the front edge of the thick woods, so
// those trunks follow the oak.
const TreeColours kOak{rgb(50, 116, 56), rgb(96, 66, 42)};
const TreeColours kPine{rgb(34, 94, 70), rgb(90, 62, 40)};
const TreeColours kFruit{rgb(62, 132, 60), rgb(104, 72, 44)};
// Used as it stands for the leaf roof, darkened to 0.78 for the thick woods and varied from 0.9 to
// 1.1 for the crowns along their edge.
const Rgb kLeafRoof = rgb(40, 100, 50);
const Rgb kRock = rgb(128, 124, 112);

// The base coat for tiles that stand on forest ground. It must run first, because what follows is
// painted on top of it, and the fixed arguments give an object tile the same ground as the bare
// floor next to it.
void floor(Tile& t) {
    paintGrass(t, kFloorC, 21);
}

// Noise lies between 0 and 1, so the 0.08 limit turns roughly one pixel in twelve into a paler
// fleck. The darker colour is repeated in the ravine's far wall, which fades towards it; change
// both together.
void chasm(Tile& t) {
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            t.px(x, y, noiseAt(x, y, 3) < 0.08 ? rgb(34, 30, 44) : rgb(20, 18, 28));
        }
    }
}

// Integer division makes blocks 3 pixels wide and 5 tall share one noise value, which gives flat
// facets with a factor from 0.85 to 1.10. The modulo test then cuts dark cracks that go one pixel
// right for four down: (0,0), (1,4), (2,8) and (3,12) give 0, 17, 34 and 51.
void cliffFace(Tile& t, Rgb stone) {
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            Rgb c = shade(stone, 0.85 + 0.25 * noiseAt(x / 3, y / 5, 7));
            if ((x * 5 + y * 3) % 17 == 0) c = shade(stone, 0.6);
            t.px(x, y, c);
        }
    }
    // The joints come after the pixel loop, which writes the whole cell and would wipe them out.
    // Rows 0 and 15 are left free.
    for (int x = 0; x < 16; x += 5) t.vline(x + (x % 2), 1, 14, shade(stone, 0.6));
}

} // namespace

// Each add call takes an id, a name and a painter, and returns the tile's entry so that flags can
// be set on it. The painter's second argument is the animation frame, which still tiles leave
// unnamed. Where two tiles are added in one block, the first entry's flags are written before the
// second add, so no reference is used across an add. Loop and frame values are captured by copy.
Tileset forestTiles() {
    Tileset s("forest", "tiles_forest.png");
    s.add(Floor, "forest floor", [](Tile& t, int) { floor(t); });
    // Moss and fallen leaves lie on the forest floor, so a scatter of them shows no tile edges.
    s.add(Moss, "moss", [](Tile& t, int) {
        floor(t);
        for (int k = 0; k < 3; ++k) {
            // Both coordinates fall in 3 .. 12. The different second arguments, 1 and 2, keep x
            // and y from being the same number.
            const double cx = 3 + hashAt(k, 1, 23) % 10, cy = 3 + hashAt(k, 2, 23) % 10;
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    // Stretching the vertical distance by 1.4 flattens the clump. The limit of 2.6
                    // plus noise makes the edge ragged: at its widest the clump reaches 3.6 pixels
                    // sideways but about 2.6 up or down.
                    const double d = std::hypot(x + 0.5 - cx, (y + 0.5 - cy) * 1.4);
                    if (d < 2.6 + noiseAt(x, y, 24))
                        t.px(x, y, d < 1.4 ? kMossC.light : kMossC.base);
                }
            }
        }
    });
    s.add(Leaves, "fallen leaves", [](Tile& t, int) {
        floor(t);
        for (int k = 0; k < 9; ++k) {
            // Positions stay in 1 .. 14, so the two darker pixels at x + 1 and y + 1 still land
            // inside the cell.
            const int x = 1 + hashAt(k, 7, 9) % 14, y = 1 + hashAt(k, 8, 9) % 14;
            const Rgb c =
                k % 3 == 0 ? rgb(200, 120, 50) : (k % 3 == 1 ? rgb(180, 150, 60) : kLeafC.base);
            t.px(x, y, c);
            t.px(x + 1, y, shade(c, 0.8));
            t.px(x, y + 1, shade(c, 0.7));
        }
    });
    s.add(Path, "forest path", [](Tile& t, int) { paintEarth(t, kPathC, 27); });
    s.add(Flowers, "bluebells", [](Tile& t, int) {
        floor(t);
        for (int k = 0; k < 5; ++k) {
            // y ends at 13, which leaves room for the stem two rows below it on row 15.
            const int x = 2 + hashAt(k, 1, 29) % 12, y = 3 + hashAt(k, 2, 29) % 11;
            t.px(x, y, rgb(120, 130, 240));
            t.px(x, y + 1, rgb(90, 96, 200));
            t.px(x, y + 2, kFloorC.dark);
        }
    });
    s.add(Mushrooms, "mushrooms", [](Tile& t, int) {
        floor(t);
        for (int k = 0; k < 3; ++k) {
            // The three mushrooms zigzag: (3,5), (7,10) and (11,5). The white dot is painted after
            // the red cap row because it sits on that row.
            const int x = 3 + k * 4, y = 5 + (k % 2) * 5;
            t.rect(x + 1, y + 2, 1, 2, rgb(236, 226, 200));
            t.hline(x, x + 2, y + 1, rgb(210, 60, 50));
            t.px(x + 1, y, rgb(210, 60, 50));
            t.px(x + 1, y + 1, 0xFFFFFF);
        }
    });
    // The shore variants take consecutive ids starting at Stream, so the id list needs kShoreCount
    // free places there. The frame count and timer are repeated for the stepping stone and the log
    // bridge; keep the three equal or the water falls out of step between neighbours.
    for (int side = 0; side < tiles::kShoreCount; ++side) {
        auto& d = s.add(Stream + side, shoreName("stream", side),
                        [side](Tile& t, int f) { paintWater(t, kStreamC, f, side); });
        d.blocked = true;
        d.frames = 4;
        d.frameTimer = 5;
    }
    {
        // The frame goes to the water alone, so the stone stays still while the stream moves
        // around it. The stone is stamped after the water and gets its dark rim from that.
        auto& d = s.add(SteppingStone, "stepping stone", [](Tile& t, int f) {
            paintWater(t, kStreamC, f, tiles::kOpen);
            t.stamp([](Tile& k) {
                k.ellipse(8, 8.5, 6, 5, kRock);
                k.ellipse(7, 7, 4, 3, shade(kRock, 1.2));
            });
        });
        d.frames = 4;
        d.frameTimer = 5;
    }
    {
        auto& d = s.add(LogBridge, "log bridge", [](Tile& t, int f) {
            paintWater(t, kStreamC, f, tiles::kOpen);
            for (int k = 0; k < 3; ++k) {
                // The logs start on rows 1, 6 and 11 and are 4 high, so water shows on rows 0, 5,
                // 10 and 15. They are painted straight onto the cell across its full width,
                // without a stamp, so no rim separates two bridge tiles side by side.
                const int y0 = 1 + k * 5;
                t.rect(0, y0, 16, 4, rgb(130, 90, 54));
                t.hline(0, 15, y0, rgb(170, 124, 80));
                t.hline(0, 15, y0 + 3, rgb(86, 58, 36));
            }
        });
        d.frames = 4;
        d.frameTimer = 5;
    }
    // The ravine: blocked but not solid, so a long jump carries over it.
    s.add(Chasm, "ravine", [](Tile& t, int) { chasm(t); }).blocked = true;
    s.add(ChasmTop, "ravine's far wall", [](Tile& t, int) {
         chasm(t);
         cliffFace(t, rgb(96, 84, 70));
         // The last six rows blend into the ravine's dark with weights from 1/7 on row 10 to 6/7
         // on row 15. Each pixel is read back before it is mixed, so the rock has to be on the
         // cell already.
         for (int y = 10; y < 16; ++y) {
             for (int x = 0; x < 16; ++x)
                 t.px(x, y, art::mix(t.at(x, y), rgb(20, 18, 28), (y - 9) / 7.0));
         }
         t.hline(0, 15, 0, kFloorC.dark);
     }).blocked = true;
    {
        auto& d = s.add(Thorns, "thorns", [](Tile& t, int) {
            paintEarth(t, kLeafC, 31);
            const Rgb stem = rgb(100, 60, 70);
            for (int k = 0; k < 3; ++k) {
                const int y = 3 + k * 5;
                for (int x = 0; x < 16; ++x) {
                    // The stem switches between two rows every 3 pixels. The k * 3 term is half
                    // the period of 6, so the middle strand bends the opposite way to the outer
                    // two. Spikes point up and down in turn, two pixels apart, and the lowest
                    // reaches row 15.
                    const int yy = y + ((x + k * 3) % 6 < 3 ? 0 : 1);
                    t.px(x, yy, stem);
                    if ((x + k) % 4 == 0) t.px(x, yy - 1, rgb(200, 200, 190));
                    if ((x + k) % 4 == 2) t.px(x, yy + 1, rgb(200, 200, 190));
                }
            }
        });
        d.hazardous = true;
    }
    {
        auto& d = s.add(Bog, "poison bog", [](Tile& t, int f) {
            t.fill(rgb(96, 70, 110));
            t.speckle(rgb(120, 90, 140), 0.25, 37);
            t.speckle(rgb(70, 50, 84), 0.2, 38);
            const int bx[] = {4, 11, 7};
            const int by[] = {4, 6, 12};
            for (int k = 0; k < 3; ++k) {
                // One bubble is missing per frame and another may swell by a pixel. Frame 0 shows
                // bubbles 1 and 2 at normal size, frame 1 shows 0 with a large 1, and frame 2
                // shows 0 with a large 2. The modulo matches the three bubbles and three frames.
                if ((k + f) % 3 == 0) continue;
                t.ellipse(bx[k] + 0.5, by[k] + 0.5, 1.6 + (f == k), 1.4 + (f == k),
                          rgb(170, 140, 190));
                t.px(bx[k], by[k] - 1, rgb(230, 210, 240));
            }
        });
        d.hazardous = true;
        d.frames = 3;
        d.frameTimer = 9;
    }
    s.add(Ice, "frozen pond", [](Tile& t, int) { paintIce(t); }).kind = TileKind::Slide;
    {
        auto& d = s.add(Boulder, "boulder", [](Tile& t, int) {
            floor(t);
            paintBoulder(t, kRock);
        });
        // Both flags are set here, unlike the ravine, which leaves solidObject alone so that a
        // jump can cross it.
        d.blocked = d.solidObject = true;
    }
    {
        auto& d = s.add(Stump, "tree stump", [](Tile& t, int) {
            floor(t);
            // The shadow darkens what is already on the cell, so it belongs between the floor and
            // the stamp; afterwards it would darken the stump too.
            t.shadow(2, 12, 13, 3);
            t.stamp([](Tile& k) {
                k.rect(3, 6, 10, 8, rgb(110, 76, 46));
                k.vline(4, 6, 13, rgb(140, 100, 62));
                k.ellipse(8, 6, 5, 2.5, rgb(190, 150, 100));
                k.ellipse(8, 6, 2.5, 1.2, rgb(160, 120, 80));
            });
        });
        d.blocked = d.solidObject = true;
    }
    s.add(Bush, "bush", [](Tile& t, int) {
         floor(t);
         paintBush(t, rgb(56, 128, 60));
     }).blocked = true;
    {
        auto& d = s.add(Cliff, "cliff", [](Tile& t, int) { cliffFace(t, rgb(120, 104, 84)); });
        d.blocked = d.solidObject = true;
    }
    s.add(CliffTop, "cliff edge", [](Tile& t, int) {
        floor(t);
        // The rock colour is the one given to the cliff, the vine ladder and the cave mouth, so
        // this rim continues the face below. It is written out in all four places.
        t.rect(0, 12, 16, 4, rgb(120, 104, 84));
        t.hline(0, 15, 12, rgb(160, 140, 110));
        t.hline(0, 15, 11, kFloorC.dark);
    });
    s.add(VineLadder, "vine ladder", [](Tile& t, int) {
         cliffFace(t, rgb(120, 104, 84));
         paintLadder(t, rgb(90, 140, 60));
         t.px(2, 4, rgb(120, 190, 80));
         t.px(13, 9, rgb(120, 190, 80));
     }).kind = TileKind::Ladder;
    {
        auto& d = s.add(CaveMouth, "cave mouth", [](Tile& t, int) {
            cliffFace(t, rgb(120, 104, 84));
            // The ellipse is centred on row 12 with a radius of 9, so it starts near row 3 and is
            // cut off by the bottom of the cell, which makes the opening stand on the ground.
            t.ellipse(8, 12, 6, 9, rgb(24, 20, 26));
            t.ellipse(8, 13, 4, 6, rgb(12, 10, 16));
        });
        d.blocked = d.solidObject = true;
    }
    s.add(Sign, "signpost", [](Tile& t, int) {
         floor(t);
         paintSign(t);
     }).blocked = true;
    s.add(TallGrass, "tall grass", [](Tile& t, int) {
        floor(t);
        for (int x = 1; x < 16; x += 3) {
            // Blades are 5 to 9 pixels above row 15, and the dark one beside each is two shorter:
            // with h = 5 they start on rows 10 and 12.
            const int h = 5 + static_cast<int>(hashAt(x, 0, 41) % 5);
            t.vline(x, 15 - h, 15, kMossC.light);
            t.vline(x + 1, 15 - h + 2, 15, kMossC.dark);
        }
    });

    s.add(TreeBottom, "oak", [](Tile& t, int) {
         floor(t);
         paintTreeBottom(t, kOak);
     }).blocked = true;
    // An overlay gets no floor call: ground painted here would hide what lies beneath the crown.
    s.add(TreeTop, "oak crown (overlay)", [](Tile& t, int) { paintTreeTop(t, kOak); });
    s.add(PineBottom, "fir", [](Tile& t, int) {
         floor(t);
         paintPineBottom(t, kPine);
     }).blocked = true;
    s.add(PineTop, "fir top (overlay)", [](Tile& t, int) { paintPineTop(t, kPine); });
    s.add(FruitTreeBare, "plum tree", [](Tile& t, int) {
         floor(t);
         paintTreeBottom(t, kFruit);
     }).blocked = true;
    s.add(FruitTreeTop, "plum tree crown (overlay)",
          [](Tile& t, int) { paintTreeTop(t, kFruit, rgb(150, 60, 170)); });
    // Same tree colours and ground as the bare plum tree, with a fruit colour added, so swapping
    // one tile for the other changes just the fruit.
    s.add(FruitTreeFruit, "plum tree with plums (event)", [](Tile& t, int) {
         floor(t);
         paintTreeBottom(t, kFruit, rgb(150, 60, 170));
     }).blocked = true;
    s.add(BerryBush, "berry bush", [](Tile& t, int) {
         floor(t);
         paintBush(t, rgb(60, 120, 70));
     }).blocked = true;
    s.add(BerryBushFruit, "berry bush with berries (event)", [](Tile& t, int) {
         floor(t);
         paintBush(t, rgb(60, 120, 70), rgb(220, 40, 70));
     }).blocked = true;
    for (int side = 0; side < tiles::kShoreCount; ++side) {
        s.add(Canopy + side, shoreName("leaf roof (overlay)", side, "open"), [side](Tile& t, int) {
            paintCanopy(t, kLeafRoof, side);
            // Gaps in the leaves, so the party shows through as it walks beneath.
            const double hx[] = {4.5, 11.5, 8.0};
            const double hy[] = {4.5, 10.5, 14.0};
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    for (int k = 0; k < 3; ++k) {
                        const double dx = x + 0.5 - hx[k] - (side % 3),
                                     dy = y + 0.5 - hy[k] + (side % 2);
                        // Colour 0 makes the pixel transparent, so this has to follow paintCanopy.
                        // The holes are wider than tall, about 2.1 against 1.6 pixels from the
                        // centre. The side shifts them right by 0 to 2 and up by 0 or 1, so side 5
                        // moves the first centre from (4.5, 4.5) to (6.5, 3.5).
                        if (dx * dx * 0.6 + dy * dy < 2.6) t.px(x, y, 0);
                    }
                }
            }
        });
    }
    {
        auto& d = s.add(ChestClosed, "chest (event)", [](Tile& t, int) {
            floor(t);
            paintChest(t, false);
        });
        d.blocked = d.solidObject = true;
        auto& e = s.add(ChestOpen, "open chest (event)", [](Tile& t, int) {
            floor(t);
            paintChest(t, true);
        });
        e.blocked = e.solidObject = true;
    }
    {
        auto& d = s.add(FallenLog, "fallen log", [](Tile& t, int) {
            floor(t);
            t.shadow(0, 12, 16, 3);
            t.stamp([](Tile& k) {
                k.rect(0, 5, 16, 7, rgb(116, 80, 48));
                k.hline(0, 15, 5, rgb(150, 110, 70));
                k.hline(0, 15, 11, rgb(80, 54, 34));
                k.hline(2, 6, 8, rgb(90, 62, 38));
                k.hline(9, 13, 7, rgb(90, 62, 38));
                k.px(5, 4, rgb(110, 170, 80));
            });
        });
        d.blocked = d.solidObject = true;
    }
    {
        auto& d = s.add(DenseTrees, "thick woods", [](Tile& t, int) {
            paintCanopy(t, shade(kLeafRoof, 0.78), tiles::kOpen);
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    // Halving the coordinates makes the dark gaps 2 x 2 pixel blocks instead of
                    // single dots.
                    if (noiseAt(x / 2, y / 2, 57) < 0.12) t.px(x, y, rgb(18, 44, 26));
                }
            }
        });
        d.blocked = d.solidObject = true;
    }
    {
        auto& d = s.add(DenseTreesFront, "edge of the thick woods", [](Tile& t, int) {
            floor(t);
            // A dark backing fills the spaces between the three crowns. The trunks follow because
            // the crowns reach down to about row 9, where the trunks begin.
            t.rect(0, 0, 16, 9, rgb(24, 62, 34));
            for (int k = 0; k < 3; ++k)
                t.ellipse(3 + k * 5, 5, 4, 4.5, shade(kLeafRoof, 0.9 + 0.1 * k));
            for (int x = 2; x < 16; x += 5) {
                t.rect(x, 9, 2, 5, kOak.trunk);
                t.px(x, 9, shade(kOak.trunk, 1.3));
            }
            t.shadow(0, 14, 16, 2);
        });
        d.blocked = d.solidObject = true;
    }
    {
        auto& d = s.add(Lantern, "stone lantern", [](Tile& t, int f) {
            floor(t);
            t.shadow(4, 13, 9, 3);
            t.stamp([f](Tile& k) {
                k.rect(6, 9, 4, 5, shade(kRock, 1.1));
                k.rect(4, 13, 8, 2, kRock);
                k.rect(4, 4, 8, 5, kRock);
                // The light has to follow the lantern housing, which covers the same area. The
                // frame changes just this colour, giving a slow flicker with the timer of 17.
                k.rect(6, 5, 4, 3, f ? rgb(255, 230, 140) : rgb(250, 200, 100));
                k.rect(3, 2, 10, 2, shade(kRock, 1.2));
                k.px(8, 1, shade(kRock, 1.2));
            });
        });
        d.blocked = d.solidObject = true;
        d.frames = 2;
        d.frameTimer = 17;
    }
    {
        auto& d = s.add(Shrine, "little shrine", [](Tile& t, int) {
            floor(t);
            t.shadow(2, 13, 13, 3);
            t.stamp([](Tile& k) {
                k.rect(3, 7, 10, 7, rgb(170, 60, 50));
                k.rect(5, 9, 6, 5, rgb(60, 40, 30));
                // The roof widens by two pixels on both sides per row: 6 .. 9 on row 2, 4 .. 11 on
                // row 3, 2 .. 13 on row 4 and 0 .. 15 on row 5.
                for (int y = 2; y < 7; ++y)
                    k.hline(8 - (y - 1) * 2, 7 + (y - 1) * 2, y, rgb(80, 70, 70));
                k.px(8, 11, rgb(250, 220, 120));
            });
        });
        d.blocked = d.solidObject = true;
    }
    return s;
}

} // namespace field_art
