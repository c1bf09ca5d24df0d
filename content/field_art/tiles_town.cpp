// The seaside town's tileset: warm grass and sand, cobbles, terracotta and slate-blue roofs
// over cream plaster, a turquoise harbour, and the wooden insides of the houses.
#include "common_tiles.h"
#include "tilesets.h"

namespace field_art {

using art::rgb;
using art::shade;
using namespace tiles::town;

namespace {

// The dark tone also serves for flower stems and tufts, and the light one for the lit blade of a
// tuft.
const GroundColours kGrass{rgb(112, 178, 74), rgb(78, 142, 52), rgb(150, 206, 98)};
const GroundColours kPath{rgb(206, 170, 110), rgb(172, 136, 82), rgb(226, 198, 146)};
// Sand tiles pass these colours together with the same 6, including the ground under the palm, the
// fish rack and the goods on the beach, so their grains match plain sand.
const GroundColours kSand{rgb(232, 212, 156), rgb(204, 180, 124), rgb(246, 234, 196)};
// Besides the harbour water, the fountain takes its pool, drops and jet from this set, so
// recolouring the sea recolours the fountain.
const WaterColours kSea{rgb(34, 110, 158), rgb(52, 142, 190), rgb(104, 192, 226),
                        rgb(226, 246, 252), rgb(216, 196, 140)};
const TreeColours kTree{rgb(64, 150, 64), rgb(120, 78, 44)};
const TreeColours kAppleTree{rgb(84, 160, 70), rgb(132, 88, 50)};
// The common wood for barrels, crates, bridge, pier, fence, stall and bench. Light and dark edges
// are derived from it by factor instead of having colours of their own.
const Rgb kWood = rgb(172, 116, 62);
const Rgb kPlaster = rgb(238, 226, 196);
const Rgb kTimber = rgb(128, 84, 50);
// The paving, walls, steps, gate, well, fountain and hearth all derive their tones from this one
// grey.
const Rgb kStone = rgb(168, 160, 148);
const Rgb kRed = rgb(200, 82, 60);
const Rgb kBlue = rgb(64, 112, 170);
const Rgb kFloor = rgb(186, 136, 82);
const Rgb kPaper = rgb(232, 212, 170);

// The grass coat for things that stand on lawn. It has to be the first call in a painter, as the
// objects go on top.
void grass(Tile& t) {
    paintGrass(t, kGrass, 3);
}

void cobble(Tile& t) {
    // The darker fill is the mortar: stones are laid 8 apart but are 7 wide, and 4 apart but 3
    // high, so one pixel of it stays visible between them.
    t.fill(shade(kStone, 0.75));
    // Offset rows of rounded stones.
    for (int row = 0; row < 4; ++row) {
        const int shift = row % 2 ? 4 : 0;
        // Starting at column -1 fills the left edge of the shifted rows: there the stone begins at
        // x = -4 and its last three pixels fall on 0 .. 2. Stones also run past x = 15, so the
        // loop counts on px keeping to the cell.
        for (int col = -1; col < 3; ++col) {
            const int x0 = col * 8 + shift, y0 = row * 4;
            const Rgb c = shade(kStone, 0.92 + 0.16 * noiseAt(col + shift, row, 9));
            for (int y = y0; y < y0 + 3; ++y) {
                for (int x = x0; x < x0 + 7; ++x) {
                    // Leaving out the four corner pixels rounds the stone. The top row is then
                    // lightened, as if lit from above.
                    if ((x == x0 || x == x0 + 6) && (y == y0 || y == y0 + 2)) continue;
                    t.px(x, y, y == y0 ? shade(c, 1.12) : c);
                }
            }
        }
    }
}

// A wall of plaster with timber edges; window, door and signs are painted over it.
void plaster(Tile& t, bool left, bool right) {
    // The grain comes right after the fill, so it roughens the plaster and leaves the timber and
    // the eaves line even. The corner posts come last and run over the horizontal lines, which
    // lets the end pieces share this helper with the middle of a wall.
    t.fill(kPlaster);
    t.grain(0.06, 5);
    t.hline(0, 15, 0, shade(kPlaster, 0.7)); // under the eaves
    t.hline(0, 15, 15, kTimber);
    t.hline(0, 15, 14, shade(kPlaster, 0.85));
    if (left) t.rect(0, 0, 2, 16, kTimber);
    if (right) t.rect(14, 0, 2, 16, kTimber);
}

void window(Tile& t, int y0) {
    // Uses rows y0 to y0 + 7 plus a sill on y0 + 8, so y0 may be at most 7. The glass is set one
    // pixel inside the frame, and the bright corner ends at x = 6, just short of the two-pixel bar
    // at 7 and 8. The sill sticks out one pixel on both sides. Call it after plaster, which fills
    // the cell.
    t.rect(3, y0, 10, 8, kTimber);
    t.rect(4, y0 + 1, 8, 6, rgb(112, 170, 210));
    t.rect(4, y0 + 1, 3, 2, rgb(190, 226, 244));
    t.vline(7, y0 + 1, y0 + 6, kTimber);
    t.vline(8, y0 + 1, y0 + 6, kTimber);
    t.hline(2, 13, y0 + 8, shade(kTimber, 1.2));
}

// A plain function with the same signature as cobble, so that the table of goods can hold either
// one as the ground.
void sand(Tile& t) {
    paintEarth(t, kSand, 6);
}

void barrel(Tile& t) {
    // Paints no ground of its own: the caller lays cobbles or sand first, and the shadow then
    // darkens whichever is there.
    t.shadow(2, 13, 13, 3);
    t.stamp([](Tile& k) {
        k.ellipse(8, 8.5, 5.5, 6.5, kWood);
        // The box squares off the ellipse's sides. The light and dark staves, the hoops and
        // finally the lid go over it; the lid has to be last because the box starts on row 4,
        // within the lid's area.
        k.rect(3, 4, 10, 10, kWood);
        k.vline(4, 4, 13, shade(kWood, 1.25));
        k.vline(11, 4, 13, shade(kWood, 0.7));
        k.hline(3, 12, 5, rgb(90, 90, 100));
        k.hline(3, 12, 11, rgb(90, 90, 100));
        k.ellipse(8, 3.5, 5, 1.8, shade(kWood, 0.8));
    });
}

void crate(Tile& t) {
    t.shadow(2, 13, 14, 3);
    t.stamp([](Tile& k) {
        k.rect(2, 2, 12, 12, shade(kWood, 1.1));
        k.rect(3, 3, 10, 10, kWood);
        // Ten steps draw both braces across the inner panel, from (3,3) to (12,12) and from (12,3)
        // to (3,12), each in its own tone.
        for (int i = 0; i < 10; ++i) {
            k.px(3 + i, 3 + i, shade(kWood, 0.7));
            k.px(12 - i, 3 + i, shade(kWood, 0.85));
        }
    });
}

// The plaza's fountain: a round stone basin with a rim, a pillar in the middle, and a jet
// that rises from the pillar and falls back into the basin on both sides (two frames).
void fountain(Tile& t, int frame) {
    // Shadow, stone and water go on in that order. The stone takes the frame but does not change
    // with it; the movement is in the pixels painted after the stamp.
    t.shadow(0, 12, 16, 4);
    t.stamp([frame](Tile& k) {
        const Rgb rim = shade(kStone, 1.2), wall = shade(kStone, 0.85);
        k.ellipse(8, 11, 8, 4.6, wall); // the basin's outer wall
        k.rect(0, 9, 16, 3, wall);
        k.ellipse(8, 9, 8, 4.2, rim); // the rim seen from above
        // The pool is smaller than the rim ellipse of 8 by 4.2 around the same centre, so a ring
        // of stone remains visible around the water.
        k.ellipse(8, 9, 6.2, 2.8, kSea.base);
        k.ellipse(8, 8.6, 4.8, 1.6, kSea.light);
        k.hline(2, 13, 13, shade(kStone, 0.65)); // the foot of the wall
        k.rect(7, 3, 2, 6, rim);                 // the pillar
        k.px(7, 3, shade(kStone, 1.35));
        k.ellipse(8, 3, 2.2, 1.2, wall); // the little bowl on top
    });
    // Water over the stone, without a rim of its own.
    const Rgb jet = kSea.foam, drop = kSea.light;
    t.vline(8, 0, 2, jet);
    t.px(7, 0, jet);
    // h is 0 or 1 and moves the spray outwards, with the lower drops also falling by one. On the
    // left, frame 0 puts them at (6,1), (5,3) and (4,5), and frame 1 at (5,1), (4,4) and (3,6).
    // The right side mirrors this around x = 8.
    const int h = frame % 2;
    t.px(6 - h, 1, jet), t.px(10 + h, 1, jet);
    t.px(5 - h, 3 + h, drop), t.px(11 + h, 3 + h, drop);
    t.px(4 - h, 5 + h, drop), t.px(12 + h, 5 + h, drop);
    t.px(4, 8 + h, jet), t.px(11, 9 - h, jet), t.px(7 + h, 10, jet);
}

// Roof tiles: rows of shingles; part 0 ridge, 1 slope, 2 eave; side -1 left end, 1 right end.
void roof(Tile& t, Rgb c, int part, int side) {
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // On the slope and the eave a course covers four rows, for example 2 to 5, and odd
            // courses move their joints by 3, half the spacing of 6. Rows 14 and 15 belong to an
            // even course, as do rows 0 and 1 of the next tile, so the pattern runs on from one
            // tile into the one below.
            const int row = (y + (part == 0 ? 0 : 2)) / 4;
            const int shift = row % 2 ? 3 : 0;
            Rgb k = c;
            // The dark lower edge on rows 1, 5, 9 and 13 is tested first and so runs unbroken
            // through the upright joints. The light upper edge on rows 2, 6, 10 and 14 comes last
            // and gives way to them.
            if ((y + 2) % 4 == 3)
                k = shade(c, 0.68);
            else if ((x + shift) % 6 == 0)
                k = shade(c, 0.8);
            else if ((y + 2) % 4 == 0)
                k = shade(c, 1.15);
            t.px(x, y, k);
        }
    }
    if (part == 0) {
        // The ridge: a capped top, transparent above so the sky of the map shows.
        for (int y = 0; y < 8; ++y) t.hline(0, 15, y, 0);
        // The cap lies on rows 8 to 10 with its top row lightened. The outline on row 7 must
        // follow the clearing above, which includes that row.
        t.rect(0, 8, 16, 3, shade(c, 0.6));
        t.hline(0, 15, 8, shade(c, 1.3));
        t.hline(0, 15, 7, art::kOutline);
    }
    if (part == 2) {
        // The eave replaces the shingles at the bottom: two dark rows, a brown edge, and on row 15
        // a strip of shaded plaster that leads into the wall below.
        t.rect(0, 12, 16, 2, shade(c, 0.55));
        t.hline(0, 15, 14, rgb(60, 40, 30));
        t.hline(0, 15, 15, shade(kPlaster, 0.6));
    }
    if (side != 0) {
        const int x = side < 0 ? 0 : 15;
        // On a ridge the end line starts on row 7, so the transparent part above stays empty. The
        // inner band starts one row lower, and on an eave it stops at row 14 to leave the shaded
        // plaster visible.
        t.vline(x, part == 0 ? 7 : 0, 15, art::kOutline);
        t.vline(side < 0 ? 1 : 14, part == 0 ? 8 : 0, part == 2 ? 14 : 15, shade(c, 0.6));
    }
}

// The icon is called last and draws straight on this tile, over the board. The board covers x 2 ..
// 13 and y 3 .. 12, with its top and bottom rows used as edges, so an icon should keep to the area
// between them.
void wallSign(Tile& t, Rgb board, const std::function<void(Tile&)>& icon) {
    plaster(t, false, false);
    t.hline(3, 12, 1, kTimber);
    t.vline(4, 1, 3, kTimber);
    t.vline(11, 1, 3, kTimber);
    t.rect(2, 3, 12, 10, board);
    t.hline(2, 13, 3, shade(board, 1.3));
    t.hline(2, 13, 12, shade(board, 0.6));
    icon(t);
}

// Fills the cell, so windows, shelves and ladders are added after it. The stripes are 4 apart and
// therefore continue evenly from tile to tile, and the skirting goes on last to cut them off at
// row 12.
void interiorWall(Tile& t) {
    t.fill(kPaper);
    for (int x = 0; x < 16; x += 4) t.vline(x, 0, 15, shade(kPaper, 0.9));
    t.rect(0, 12, 16, 4, shade(kFloor, 0.75)); // skirting board
    t.hline(0, 15, 12, shade(kFloor, 1.1));
}

// The floor under furniture. Sharing it keeps the boards around a table or bed the same as those
// of the empty floor tile.
void floorWood(Tile& t) {
    paintPlanks(t, kFloor, true);
}

// Darkens rows 13 to 15 from x = 1 on. Call it between the floor and the stamp, or it would darken
// the legs of the furniture.
void furnitureShadow(Tile& t) {
    t.shadow(1, 13, 15, 3);
}

} // namespace

// Tiles are registered by explicit id. Two families compute theirs from a first id, the shores
// from Water and the roof pieces from the two ridge ids, so those id ranges must stay consecutive
// and in the order the loops assume. Flags are set on the entry returned by add, before the next
// one is added.
Tileset townTiles() {
    Tileset s("town", "tiles_town.png");
    s.add(Grass, "grass", [](Tile& t, int) { grass(t); });
    s.add(GrassFlowers, "grass with flowers", [](Tile& t, int) {
        grass(t);
        const Rgb petals[] = {rgb(250, 240, 120), rgb(250, 250, 250), rgb(240, 130, 160)};
        for (int k = 0; k < 5; ++k) {
            // Centres stay in 2 .. 13, so the four petals one pixel away fit in the cell. The
            // three petal colours take turns through k % 3.
            const int x = 2 + hashAt(k, 1, 61) % 12, y = 2 + hashAt(k, 2, 61) % 12;
            const Rgb p = petals[k % 3];
            t.px(x, y - 1, p);
            t.px(x - 1, y, p);
            t.px(x + 1, y, p);
            t.px(x, y + 1, p);
            t.px(x, y, rgb(250, 200, 60));
        }
    });
    s.add(GrassTuft, "tall grass", [](Tile& t, int) {
        grass(t);
        for (int k = 0; k < 4; ++k) {
            // The tufts stand at x = 2, 6, 10 and 14, alternately on rows 6 and 11. The last one's
            // right blade lands on x = 15, the edge of the cell.
            const int x = 2 + 4 * k, y = 6 + (k % 2) * 5;
            t.vline(x, y - 3, y, kGrass.dark);
            t.px(x - 1, y - 2, kGrass.dark);
            t.px(x + 1, y - 2, kGrass.light);
        }
    });
    s.add(Path, "dirt path", [](Tile& t, int) { paintEarth(t, kPath, 4); });
    s.add(Cobble, "cobbles", [](Tile& t, int) { cobble(t); });
    s.add(Sand, "sand", [](Tile& t, int) { paintEarth(t, kSand, 6); });
    s.add(FlowerBed, "flower bed", [](Tile& t, int) {
         paintEarth(t, GroundColours{rgb(120, 82, 52), rgb(90, 60, 40), rgb(146, 104, 70)}, 8);
         for (int k = 0; k < 6; ++k) {
             // Six plants in a grid: x is 2, 7 or 12 and y is 3 or 10. The stem goes on before the
             // blossom, which covers its upper end, and the lowest stem stops on row 14, above the
             // kerb line.
             const int x = 2 + (k % 3) * 5, y = 3 + (k / 3) * 7;
             t.vline(x + 1, y + 2, y + 4, kGrass.dark);
             t.ellipse(x + 1.5, y + 1.5, 1.8, 1.8, k % 2 ? rgb(236, 84, 96) : rgb(250, 210, 70));
             t.px(x + 1, y + 1, rgb(255, 250, 220));
         }
         t.hline(0, 15, 0, shade(kStone, 0.8));
         t.hline(0, 15, 15, shade(kStone, 0.6));
     }).blocked = true;
    // One tile per shore shape, with ids counted up from Water. The rowing boat repeats the 4
    // frames and the timer of 7 so that the water around it moves with the harbour.
    for (int side = 0; side < tiles::kShoreCount; ++side) {
        auto& d = s.add(Water + side, shoreName("sea", side),
                        [side](Tile& t, int f) { paintWater(t, kSea, f, side); });
        d.blocked = true;
        d.frames = 4;
        d.frameTimer = 7;
    }
    s.add(BridgeH, "bridge", [](Tile& t, int) {
        paintPlanks(t, kWood, false);
        t.rect(0, 0, 16, 2, shade(kWood, 0.55));
        t.rect(0, 14, 16, 2, shade(kWood, 0.55));
        // The highlight lies on the second row of the upper rail, so it has to follow the dark
        // strip that covers rows 0 and 1.
        t.hline(0, 15, 1, shade(kWood, 1.2));
    });
    s.add(Pier, "pier planks", [](Tile& t, int) { paintPlanks(t, shade(kWood, 0.9), true); });
    s.add(Ice, "ice floor of the icehouse", [](Tile& t, int) { paintIce(t); }).kind =
        TileKind::Slide;
    {
        auto& d = s.add(HotCoals, "hot coals", [](Tile& t, int f) {
            t.fill(rgb(70, 40, 36));
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 16; ++x) {
                    // Halved coordinates give 2 x 2 lumps. Adding the frame to the seed yields a
                    // different pattern for each of the two frames, so lumps light up and die
                    // down. Above 0.62 a lump glows, from there down to 0.45 it is dull red, and
                    // below that the dark fill stays.
                    const double n = noiseAt(x / 2, y / 2, 71 + f);
                    if (n > 0.62)
                        t.px(x, y, f ? rgb(255, 150, 50) : rgb(230, 90, 40));
                    else if (n > 0.45)
                        t.px(x, y, rgb(140, 50, 34));
                }
            }
            t.speckle(rgb(255, 230, 140), 0.03, 73 + f);
        });
        // Hazardous without blocked: the party can step onto the coals, as with the thorns and bog
        // of the forest.
        d.hazardous = true;
        d.frames = 2;
        d.frameTimer = 11;
    }
    s.add(Hedge, "hedge", [](Tile& t, int) {
         grass(t);
         t.rect(0, 2, 16, 12, rgb(52, 120, 56));
         t.speckleIn(0, 2, 16, 12, rgb(84, 160, 80), 0.3, 81);
         // A second, darker scatter over the lower half puts the foot of the hedge in shade. It
         // follows the light one and may cover some of its dots.
         t.speckleIn(0, 8, 16, 6, rgb(36, 92, 44), 0.35, 82);
         t.hline(0, 15, 2, rgb(110, 184, 96));
         t.hline(0, 15, 14, rgb(30, 60, 34));
     }).blocked = true;
    s.add(Fence, "fence", [](Tile& t, int) {
         grass(t);
         t.shadow(0, 13, 16, 2);
         t.stamp([](Tile& k) {
             // The rails span the full 16 pixels, so they meet those of the next fence tile. The
             // posts are painted after them and stand in front.
             k.rect(0, 5, 16, 2, shade(kWood, 1.15));
             k.rect(0, 9, 16, 2, kWood);
             k.rect(3, 2, 3, 12, shade(kWood, 1.05));
             k.rect(11, 2, 3, 12, shade(kWood, 1.05));
             k.vline(5, 2, 13, shade(kWood, 0.7));
             k.vline(13, 2, 13, shade(kWood, 0.7));
         });
     }).blocked = true;
    {
        auto& d = s.add(StoneWall, "low stone wall", [](Tile& t, int) {
            t.fill(shade(kStone, 0.6));
            for (int row = 0; row < 4; ++row) {
                for (int col = -1; col < 3; ++col) {
                    // The same offset rows as the cobbles, but the stones keep their corners,
                    // which makes them look like laid blocks.
                    const int x0 = col * 8 + (row % 2) * 4, y0 = row * 4;
                    const Rgb c = shade(kStone, 0.9 + 0.2 * noiseAt(col, row, 91));
                    t.rect(x0, y0, 7, 3, c);
                    t.hline(x0, x0 + 6, y0, shade(c, 1.15));
                }
            }
        });
        d.blocked = d.solidObject = true;
    }
    {
        auto& d = s.add(Rock, "rock", [](Tile& t, int) {
            grass(t);
            paintBoulder(t, rgb(150, 146, 140));
        });
        d.blocked = d.solidObject = true;
    }
    // Barrels and crates stand in the streets and on the beach: each is painted over the ground
    // it stands on, so no cobbles show on the sand.
    const struct {
        int id;
        const char* name;
        // Ground and object are plain function pointers, so a new kind of goods needs just a row
        // in the table, as long as its helpers take a single Tile&.
        void (*ground)(Tile&);
        void (*thing)(Tile&);
    } goods[] = {{Barrel, "barrel", cobble, barrel},
                 {Crate, "crate", cobble, crate},
                 {BarrelOnSand, "barrel on sand", sand, barrel},
                 {CrateOnSand, "crate on sand", sand, crate}};
    for (const auto& g : goods) {
        // The whole row is captured by value, so the painter does not depend on the table, which
        // is local to this function.
        auto& d = s.add(g.id, g.name, [g](Tile& t, int) {
            g.ground(t);
            g.thing(t);
        });
        d.blocked = d.solidObject = true;
    }
    s.add(Well, "well", [](Tile& t, int) {
         cobble(t);
         t.shadow(1, 13, 15, 3);
         t.stamp([](Tile& k) {
             k.ellipse(8, 9, 7, 5.5, shade(kStone, 1.05));
             k.ellipse(8, 8.5, 4.5, 3, rgb(30, 60, 90));
             // The posts and the beam follow the stone ring because they stand in front of it.
             k.vline(2, 1, 8, kTimber);
             k.vline(13, 1, 8, kTimber);
             k.hline(2, 13, 1, shade(kTimber, 1.2));
         });
     }).blocked = true;
    {
        auto& d = s.add(Fountain, "fountain", [](Tile& t, int f) {
            cobble(t);
            fountain(t, f);
        });
        // Blocked but without solidObject, like the well and the lamp.
        d.blocked = true;
        d.frames = 2;
        d.frameTimer = 5;
    }
    s.add(Lamp, "street lamp", [](Tile& t, int) {
         cobble(t);
         t.shadow(6, 13, 5, 3);
         t.stamp([](Tile& k) {
             k.rect(7, 5, 2, 10, rgb(60, 60, 72));
             k.rect(5, 14, 6, 2, rgb(60, 60, 72));
             // The glass covers rows 0 to 4 and ends where the post begins. The cap line then
             // replaces its top row and is one pixel wider on both sides.
             k.rect(5, 0, 6, 5, rgb(250, 226, 140));
             k.hline(4, 11, 0, rgb(60, 60, 72));
             k.px(6, 1, 0xFFFFFF);
         });
     }).blocked = true;
    s.add(Sign, "signpost", [](Tile& t, int) {
         grass(t);
         paintSign(t);
     }).blocked = true;
    s.add(Steps, "stone steps", [](Tile& t, int) {
        for (int y = 0; y < 16; ++y) {
            // Four steps of four rows: a light edge, two plain rows and a dark drop. As 16 divides
            // evenly by 4, stacked tiles continue the flight without a break.
            const int step = y % 4;
            t.hline(0, 15, y,
                    step == 0 ? shade(kStone, 1.2) : (step == 3 ? shade(kStone, 0.6) : kStone));
        }
    });

    // Trees, plants and the overlay pieces the party walks under.
    s.add(TreeBottom, "tree", [](Tile& t, int) {
         grass(t);
         paintTreeBottom(t, kTree);
     }).blocked = true;
    // No grass here: the crown is laid over other tiles, so the rest of the cell has to stay
    // clear.
    s.add(TreeTop, "tree crown (overlay)", [](Tile& t, int) { paintTreeTop(t, kTree); });
    s.add(FruitTreeBare, "apple tree", [](Tile& t, int) {
         grass(t);
         paintTreeBottom(t, kAppleTree);
     }).blocked = true;
    s.add(FruitTreeTop, "apple tree crown (overlay)",
          [](Tile& t, int) { paintTreeTop(t, kAppleTree, rgb(222, 40, 40)); });
    // Same tree, ground and colours as the bare apple tree, plus the red that the crown overlay
    // also uses. Keep the two reds equal.
    s.add(FruitTreeFruit, "apple tree with apples (event)", [](Tile& t, int) {
         grass(t);
         paintTreeBottom(t, kAppleTree, rgb(222, 40, 40));
     }).blocked = true;
    s.add(PalmBottom, "palm", [](Tile& t, int) {
         paintEarth(t, kSand, 6);
         t.shadow(3, 13, 10, 2);
         t.stamp([](Tile& k) {
             for (int y = 0; y < 15; ++y) {
                 // Integer division bends the trunk in steps: it starts at x = 9 on rows 0 to 3,
                 // at 8 on rows 4 to 9 and at 7 below. At the top it therefore covers 9 .. 11, the
                 // same columns as the trunk piece in the palm leaves overlay. Each third row is a
                 // dark ring.
                 const int x = 7 + (15 - y) / 6;
                 k.rect(x, y, 3, 1, y % 3 ? rgb(150, 110, 64) : rgb(110, 78, 46));
             }
         });
     }).blocked = true;
    s.add(PalmTop, "palm leaves (overlay)", [](Tile& t, int) {
        const Rgb leaf = rgb(70, 160, 70);
        for (int a = 0; a < 5; ++a) {
            const double dx[] = {-1, -0.6, 0, 0.6, 1};
            const double dy[] = {0.3, -0.5, -0.8, -0.5, 0.3};
            for (int i = 0; i < 8; ++i) {
                // Each frond leaves (10, 10) in its own direction, and the squared term pulls it
                // down as it gets longer. The second frond is at (8, 9) for i = 3 and has dropped
                // back to row 10, at x = 5, for i = 7.
                const int x = static_cast<int>(10 + dx[a] * i),
                          y = static_cast<int>(10 + dy[a] * i + 0.08 * i * i);
                t.px(x, y, i % 2 ? leaf : shade(leaf, 1.25));
                t.px(x, y + 1, shade(leaf, 0.75));
            }
        }
        // Covers the point where the fronds meet and leads down to the bottom edge, where the
        // lower palm tile takes over. The outline comes afterwards so that it goes round leaves
        // and trunk together.
        t.rect(9, 10, 3, 6, rgb(150, 110, 64));
        t.outline();
    });
    s.add(Bush, "bush", [](Tile& t, int) {
         grass(t);
         paintBush(t, rgb(70, 150, 70));
     }).blocked = true;
    s.add(Awning, "market awning (overlay)", [](Tile& t, int) {
        for (int x = 0; x < 16; ++x) {
            // Stripes are 4 pixels wide, red first, so two of each fit and the pattern continues
            // on the next awning tile.
            const Rgb c = (x / 4) % 2 ? rgb(240, 240, 232) : rgb(214, 70, 70);
            t.vline(x, 0, 11, c);
            t.px(x, 12 + ((x % 4 == 1 || x % 4 == 2) ? 1 : 0), c);
        }
        t.hline(0, 15, 0, rgb(150, 40, 40));
        t.outline();
    });
    {
        auto& d = s.add(StallCounter, "market stall counter", [](Tile& t, int) {
            cobble(t);
            t.rect(0, 2, 16, 12, kWood);
            t.rect(0, 2, 16, 3, shade(kWood, 1.25));
            t.hline(0, 15, 13, shade(kWood, 0.55));
            // The fruit goes on after the lighter counter top and overlaps its front edge.
            t.ball(4, 3, 2.2, 2, rgb(230, 80, 60));
            t.ball(9, 3, 2.2, 2, rgb(250, 170, 60));
            t.ball(13, 3, 2, 2, rgb(140, 200, 80));
        });
        d.blocked = true;
        // The same kind as the shop counter indoors.
        d.kind = TileKind::Counter;
    }
    // Nothing is blocked here, as the piece hangs above the way through; the gate pillar is the
    // part that stops the party. It is painted on a clear cell and outlined at the end.
    s.add(ArchTop, "town gate arch (overlay)", [](Tile& t, int) {
        t.rect(0, 2, 16, 9, shade(kStone, 0.9));
        for (int x = 0; x < 16; x += 4) t.vline(x, 2, 10, shade(kStone, 0.65));
        t.hline(0, 15, 2, shade(kStone, 1.25));
        t.hline(0, 15, 10, shade(kStone, 0.55));
        t.rect(4, 4, 8, 4, rgb(60, 90, 150)); // the town's banner
        t.px(7, 5, rgb(250, 220, 90));
        t.px(8, 5, rgb(250, 220, 90));
        t.outline();
    });
    {
        auto& d = s.add(ArchPillar, "gate pillar", [](Tile& t, int) {
            cobble(t);
            t.rect(2, 0, 12, 16, shade(kStone, 0.9));
            t.vline(2, 0, 15, shade(kStone, 1.2));
            t.vline(13, 0, 15, shade(kStone, 0.6));
            // The joints run from x = 3 to 12, between the light left edge and the dark right
            // edge, so both stay unbroken.
            for (int y = 3; y < 16; y += 4) t.hline(3, 12, y, shade(kStone, 0.7));
        });
        d.blocked = d.solidObject = true;
    }
    s.add(SeaWall, "harbour wall", [](Tile& t, int) {
         t.fill(shade(kStone, 0.7));
         for (int row = 0; row < 4; ++row) {
             for (int col = -1; col < 2; ++col) {
                 // Blocks are 12 apart and 10 wide, moved by 6 on odd rows. Column -1 supplies the
                 // piece at the left edge of those rows: it begins at x = -5 and ends at 4. Each
                 // block starts one row down, which leaves the fill as a joint.
                 const int x0 = col * 12 + (row % 2) * 6, y0 = row * 4;
                 t.rect(x0 + 1, y0 + 1, 10, 3, shade(kStone, 0.85 + 0.2 * noiseAt(col, row, 5)));
             }
         }
         t.hline(0, 15, 0, shade(kStone, 1.2));
     }).blocked = true;
    s.add(Ladder, "ladder", [](Tile& t, int) {
         t.fill(shade(kStone, 0.7));
         // Repeats the harbour wall's blocks with the same offsets and the same noise seed, so the
         // stones line up with the wall tiles on both sides. A change to one has to be made to the
         // other.
         for (int row = 0; row < 4; ++row) {
             for (int col = -1; col < 2; ++col) {
                 const int x0 = col * 12 + (row % 2) * 6, y0 = row * 4;
                 t.rect(x0 + 1, y0 + 1, 10, 3, shade(kStone, 0.85 + 0.2 * noiseAt(col, row, 5)));
             }
         }
         paintLadder(t, kWood);
     }).kind = TileKind::Ladder;
    s.add(Terrace, "upper terrace", [](Tile& t, int) {
        cobble(t);
        // The grain goes over finished cobbles and alters their brightness by up to 5 %, enough to
        // tell the terrace from the street.
        t.grain(0.05, 13);
    });
    {
        auto& d = s.add(ChestClosed, "chest (event)", [](Tile& t, int) {
            cobble(t);
            paintChest(t, false);
        });
        d.blocked = d.solidObject = true;
        auto& o = s.add(ChestOpen, "open chest (event)", [](Tile& t, int) {
            cobble(t);
            paintChest(t, true);
        });
        o.blocked = o.solidObject = true;
    }
    {
        auto& d = s.add(Pot, "clay pot", [](Tile& t, int) {
            cobble(t);
            t.shadow(3, 13, 11, 3);
            t.stamp([](Tile& k) {
                // The jar inside the houses uses the same three shapes in blue, so a change of
                // form belongs in both. The neck is painted over the top of the round body.
                k.ball(8, 9.5, 5, 5, rgb(196, 120, 80));
                k.rect(6, 2, 4, 3, rgb(170, 100, 66));
                k.hline(5, 10, 2, rgb(214, 140, 96));
            });
        });
        d.blocked = d.solidObject = true;
    }
    s.add(Bench, "bench", [](Tile& t, int) {
         cobble(t);
         t.shadow(1, 12, 15, 3);
         t.stamp([](Tile& k) {
             k.rect(1, 4, 14, 3, kWood);
             k.rect(1, 8, 14, 3, shade(kWood, 1.15));
             k.rect(2, 11, 2, 3, shade(kWood, 0.6));
             k.rect(12, 11, 2, 3, shade(kWood, 0.6));
         });
     }).blocked = true;
    s.add(FishRack, "fish drying rack", [](Tile& t, int) {
         paintEarth(t, kSand, 6);
         t.stamp([](Tile& k) {
             k.vline(1, 1, 14, kTimber);
             k.vline(14, 1, 14, kTimber);
             k.hline(1, 14, 2, kTimber);
             for (int i = 0; i < 4; ++i) {
                 // Four fish hang at x = 3, 6, 9 and 12, right below the beam on row 2. Each is
                 // two pixels wide and ends in a darker tail on row 10.
                 const int x = 3 + i * 3;
                 k.rect(x, 3, 2, 7, rgb(170, 186, 200));
                 k.px(x, 10, rgb(120, 136, 150));
                 k.px(x + 1, 10, rgb(120, 136, 150));
             }
         });
     }).blocked = true;
    s.add(Mailbox, "post box", [](Tile& t, int) {
         cobble(t);
         t.shadow(4, 13, 9, 3);
         t.stamp([](Tile& k) {
             k.rect(4, 2, 8, 12, rgb(210, 50, 50));
             k.hline(4, 11, 2, rgb(240, 110, 100));
             k.rect(5, 5, 6, 1, rgb(60, 20, 20));
         });
     }).blocked = true;
    {
        auto& d = s.add(Boat, "rowing boat", [](Tile& t, int f) {
            // The frame reaches the water alone, so the boat lies still while the waves pass under
            // it.
            paintWater(t, kSea, f, tiles::kOpen);
            t.stamp([](Tile& k) {
                k.ellipse(8, 8, 7, 4.5, rgb(160, 96, 52));
                k.ellipse(8, 7.5, 5.5, 3, rgb(112, 70, 40));
                k.vline(8, 5, 10, rgb(180, 120, 70));
            });
        });
        d.blocked = true;
        d.frames = 4;
        d.frameTimer = 7;
    }

    // House outsides.
    const struct {
        // The id of the ridge's left end, the first of nine pieces for that roof.
        int first;
        Rgb colour;
        const char* name;
    } roofs[] = {{RedRidgeL, kRed, "red roof"}, {BlueRidgeL, kBlue, "blue roof"}};
    for (const auto& r : roofs) {
        for (int part = 0; part < 3; ++part) {
            for (int side = -1; side <= 1; ++side) {
                const Rgb c = r.colour;
                // Pieces are numbered by part, then by side: the ridge's left end is 0, its middle
                // 1, and the eave's right end 2 * 3 + 1 + 1 = 8. The id list has to keep this
                // order for both colours. The name is made a std::string first so that the suffix
                // can be joined to it.
                auto& d = s.add(r.first + part * 3 + side + 1,
                                std::string(r.name) + (part == 0 ? " ridge (overlay)" : ""),
                                [c, part, side](Tile& t, int) { roof(t, c, part, side); });
                // The ridge is an overlay the party can pass behind, so it stays open; slope and
                // eave are blocked.
                d.blocked = part != 0;
            }
        }
    }
    s.add(WallL, "house wall, left end", [](Tile& t, int) { plaster(t, true, false); }).blocked =
        true;
    s.add(Wall, "house wall", [](Tile& t, int) {
         plaster(t, false, false);
         // A faint seam down the middle, stopping above the bottom trim. The wall tiles with
         // windows or signs do without it.
         t.vline(8, 1, 13, shade(kPlaster, 0.92));
     }).blocked = true;
    s.add(WallR, "house wall, right end", [](Tile& t, int) { plaster(t, false, true); }).blocked =
        true;
    s.add(WallWindow, "house wall with window", [](Tile& t, int) {
         plaster(t, false, false);
         window(t, 3);
     }).blocked = true;
    // Among the house wall pieces this is the one that is not blocked. The opening is painted over
    // the plaster: frame, two door leaves split at x = 8, a knob on each, and last the threshold,
    // which replaces the bottom row.
    s.add(Door, "door", [](Tile& t, int) {
        plaster(t, false, false);
        t.rect(3, 1, 10, 15, kTimber);
        t.rect(4, 2, 8, 14, rgb(150, 96, 54));
        t.vline(8, 2, 15, rgb(110, 70, 40));
        t.hline(4, 11, 2, rgb(180, 120, 70));
        t.px(10, 9, rgb(240, 210, 90));
        t.px(6, 9, rgb(240, 210, 90));
        t.hline(2, 13, 15, rgb(150, 140, 130)); // threshold
    });
    struct SignDef {
        int id;
        const char* name;
        Rgb board;
        // A std::function because each row brings its own lambda. It receives the sign tile
        // itself, with plaster and board already painted.
        std::function<void(Tile&)> icon;
    };
    const SignDef signs[] = {
        {SignItem, "item shop sign", rgb(70, 130, 90),
         [](Tile& t) {
             t.ellipse(8, 8.5, 3.5, 3.5, rgb(240, 230, 210)); // a bag
             t.rect(6, 4, 4, 2, rgb(240, 230, 210));
             t.px(8, 8, rgb(200, 160, 60));
         }},
        {SignHeal, "healer sign", rgb(240, 240, 240),
         [](Tile& t) {
             t.rect(7, 4, 3, 8, rgb(220, 50, 60));
             t.rect(4, 7, 9, 3, rgb(220, 50, 60));
         }},
        {SignSmith, "smithy sign", rgb(90, 90, 100),
         [](Tile& t) {
             t.rect(4, 6, 9, 3, rgb(200, 200, 210)); // an anvil
             t.rect(7, 9, 3, 2, rgb(200, 200, 210));
             t.rect(5, 11, 7, 1, rgb(200, 200, 210));
             t.px(3, 6, rgb(200, 200, 210));
         }},
        {SignCraft, "workshop sign", rgb(120, 80, 150),
         [](Tile& t) {
             t.rect(7, 4, 3, 3, rgb(220, 240, 250)); // a flask
             t.ellipse(8.5, 9.5, 3.5, 3, rgb(120, 230, 160));
             t.px(7, 9, 0xFFFFFF);
         }},
        {SignBook, "records sign", rgb(150, 110, 60),
         [](Tile& t) {
             t.rect(4, 5, 4, 7, rgb(240, 236, 220)); // an open book
             t.rect(9, 5, 4, 7, rgb(240, 236, 220));
             t.vline(8, 5, 12, rgb(120, 60, 40));
             t.hline(5, 7, 7, rgb(120, 120, 120));
             t.hline(10, 12, 7, rgb(120, 120, 120));
         }},
    };
    for (const SignDef& sd : signs) {
        const Rgb board = sd.board;
        // Board and icon are copied out so that the painter owns them and does not refer back to
        // the local table of signs.
        auto icon = sd.icon;
        s.add(sd.id, sd.name, [board, icon](Tile& t, int) { wallSign(t, board, icon); }).blocked =
            true;
    }
    {
        auto& d = s.add(TownWall, "town wall", [](Tile& t, int) {
            t.fill(rgb(150, 110, 90));
            for (int row = 0; row < 4; ++row) {
                for (int col = -1; col < 3; ++col) {
                    const int x0 = col * 8 + (row % 2) * 4, y0 = row * 4;
                    const Rgb c = shade(rgb(186, 128, 100), 0.9 + 0.2 * noiseAt(col, row, 3));
                    t.rect(x0, y0, 7, 3, c);
                }
            }
        });
        // Both flags are set, as for the low stone wall, the cliffs and other massive obstacles.
        d.blocked = d.solidObject = true;
    }
    s.add(FlowerWindow, "window with flower box", [](Tile& t, int) {
         plaster(t, false, false);
         window(t, 2);
         // The window starts on row 2, so its sill is on row 10; the flower box covers the sill
         // and two more rows. The blossoms sit on row 9, over the lower window frame, pink at x =
         // 5 and 9 and yellow at 3, 7 and 11.
         t.rect(2, 10, 12, 3, kTimber);
         for (int x = 3; x < 13; x += 2)
             t.px(x, 9, x % 4 == 1 ? rgb(240, 80, 100) : rgb(250, 220, 80));
     }).blocked = true;

    // Inside the houses.
    s.add(FloorWood, "wooden floor", [](Tile& t, int) { floorWood(t); });
    s.add(FloorTile, "tiled floor", [](Tile& t, int) {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Checks of 8 x 8, so a tile holds two by two and the pattern continues into its
                // neighbours. The last row and column of each check are darkened as the joint.
                const bool dark = ((x / 8) + (y / 8)) % 2;
                Rgb c = dark ? rgb(170, 176, 190) : rgb(222, 226, 232);
                if (x % 8 == 7 || y % 8 == 7) c = shade(c, 0.8);
                t.px(x, y, c);
            }
        }
    });
    s.add(Carpet, "carpet", [](Tile& t, int) {
        t.fill(rgb(170, 50, 60));
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Two sets of diagonals form a lattice that repeats each 8 pixels and so joins up
                // across tiles. Adding 16 keeps the left side of the modulo positive, since x - y
                // goes down to -15.
                if ((x + y) % 8 == 0 || (x - y + 16) % 8 == 0) t.px(x, y, rgb(200, 90, 80));
            }
        }
    });
    s.add(InWallTop, "top of an inside wall", [](Tile& t, int) {
         t.fill(rgb(96, 64, 44));
         t.hline(0, 15, 15, rgb(140, 96, 64));
         t.speckle(rgb(80, 52, 36), 0.1, 3);
     }).blocked = true;
    s.add(InWall, "inside wall", [](Tile& t, int) { interiorWall(t); }).blocked = true;
    s.add(InWallWindow, "inside wall with window", [](Tile& t, int) {
         interiorWall(t);
         t.rect(3, 2, 10, 8, kTimber);
         t.rect(4, 3, 8, 6, rgb(150, 206, 236));
         t.vline(8, 3, 8, kTimber);
         t.rect(4, 3, 3, 2, rgb(220, 240, 250));
     }).blocked = true;
    s.add(InWallShelf, "wall shelf", [](Tile& t, int) {
         interiorWall(t);
         // The board's top is on row 5, and the three things on it have different heights but all
         // end on row 4, so they stand on the board.
         t.rect(1, 5, 14, 2, kTimber);
         t.rect(2, 2, 3, 3, rgb(80, 150, 200));
         t.rect(6, 1, 2, 4, rgb(200, 80, 80));
         t.rect(10, 3, 4, 2, rgb(230, 200, 100));
     }).blocked = true;
    {
        auto& d = s.add(Counter, "shop counter", [](Tile& t, int) {
            floorWood(t);
            t.shadow(0, 13, 16, 3);
            t.rect(0, 1, 16, 12, rgb(136, 84, 48));
            // The first four rows are the lighter top, seen from above; the darker rest is the
            // front, with board lines at x = 3, 8 and 13. The bright and dark edge lines come
            // after the fills they lie on.
            t.rect(0, 1, 16, 4, rgb(196, 140, 84));
            t.hline(0, 15, 1, rgb(226, 176, 116));
            t.hline(0, 15, 12, rgb(90, 54, 30));
            for (int x = 3; x < 16; x += 5) t.vline(x, 6, 11, rgb(110, 66, 38));
        });
        d.blocked = true;
        d.kind = TileKind::Counter;
    }
    s.add(Table, "table", [](Tile& t, int) {
         floorWood(t);
         furnitureShadow(t);
         t.stamp([](Tile& k) {
             k.rect(1, 3, 14, 8, rgb(160, 104, 60));
             k.hline(1, 14, 3, rgb(200, 146, 96));
             k.rect(2, 11, 2, 4, rgb(110, 70, 40));
             k.rect(12, 11, 2, 4, rgb(110, 70, 40));
             k.ellipse(6, 6, 2, 1.5, 0xF4F4F4); // a cup and a plate
             k.rect(10, 5, 2, 3, rgb(220, 220, 230));
         });
     }).blocked = true;
    s.add(Chair, "chair", [](Tile& t, int) {
         floorWood(t);
         t.stamp([](Tile& k) {
             k.rect(4, 1, 8, 6, rgb(150, 96, 56));
             k.rect(4, 7, 8, 3, rgb(186, 126, 76));
             k.rect(4, 10, 2, 4, rgb(110, 70, 40));
             k.rect(10, 10, 2, 4, rgb(110, 70, 40));
         });
     }).blocked = true;
    s.add(BedTop, "bed head", [](Tile& t, int) {
         floorWood(t);
         t.stamp([](Tile& k) {
             k.rect(1, 1, 14, 15, rgb(130, 84, 50));
             k.rect(2, 4, 12, 12, rgb(244, 244, 248));
             k.rect(3, 5, 10, 5, 0xFFFFFF);
             k.hline(3, 12, 10, rgb(210, 210, 220));
             // The blanket begins on row 12 and runs off the bottom. The bed foot continues it
             // from row 0 with the same blue, columns and wooden frame, so the two tiles must be
             // changed together.
             k.rect(2, 12, 12, 4, rgb(80, 120, 200));
         });
     }).blocked = true;
    s.add(BedBottom, "bed foot", [](Tile& t, int) {
         floorWood(t);
         t.stamp([](Tile& k) {
             k.rect(1, 0, 14, 14, rgb(130, 84, 50));
             // Stops two rows above the end of the frame, which leaves the wooden foot board
             // visible below the blanket.
             k.rect(2, 0, 12, 12, rgb(80, 120, 200));
             k.hline(2, 13, 4, rgb(110, 150, 220));
             k.hline(2, 13, 8, rgb(60, 96, 170));
         });
     }).blocked = true;
    {
        auto& d = s.add(Hearth, "hearth", [](Tile& t, int f) {
            t.fill(shade(kStone, 0.8));
            for (int y = 0; y < 16; y += 4) t.hline(0, 15, y, shade(kStone, 0.6));
            t.rect(3, 5, 10, 11, rgb(40, 28, 26));
            // The flame changes shape between the frames: 4 by 3 in frame 0, narrower and taller
            // at 3.5 by 4 in frame 1. The bright core grows with it. The log is painted last so
            // that it lies in front of the fire.
            t.ellipse(8, 13, 4 - f * 0.5, 3 + f, rgb(240, 120, 40));
            t.ellipse(8, 14, 2, 1.5 + f * 0.5, rgb(255, 220, 110));
            t.hline(4, 11, 15, rgb(90, 60, 40));
        });
        d.blocked = true;
        d.frames = 2;
        d.frameTimer = 4;
    }
    s.add(Bookshelf, "bookshelf", [](Tile& t, int) {
         t.fill(rgb(110, 70, 40));
         const Rgb books[] = {rgb(190, 60, 60), rgb(60, 110, 180), rgb(70, 150, 90),
                              rgb(220, 180, 70), rgb(130, 80, 160)};
         for (int shelf = 0; shelf < 3; ++shelf) {
             // Shelves start on rows 1, 6 and 11, and their boards lie on rows 5, 10 and 15.
             const int y0 = 1 + shelf * 5;
             for (int x = 1; x < 15; ++x) {
                 // Dividing x by 2 gives two neighbouring columns the same book, the even one
                 // darker as its shaded side. The 5 is the number of colours in the table; adjust
                 // it when colours are added or removed. Columns divisible by 5 start one row
                 // lower, which breaks up the top edge.
                 const Rgb b = books[hashAt(x / 2, shelf, 17) % 5];
                 t.vline(x, y0 + (x % 5 == 0 ? 1 : 0), y0 + 3, x % 2 ? b : shade(b, 0.8));
             }
             t.hline(0, 15, y0 + 4, rgb(150, 100, 60));
         }
     }).blocked = true;
    {
        auto& d = s.add(Jar, "jar", [](Tile& t, int) {
            floorWood(t);
            t.shadow(3, 13, 11, 3);
            t.stamp([](Tile& k) {
                k.ball(8, 9.5, 5, 5, rgb(110, 140, 190));
                k.rect(6, 2, 4, 3, rgb(90, 120, 170));
                k.hline(5, 10, 2, rgb(150, 180, 220));
            });
        });
        d.blocked = d.solidObject = true;
    }
    s.add(ExitMat, "door mat", [](Tile& t, int) {
        floorWood(t);
        t.rect(1, 3, 14, 10, rgb(150, 60, 50));
        t.rect(2, 4, 12, 8, rgb(190, 90, 70));
        // The stripes stay inside the lighter field, which is itself set one pixel within the dark
        // border.
        for (int x = 3; x < 13; x += 2) t.vline(x, 5, 10, rgb(160, 70, 56));
    });
    s.add(StairsDown, "stairs down", [](Tile& t, int) {
        for (int y = 0; y < 16; ++y) {
            // The wood darkens with depth, from a factor of 1.1 on row 0 to 0.35 on row 15. Each
            // fourth row is halved again as the edge of a step. The side boards are painted
            // afterwards and keep one tone all the way down.
            const Rgb c = shade(kFloor, 1.1 - y * 0.05);
            t.hline(0, 15, y, y % 4 == 3 ? shade(c, 0.5) : c);
        }
        t.vline(0, 0, 15, rgb(90, 60, 40));
        t.vline(15, 0, 15, rgb(90, 60, 40));
    });
    s.add(Plant, "house plant", [](Tile& t, int) {
         floorWood(t);
         t.shadow(3, 13, 11, 3);
         t.stamp([](Tile& k) {
             k.rect(5, 10, 6, 5, rgb(190, 110, 70));
             k.hline(4, 11, 10, rgb(220, 140, 90));
             // The leaves follow the pot and hang slightly over its rim on row 10.
             k.ellipse(8, 6, 5, 4.5, rgb(70, 150, 70));
             k.ellipse(6, 5, 2, 2, rgb(110, 190, 100));
         });
     }).blocked = true;
    {
        auto& d = s.add(Anvil, "anvil", [](Tile& t, int) {
            t.fill(rgb(120, 110, 100));
            // This tile has a grey, roughened ground of its own instead of the wooden floor. The
            // grain must come before shadow and stamp, or it would roughen the anvil as well.
            t.grain(0.12, 5);
            t.shadow(2, 12, 13, 3);
            t.stamp([](Tile& k) {
                k.rect(2, 4, 12, 4, rgb(110, 112, 124));
                k.hline(2, 13, 4, rgb(170, 172, 186));
                k.rect(0, 5, 2, 2, rgb(110, 112, 124));
                k.rect(6, 8, 4, 3, rgb(90, 92, 104));
                k.rect(4, 11, 8, 3, rgb(90, 92, 104));
            });
        });
        d.blocked = d.solidObject = true;
    }
    {
        auto& d = s.add(Cauldron, "bubbling cauldron", [](Tile& t, int f) {
            floorWood(t);
            t.shadow(2, 13, 13, 3);
            t.stamp([f](Tile& k) {
                k.ellipse(8, 9.5, 6.5, 5.5, rgb(70, 70, 80));
                k.ellipse(8, 6, 5.5, 2.2, rgb(110, 220, 150));
                // The bubbles trade places between the frames: (6,5) and (10,4) in frame 0, (9,4)
                // and (7,4) in frame 1. They are drawn inside the stamp, after the brew they float
                // on.
                k.px(6 + f * 3, 5 - f, rgb(200, 255, 220));
                k.px(10 - f * 3, 4, rgb(200, 255, 220));
                k.rect(3, 14, 2, 2, rgb(50, 50, 60));
                k.rect(11, 14, 2, 2, rgb(50, 50, 60));
            });
        });
        d.blocked = true;
        d.frames = 2;
        d.frameTimer = 9;
    }
    s.add(InLadder, "ladder to the loft", [](Tile& t, int) {
         interiorWall(t);
         paintLadder(t, rgb(150, 100, 60));
     }).kind = TileKind::Ladder;
    // The same boards as the floor below, darkened to 0.85 so that the upper level can be told
    // apart.
    s.add(Loft, "loft floor", [](Tile& t, int) { paintPlanks(t, shade(kFloor, 0.85), true); });
    s.add(Oven, "bread oven", [](Tile& t, int) {
         t.fill(rgb(190, 120, 90));
         for (int y = 0; y < 16; y += 4) t.hline(0, 15, y, rgb(150, 90, 70));
         // The dark mouth goes over the brick courses and the glow over the mouth. Unlike the
         // hearth, the oven has no frames.
         t.ellipse(8, 11, 5, 5, rgb(50, 30, 26));
         t.ellipse(8, 13, 3, 2, rgb(250, 150, 60));
     }).blocked = true;
    {
        auto& d = s.add(Crates, "stacked crates", [](Tile& t, int) {
            floorWood(t);
            t.stamp([](Tile& k) {
                k.rect(1, 6, 14, 9, kWood);
                // The upper crate covers the top row of the lower one, so it is painted second;
                // the slats follow once both boxes are in place.
                k.rect(4, 0, 9, 7, shade(kWood, 1.12));
                k.hline(1, 14, 10, shade(kWood, 0.7));
                k.vline(8, 6, 14, shade(kWood, 0.7));
                k.hline(4, 12, 3, shade(kWood, 0.8));
            });
        });
        d.blocked = d.solidObject = true;
    }
    return s;
}

} // namespace field_art
