// The shared tile painters. Every texture is periodic over the 16-pixel cell (or made of
// marks that stay inside it), so a field of equal tiles shows no seams.
#include "common_tiles.h"

#include <cmath>

namespace field_art {

using art::mix;
using art::rgb;
using art::shade;

namespace {
// Paints 16 x 16 cells by arithmetic into a Tile the caller passes in. Ground, water, ice and
// planks cover the whole cell, while chests, rocks, bushes, signs, ladders and lower tree halves
// draw over what is there; several of these darken existing pixels for a shadow, so the ground has
// to come first. Upper tree halves and canopy rims leave clear pixels around their shape and
// finish with outline(). Scatter comes from hashAt with a seed, so no painter keeps state between
// calls. Round shapes test u * u + v * v against 1, then shade by u + v so that light falls from
// the upper left.
constexpr double kPi = 3.14159265358979;
constexpr int N = Tile::kSize;
} // namespace

// The table is indexed directly by side, so its order must follow the numbering of tiles::Shore
// and side must lie in 0 to 8. Open water returns its bare name before the lookup.
std::string shoreName(const std::string& water, int side, const std::string& edge) {
    static const char* kSides[] = {"",
                                   "north",
                                   "south",
                                   "east",
                                   "west",
                                   "north and east",
                                   "north and west",
                                   "south and east",
                                   "south and west"};
    if (side == tiles::kOpen) return water;
    return water + ", " + edge + " to the " + kSides[side];
}

// Scatters seven tufts, a dark root with a dark blade up to either side; the even ones (k = 0, 2,
// 4, 6) also get a lit tip two rows up. A root may fall on the border, so px can be asked for x =
// 16 or y = -2 and has to accept such positions.
void paintGrass(Tile& t, const GroundColours& c, uint32_t seed) {
    t.fill(c.base);
    t.grain(0.10, seed);
    for (int k = 0; k < 7; ++k) {
        const int x = hashAt(k, 1, seed) % N, y = hashAt(k, 2, seed) % N;
        t.px(x, y, c.dark);
        t.px(x + 1, y - 1, c.dark);
        t.px(x - 1, y - 1, c.dark);
        if (k % 2 == 0) t.px(x, y - 2, c.light);
    }
}

void paintEarth(Tile& t, const GroundColours& c, uint32_t seed) {
    t.fill(c.base);
    t.grain(0.12, seed);
    // Separate seed offsets keep the dark and light specks from following one pattern.
    t.speckle(c.dark, 0.05, seed + 7);
    t.speckle(c.light, 0.04, seed + 9);
    for (int k = 0; k < 2; ++k) {
        // 2 plus 0..11 gives 2..13, so the pebble's right and lower pixels reach 14 at most and
        // stay inside the cell.
        const int x = 2 + hashAt(k, 3, seed) % 12, y = 2 + hashAt(k, 4, seed) % 12;
        t.px(x, y, c.light);
        t.px(x + 1, y, c.dark);
        t.px(x, y + 1, c.dark);
    }
}

void paintWater(Tile& t, const WaterColours& c, int frame, int side) {
    // A quarter turn per frame: four frames make one full turn, so frame 3 leads back into frame 0
    // without a jump.
    const double phase = frame * kPi / 2;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // Whole multiples of 2 * kPi / N let both waves close after 16 pixels in x and in y,
            // which keeps neighbouring cells seamless. The phase has opposite signs, so the waves
            // run against each other. Their sum stays within -1.6..1.6, and the thresholds below
            // pick out just the crests and troughs.
            const double w = std::sin((x + 2 * y) * 2 * kPi / N + phase) +
                             0.6 * std::sin((3 * x - y) * 2 * kPi / N - phase);
            Rgb k = c.base;
            if (w > 1.15)
                k = c.light;
            else if (w < -1.1)
                k = c.deep;
            t.px(x, y, k);
        }
    }
    // Glints that drift one pixel a frame.
    for (int k = 0; k < 2; ++k) {
        // The start column moves by 2 per frame: the first glint begins at x = 3, 5, 7, 9, the
        // second at 11, 13, 15, 1.
        const int gx = (3 + 8 * k + frame * 2) % N, gy = 4 + 7 * k;
        t.hline(gx, gx + 2, gy, c.foam);
    }
    if (side == tiles::kOpen) return;
    // A corner piece raises two flags, kNE both n and e, and the distance test below then joins
    // the two banks into an L.
    const bool n = side == tiles::kN || side == tiles::kNE || side == tiles::kNW;
    const bool s = side == tiles::kS || side == tiles::kSE || side == tiles::kSW;
    const bool e = side == tiles::kE || side == tiles::kNE || side == tiles::kSE;
    const bool w = side == tiles::kW || side == tiles::kNW || side == tiles::kSW;
    // The bank is 3 pixels deep, the foam line in front of it breathes with the frames.
    const int surge = (frame == 1 || frame == 2) ? 1 : 0;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            int d = 99; // distance from the land
            if (n) d = std::min(d, y);
            if (s) d = std::min(d, N - 1 - y);
            if (w) d = std::min(d, x);
            if (e) d = std::min(d, N - 1 - x);
            // Shifts the shoreline by 0 or 1 pixel in runs of three along the bank. The frame is
            // left out of the hash, so the ragged edge stays put while the water moves.
            const int wobble = static_cast<int>(hashAt(n || s ? x / 3 : y / 3, 5, 11) % 2);
            // With wobble 0 and surge 0 the bank covers d = 0..2 and the foam d = 3..4. With surge
            // 1 the bank shrinks to d = 0..1 and the foam grows to d = 2..4: the inner edge moves
            // and the outer edge holds still.
            if (d < 3 + wobble - surge)
                t.px(x, y, d == 0 ? shade(c.bank, 0.85) : c.bank);
            else if (d < 5 + wobble)
                t.px(x, y, c.foam);
        }
    }
}

// Pairs with paintTreeTop in the cell directly above. That one centres its ellipse at y = 16,
// which is row 0 here, and both use the half width 7.6, so a change to one width has to be made in
// the other or the crown breaks at the join.
void paintTreeBottom(Tile& t, const TreeColours& c, Rgb fruit) {
    // Shadow on the ground, trunk, then the lower half of the crown (centre at y = 0).
    for (int x = 3; x < 13; ++x) {
        for (int y = 12; y < 15; ++y) t.px(x, y, shade(t.at(x, y), 0.7));
    }
    t.rect(6, 5, 4, 9, c.trunk);
    t.vline(6, 5, 13, shade(c.trunk, 1.25));
    t.vline(9, 5, 13, shade(c.trunk, 0.7));
    t.px(5, 13, c.trunk);
    t.px(10, 13, c.trunk);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < N; ++x) {
            const double u = (x + 0.5 - 8) / 7.6, v = (y + 0.5) / 8.0;
            if (u * u + v * v > 1.0) continue;
            Rgb k = c.leaves;
            if (u + v > 0.7) k = shade(c.leaves, 0.7);
            if (hashAt(x, y, 21) % 9 == 0) k = shade(c.leaves, 1.2);
            t.px(x, y, k);
        }
    }
    for (int x = 1; x < 15; ++x) {
        const double u = (x + 0.5 - 8) / 7.6;
        // The same ellipse solved for y gives the lower rim: 4 at x = 1, 7 at x = 5. Columns 6 to
        // 9 are skipped so that the line does not cut across the trunk.
        const int y = static_cast<int>(8.0 * std::sqrt(std::max(0.0, 1 - u * u)));
        if (y < N && (x < 6 || x > 9)) t.px(x, y, art::kOutline);
    }
    // Zero means no fruit, so pure black cannot be used as a fruit colour.
    if (fruit) {
        const int fx[] = {3, 11, 7, 12};
        const int fy[] = {2, 3, 5, 0};
        for (int k = 0; k < 4; ++k) {
            t.rect(fx[k], fy[k], 2, 2, fruit);
            t.px(fx[k], fy[k], shade(fruit, 1.4));
        }
    }
}

void paintTreeTop(Tile& t, const TreeColours& c, Rgb fruit) {
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // The taller radius of 14.5 makes the crown start at row 2, which leaves free rows
            // above it for the outline.
            const double u = (x + 0.5 - 8) / 7.6, v = (y + 0.5 - 16) / 14.5;
            if (u * u + v * v > 1.0) continue;
            Rgb k = c.leaves;
            if (u + v < -0.9)
                k = shade(c.leaves, 1.3);
            else if (u > 0.5)
                k = shade(c.leaves, 0.8);
            if (hashAt(x, y, 23) % 9 == 0) k = shade(c.leaves, 1.18);
            // Clumps of leaves: darker arcs.
            if ((x + y * 2) % 7 == 0 && v > -0.8) k = shade(c.leaves, 0.82);
            t.px(x, y, k);
        }
    }
    t.outline();
    if (fruit) {
        const int fx[] = {4, 10, 7};
        const int fy[] = {8, 6, 12};
        for (int k = 0; k < 3; ++k) {
            t.rect(fx[k], fy[k], 2, 2, fruit);
            t.px(fx[k], fy[k], shade(fruit, 1.4));
        }
    }
}

void paintPineBottom(Tile& t, const TreeColours& c) {
    for (int x = 4; x < 12; ++x) t.px(x, 14, shade(t.at(x, 14), 0.7));
    t.rect(7, 8, 2, 6, c.trunk);
    for (int y = 0; y < 9; ++y) {
        // Integer division widens the skirt by one pixel a side every two rows: half is 4 at y = 0
        // and 8 at y = 8, where it fills the full 16 columns.
        const int half = 4 + y * 4 / 8;
        for (int x = 8 - half; x < 8 + half; ++x) {
            t.px(x, y, x < 8 ? c.leaves : shade(c.leaves, 0.75));
        }
        if (y == 8) {
            t.hline(8 - half, 8 + half - 1, y, shade(c.leaves, 0.6));
        }
    }
    t.px(3, 8, art::kOutline);
    t.px(12, 8, art::kOutline);
}

void paintPineTop(Tile& t, const TreeColours& c) {
    for (int y = 1; y < N; ++y) {
        // Two tiers of branches widening downwards.
        const int tier = y < 8 ? y : y - 6;
        // Half grows from 1 at y = 1 to 4 at y = 7, drops back to 2 at y = 8 where the second tier
        // starts, and reaches 6 at y = 15. paintPineBottom goes on with 4, which reads as a third
        // tier.
        const int half = 1 + tier * 5 / 9;
        for (int x = 8 - half; x < 8 + half; ++x) {
            Rgb k = x < 8 ? c.leaves : shade(c.leaves, 0.75);
            if (x == 8 - half) k = shade(c.leaves, 1.2);
            t.px(x, y, k);
        }
    }
    t.outline();
}

void paintCanopy(Tile& t, Rgb leaves, int side) {
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // A period of 8 fits twice into the cell, so the clumps continue across neighbouring
            // canopy tiles.
            const double clump = std::sin(x * 2 * kPi / 8) * std::sin(y * 2 * kPi / 8);
            Rgb k =
                clump > 0.3 ? shade(leaves, 1.15) : (clump < -0.5 ? shade(leaves, 0.8) : leaves);
            if (hashAt(x, y, 31) % 11 == 0) k = shade(leaves, 1.3);
            t.px(x, y, k);
        }
    }
    if (side == tiles::kOpen) return;
    const bool n = side == tiles::kN || side == tiles::kNE || side == tiles::kNW;
    const bool s = side == tiles::kS || side == tiles::kSE || side == tiles::kSW;
    const bool e = side == tiles::kE || side == tiles::kNE || side == tiles::kSE;
    const bool w = side == tiles::kW || side == tiles::kNW || side == tiles::kSW;
    // The rim: a scalloped edge of round leaf clumps, cleared outside.
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            auto outside = [&](int d, int along) {
                // The cut depth 6 - bump runs between 3.5 and 1.5: at along = 0 rows d = 0..3 are
                // cleared, at along = 3 just d = 0..1. That makes one scallop every 6 pixels.
                const double bump = 2.5 + 2.0 * std::fabs(std::sin(along * kPi / 6));
                return d < 6 - bump;
            };
            if ((n && outside(y, x)) || (s && outside(N - 1 - y, x)) || (w && outside(x, y)) ||
                (e && outside(N - 1 - x, y))) {
                t.px(x, y, 0);
            }
        }
    }
    // Has to follow the clearing, since the line belongs on the cut edge. Open canopy has returned
    // by now and gets no outline.
    t.outline();
}

void paintChest(Tile& t, bool open) {
    const Rgb wood = rgb(168, 98, 44), band = rgb(224, 184, 72);
    t.shadow(2, 13, 13, 2);
    t.stamp([&](Tile& s) {
        if (open) {
            s.rect(2, 3, 12, 4, shade(wood, 0.8)); // the lid thrown back
            s.rect(3, 7, 10, 3, rgb(60, 36, 22));  // the empty inside
            // The body takes rows 9 to 13 in both states, so a chest does not shift when it opens.
            // It also covers the lowest row of the dark inside.
            s.rect(2, 9, 12, 5, wood);
        } else {
            s.rect(2, 5, 12, 4, shade(wood, 1.15));
            s.hline(2, 13, 5, shade(wood, 1.35));
            s.rect(2, 9, 12, 5, wood);
        }
        s.vline(4, open ? 9 : 5, 13, band);
        s.vline(11, open ? 9 : 5, 13, band);
        // Drawn after the bands so the seam crosses them; the clasp comes later still and covers
        // the seam.
        s.hline(2, 13, 9, shade(wood, 0.6));
        if (!open) s.rect(7, 8, 2, 3, band);
    });
}

void paintBoulder(Tile& t, Rgb stone) {
    for (int x = 2; x < 15; ++x) t.px(x, 14, shade(t.at(x, 14), 0.6));
    for (int y = 2; y < 15; ++y) {
        for (int x = 1; x < 15; ++x) {
            const double u = (x + 0.5 - 8) / 6.8, v = (y + 0.5 - 8.8) / 6.0;
            const double d = u * u + v * v;
            if (d > 1.0) continue;
            Rgb k = stone;
            if (u + v > 0.5) k = shade(stone, 0.7);
            if (u + v < -0.7 && d < 0.7) k = shade(stone, 1.3);
            // Darkens k rather than stone, so a speck keeps the lit or shaded tone of its side.
            if (hashAt(x, y, 41) % 7 == 0) k = shade(k, 0.88);
            t.px(x, y, k);
        }
    }
    t.hline(5, 8, 9, shade(stone, 0.6)); // a crack
    t.px(9, 10, shade(stone, 0.6));
    for (int y = 1; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double u = (x + 0.5 - 8) / 7.6, v = (y + 0.5 - 8.8) / 6.8;
            // The inner ellipse repeats the radii of the fill above, and the outline takes the
            // ring between it and one 0.8 larger. Change both pairs together, or a gap opens
            // between stone and outline.
            const double iu = (x + 0.5 - 8) / 6.8, iv = (y + 0.5 - 8.8) / 6.0;
            if (u * u + v * v <= 1.0 && iu * iu + iv * iv > 1.0) t.px(x, y, art::kOutline);
        }
    }
}

void paintLadder(Tile& t, Rgb wood) {
    // Rails run the full 16 rows so that stacked ladder cells join; rungs start at rows 2, 7 and
    // 12.
    t.vline(3, 0, 15, wood);
    t.vline(12, 0, 15, wood);
    t.vline(2, 0, 15, shade(wood, 0.55));
    t.vline(13, 0, 15, shade(wood, 0.55));
    for (int y = 2; y < N; y += 5) {
        t.hline(4, 11, y, shade(wood, 1.2));
        t.hline(4, 11, y + 1, shade(wood, 0.7));
    }
}

void paintSign(Tile& t) {
    const Rgb wood = rgb(170, 120, 70);
    t.shadow(5, 14, 7, 2);
    t.stamp([&](Tile& s) {
        s.rect(7, 8, 2, 7, shade(wood, 0.7));
        s.rect(2, 2, 12, 7, wood);
        s.hline(2, 13, 2, shade(wood, 1.3));
        s.hline(2, 13, 8, shade(wood, 0.6));
        s.hline(4, 11, 4, shade(wood, 0.5));
        s.hline(4, 9, 6, shade(wood, 0.5));
    });
}

void paintIce(Tile& t) {
    t.fill(rgb(178, 224, 240));
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // Gives streaks where x + y is 0, 11 or 22, and crossing ones where x - y is -3 or 10.
            if ((x + y) % 11 == 0 || (x - y + 16) % 13 == 0) t.px(x, y, rgb(220, 244, 252));
        }
    }
    t.hline(3, 6, 4, 0xFFFFFF);
    t.hline(9, 11, 11, 0xFFFFFF);
    t.px(12, 3, rgb(140, 196, 220));
    t.px(4, 12, rgb(140, 196, 220));
}

void paintPlanks(Tile& t, Rgb wood, bool across) {
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // a counts across the boards and b along them, so one set of rules serves both
            // directions. Boards are 4 pixels wide with a lit first line and a dark last one.
            const int a = across ? y : x, b = across ? x : y;
            Rgb k = (a / 4) % 2 ? wood : shade(wood, 0.92);
            if (a % 4 == 3) k = shade(wood, 0.6);
            if (a % 4 == 0) k = shade(wood, 1.15);
            // Staggers the nails from board to board: boards 0 to 3 have them at b = 3, 8, 13 and
            // 2.
            if (b == ((a / 4) * 5 + 3) % N && a % 4 == 1) k = shade(wood, 0.55); // a nail
            t.px(x, y, k);
        }
    }
    t.grain(0.08, 77);
}

void paintBush(Tile& t, Rgb leaves, Rgb berries) {
    for (int x = 2; x < 15; ++x) t.px(x, 14, shade(t.at(x, 14), 0.65));
    for (int y = 3; y < 15; ++y) {
        for (int x = 1; x < 15; ++x) {
            const double u = (x + 0.5 - 8) / 6.8, v = (y + 0.5 - 9) / 5.6;
            const double d = u * u + v * v;
            if (d > 1.0) continue;
            Rgb k = leaves;
            if (u + v > 0.5) k = shade(leaves, 0.72);
            if (u + v < -0.6) k = shade(leaves, 1.25);
            if (hashAt(x, y, 51) % 6 == 0) k = shade(k, 0.85);
            t.px(x, y, k);
        }
    }
    // As with fruit, zero leaves the berries out. Each berry has a shaded pixel to its right and a
    // bright one above.
    if (berries) {
        const int bx[] = {4, 8, 11, 6, 10};
        const int by[] = {7, 5, 8, 11, 11};
        for (int k = 0; k < 5; ++k) {
            t.px(bx[k], by[k], berries);
            t.px(bx[k] + 1, by[k], shade(berries, 0.7));
            t.px(bx[k], by[k] - 1, shade(berries, 1.5));
        }
    }
    for (int y = 2; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const double u = (x + 0.5 - 8) / 7.6, v = (y + 0.5 - 9) / 6.4;
            // Same ring as in paintBoulder: iu and iv must match the radii and centre of the leaf
            // fill.
            const double iu = (x + 0.5 - 8) / 6.8, iv = (y + 0.5 - 9) / 5.6;
            if (u * u + v * v <= 1.0 && iu * iu + iv * iv > 1.0) t.px(x, y, art::kOutline);
        }
    }
}

} // namespace field_art
