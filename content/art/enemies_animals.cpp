// Painters for the animal enemies: the stray cat and dog, the crow, the poison mushroom, the
// forest bear, the bee swarm, the vine, the ice bat, the penguin soldier, the golden scarab
// and the shadow beast.
#include "enemy_art.h"

#include <cmath>

namespace art {
namespace {

// Coordinates are absolute, with y growing downwards, and shapes are laid from back to front:
// tail, body, head, face. The pose goes unnamed because this animal has a single look, but the
// parameter must stay to fit the design table.
void cat(Pen& p, int) {
    const Rgb fur = 0xE89A48, dark = 0xB86A28;
    p.line(36, 32, 42, 24, 4, fur);
    p.line(42, 24, 43, 13, 4, fur);
    p.ball(26, 29, 14, 10, fur);
    for (double x : {24.0, 29.0, 34.0}) p.line(x, 21, x - 1, 26, 1.5, dark);
    p.ellipse(18, 37, 4, 2.5, 0xF8F0E0);
    p.ellipse(30, 37, 4, 2.5, 0xF8F0E0);
    // The ears come before the head, so the head's ball covers their lower corners and they seem
    // to grow out of it.
    p.tri({11, 12}, {13, 1}, {20, 8}, fur);
    p.tri({24, 8}, {31, 1}, {33, 12}, fur);
    p.tri({13, 9}, {14, 4}, {17, 8}, 0xF4A0A8);
    p.tri({27, 8}, {30, 4}, {31, 9}, 0xF4A0A8);
    p.ball(22, 16, 11, 9, fur);
    // The two marks meet at (22, 11), on the head's middle line; the eyes sit 4.5 to either side
    // of that same line.
    p.line(20, 8, 22, 11, 1.2, dark);
    p.line(24, 8, 22, 11, 1.2, dark);
    p.ellipse(22, 21, 5, 3, 0xF8F0E0);
    p.eye(17.5, 15, 2.6, 0x3C9A3C);
    p.eye(26.5, 15, 2.6, 0x3C9A3C);
    p.tri({20.5, 18.5}, {23.5, 18.5}, {22, 20.5}, 0xE8607A);
    p.line(22, 20.5, 20, 22, 0.8, kOutline);
    p.line(22, 20.5, 24, 22, 0.8, kOutline);
    p.line(9, 19, 15, 20, 0.7, 0x8A6A50);
    p.line(29, 20, 35, 19, 0.7, 0x8A6A50);
}

void crow(Pen& p, int) {
    const Rgb black = 0x2E2A44;
    // Tail and wing go down before the body, which then hides the places where they join it.
    p.poly({{27, 30}, {37, 37}, {29, 37}}, black);
    p.poly({{22, 18}, {39, 6}, {38, 18}, {33, 27}, {25, 30}}, 0x3E3A5C);
    p.line(26, 20, 36, 12, 1, 0x5A5680);
    p.ball(20, 25, 11, 10, black);
    // The legs start at y 34, just inside the body's lower edge at 35, so no gap shows.
    p.line(17, 34, 16, 39, 1.3, 0xD89A30);
    p.line(23, 34, 24, 39, 1.3, 0xD89A30);
    p.ball(14, 13, 7.5, 7, black);
    // The beak's base at x 7 to 8 overlaps the head, whose left edge is at 6.5, and its tip stops
    // half a unit short of the tile's edge.
    p.tri({7, 11}, {0.5, 15}, {8, 16.5}, 0xE0B040);
    p.ellipse(13, 12, 2, 2, 0xF8E060);
    p.dot(12.5, 11.5, kOutline);
    p.line(10, 8.5, 15, 10, 1, 0x5A5680);
}

void dog(Pen& p, int) {
    const Rgb fur = 0xB07A48, pale = 0xE8D0A8;
    p.line(40, 24, 46, 12, 3.5, fur);
    p.ball(28, 26, 15, 9, fur);
    // x is roughly the middle of a leg, so the box starts 2 to its left. The tops at y 29 lie well
    // inside the body, which reaches down to 35.
    for (double x : {18.0, 23.0, 33.0, 38.0}) p.box(x - 2, 29, 4.5, 9, fur);
    p.ellipse(26, 30, 8, 4, pale);
    p.ball(14, 15, 10, 9, fur);
    p.ellipse(7, 19, 6, 4.5, pale);
    p.ball(2.8, 17.5, 2.2, 1.8, kOutline);
    p.poly({{17, 6}, {24, 5}, {23, 16}, {19, 13}}, shade(fur, 0.75));
    p.eye(12, 13, 2.4, 0x402818);
    p.line(9, 9.5, 14, 11, 1.2, kOutline); // a scowl: strays do not trust you
    p.line(4, 23, 9, 22, 1, kOutline);
    // The mouth line slopes through about y 22.4 here, so a tooth whose top is at 22.5 hangs
    // directly from it.
    p.tri({6, 22.5}, {7.5, 22.5}, {6.8, 24.5}, 0xFFFFFF);
}

void mushroom(Pen& p, int) {
    const Rgb cap = 0xA040C0;
    p.box(13, 25, 14, 19, 0xF0E2C0);
    p.ellipse(14, 45, 5, 2.5, 0xE0CCA0);
    p.ellipse(26, 45, 5, 2.5, 0xE0CCA0);
    // The cap spans y 6 to 32 and is drawn after the stalk, whose top at 25 it hides.
    p.ball(20, 19, 19, 13, cap);
    p.ellipse(20, 27, 15, 3.5, 0x6A2888);
    for (auto s : {Pt{12, 14}, Pt{22, 10}, Pt{30, 17}, Pt{18, 20}}) {
        p.ellipse(s.x, s.y, 2.6, 2.2, 0xF4D8F4);
    }
    p.eye(17, 33, 2.2, 0x5A1A6A);
    p.eye(23, 33, 2.2, 0x5A1A6A);
    // The brows begin at y 30, still on the cap's lower rim, so they have to follow the cap or it
    // would cover their outer ends.
    p.line(15, 30, 18.5, 31.5, 1, kOutline);
    p.line(25, 30, 21.5, 31.5, 1, kOutline);
    p.line(17, 39, 23, 39, 1, kOutline);
}

void bear(Pen& p, int) {
    const Rgb fur = 0x7A4A2A, pale = 0xC49A6A;
    p.ball(26, 83, 11, 5, fur);
    p.ball(54, 83, 11, 5, fur);
    p.ball(40, 58, 26, 25, fur);
    p.ellipse(40, 62, 15, 17, pale);
    // side mirrors each part about x = 40, which puts the arms at 15 and 65. The ears belong in
    // this first loop because the head drawn after it must overlap them.
    for (double side : {-1.0, 1.0}) {
        const double x = 40 + side * 25;
        p.ball(x, 56, 8, 13, fur);
        // The claws fan out slightly: their tips are spaced 3.5 apart against 3 at the roots.
        for (int k = -1; k <= 1; ++k) p.line(x + k * 3, 66, x + k * 3.5, 71, 1.4, 0xF4F0E0);
        p.ball(40 + side * 15, 12, 6.5, 6.5, fur);
        p.ellipse(40 + side * 15, 12, 3, 3, pale);
    }
    p.ball(40, 26, 18, 15, fur);
    p.ellipse(40, 33, 8, 6, pale);
    p.ellipse(40, 29.5, 3.5, 2.5, kOutline);
    p.line(40, 32, 40, 35, 1, kOutline);
    p.line(36, 36, 44, 36, 1.2, kOutline);
    // The face needs a loop of its own after the head, or the head's ball would paint over it.
    for (double side : {-1.0, 1.0}) {
        p.ellipse(40 + side * 7, 22, 2.2, 2.4, kOutline);
        // The offset of -1 is not multiplied by side, so both glints sit on the left, as if lit
        // from one direction.
        p.dot(40 + side * 7 - 1, 21, 0xFFFFFF);
        p.line(40 + side * 4, 18.5, 40 + side * 10, 17, 1.3, kOutline);
    }
}

// Everything is placed relative to (cx, cy). One bee reaches about 10 units left, right and up and
// 6 down, so a new position needs that much room to the tile's edge.
void bee(Pen& p, double cx, double cy) {
    // Wings and sting come first, so the body covers their inner ends.
    p.ellipse(cx - 2, cy - 6, 3, 4, 0xD8F0FF);
    p.ellipse(cx + 3, cy - 6, 3, 4, 0xC0E0F8);
    p.tri({cx + 6, cy - 1}, {cx + 10, cy + 1}, {cx + 6, cy + 2}, kOutline);
    p.ball(cx + 1, cy + 1, 6.5, 4.5, 0xF8C830);
    p.line(cx + 1, cy - 3, cx + 1, cy + 5, 1.5, 0x302818);
    p.line(cx + 4, cy - 2.5, cx + 4, cy + 4.5, 1.5, 0x302818);
    p.ball(cx - 6, cy, 3.5, 3.5, 0x302818);
    p.ellipse(cx - 7, cy - 0.5, 1.2, 1.2, 0xFF5050);
    p.line(cx - 7, cy - 3, cx - 9, cy - 6, 0.7, 0x302818);
}

// The four bees do not overlap one another, so their order does not matter.
void bees(Pen& p, int) {
    bee(p, 40, 12);
    bee(p, 14, 20);
    bee(p, 38, 36);
    bee(p, 16, 40);
}

void vine(Pen& p, int) {
    const Rgb stalk = 0x3E8A34, leafC = 0x5CB848;
    p.ellipse(28, 60, 18, 4, 0x6A4A2A);
    // Each piece of stalk starts where the last one ended; moving one joint means changing both
    // lines that share it.
    p.line(28, 60, 24, 44, 5, stalk);
    p.line(24, 44, 30, 28, 5, stalk);
    p.line(30, 28, 28, 18, 5, stalk);
    p.line(26, 50, 10, 44, 2.5, stalk);
    p.line(10, 44, 4, 32, 2.5, stalk);
    p.line(28, 38, 46, 34, 2.5, stalk);
    p.line(46, 34, 52, 22, 2.5, stalk);
    // Each point is the middle of a thorn's base, and the thorn rises 3 units from it.
    for (auto t : {Pt{6, 40}, Pt{14, 46}, Pt{42, 35}, Pt{50, 28}}) {
        p.tri({t.x - 1.5, t.y}, {t.x + 1.5, t.y}, {t.x, t.y - 3}, 0xE8E0A0);
    }
    p.poly({{24, 48}, {12, 54}, {18, 58}}, leafC);
    p.poly({{30, 46}, {44, 50}, {38, 54}}, leafC);
    p.poly({{26, 32}, {14, 26}, {16, 34}}, leafC);
    // Six petals stand 60 degrees apart on an ellipse around (28, 14). The flower's middle follows
    // them and covers their inner ends.
    for (int k = 0; k < 6; ++k) {
        const double a = k * 3.14159 / 3;
        p.ball(28 + 8 * std::cos(a), 14 + 7 * std::sin(a), 5, 4.5, 0xF070A0);
    }
    p.ball(28, 14, 6, 5.5, 0xF8D040);
    p.ellipse(28, 16, 3.5, 2.5, 0x8A1A2A);
    p.tri({26, 14}, {27.5, 14}, {26.8, 16}, 0xFFFFFF);
    p.tri({28.5, 14}, {30, 14}, {29.2, 16}, 0xFFFFFF);
    p.ellipse(25.5, 11, 1.2, 1.2, kOutline);
    p.ellipse(30.5, 11, 1.2, 1.2, kOutline);
}

void icebat(Pen& p, int) {
    const Rgb wing = 0x9AD8F0;
    // Adding s times a distance to 24 mirrors the wing. Its outermost points fall at x 1 and 47,
    // just inside the 48-wide tile.
    for (double s : {-1.0, 1.0}) {
        p.poly({{24 + s * 4, 14},
                {24 + s * 22, 6},
                {24 + s * 23, 26},
                {24 + s * 18, 22},
                {24 + s * 14, 28},
                {24 + s * 9, 23},
                {24 + s * 5, 26}},
               wing);
        p.line(24 + s * 5, 15, 24 + s * 21, 8, 1, 0xD8F4FF);
        p.tri({24 + s * 2, 12}, {24 + s * 7, 3}, {24 + s * 7, 12}, 0x5A8AC0);
    }
    // The body follows wings and ears so that it covers their inner corners near the middle.
    p.ball(24, 19, 7, 8.5, 0x5A8AC0);
    p.glowEye(21, 16, 1.8, 0xE8F8FF);
    p.glowEye(27, 16, 1.8, 0xE8F8FF);
    p.tri({21.5, 23}, {23, 23}, {22.2, 25.5}, 0xFFFFFF);
    p.tri({25, 23}, {26.5, 23}, {25.8, 25.5}, 0xFFFFFF);
}

void penguin(Pen& p, int) {
    const Rgb navy = 0x2A3450;
    p.line(40, 18, 42, 60, 2, 0x9AC8E8); // an ice spear
    p.tri({38, 20}, {41, 10}, {43, 20}, 0xD8F4FF);
    p.ellipse(18, 61, 6, 2.5, 0xF0A030);
    p.ellipse(30, 61, 6, 2.5, 0xF0A030);
    p.ball(24, 38, 15, 22, navy);
    p.ellipse(24, 44, 10, 15, 0xF4F4F0);
    p.poly({{10, 30}, {5, 48}, {11, 46}}, navy);
    p.poly({{38, 30}, {42, 42}, {37, 44}}, navy);
    // This hand lies on the spear's shaft, which passes x 41 at this height, so it must be drawn
    // after the spear to seem to grip it.
    p.ellipse(41, 40, 3, 2.5, navy);
    p.eye(19.5, 25, 2.6);
    p.eye(28.5, 25, 2.6);
    p.tri({21, 29}, {27, 29}, {24, 33}, 0xF0A030);
    p.ball(24, 16, 12, 7, 0x5A7040); // helmet
    p.rect(11, 18, 26, 2.5, 0x4A5E34);
    p.ellipse(24, 12, 2, 1.5, 0xE8D060);
}

void scarab(Pen& p, int) {
    const Rgb gold = 0xE8B830;
    for (int k = 0; k < 3; ++k) {
        const double y = 13 + k * 6;
        // The k * 2 term turns the legs: the front pair drops by 3 at the outer end, the middle
        // pair by 1, and the rear pair rises by 1.
        p.line(8, y, 2, y + 3 - k * 2, 1.5, 0x8A6418);
        p.line(32, y, 38, y + 3 - k * 2, 1.5, 0x8A6418);
    }
    p.ball(20, 19, 13, 11, gold);
    p.line(20, 10, 20, 30, 1, 0x9A7418);
    p.ball(20, 7, 6.5, 4.5, 0xC89420);
    p.line(20, 4, 20, 0.5, 1.5, 0xC89420);
    p.ellipse(14, 18, 2, 2, 0x58E0E0);
    p.ellipse(26, 18, 2, 2, 0x58E0E0);
    p.glowEye(17.5, 6.5, 1.2, 0xFF4040);
    p.glowEye(22.5, 6.5, 1.2, 0xFF4040);
}

void beast(Pen& p, int) {
    const Rgb body = 0x3A2A50, rim = 0x6A4A90;
    p.poly({{68, 30}, {79, 14}, {76, 34}}, body);
    // The legs start at y 44, inside the body drawn next, so their tops are hidden.
    for (double x : {32.0, 40.0, 58.0, 66.0}) p.line(x, 44, x - 2, 61, 5, body);
    p.ball(48, 36, 26, 15, body);
    p.poly({{22, 24}, {30, 10}, {36, 22}, {42, 8}, {48, 22}, {56, 10}, {58, 26}}, rim);
    p.tri({12, 20}, {14, 8}, {20, 18}, body);
    p.tri({22, 18}, {27, 7}, {29, 20}, body);
    p.ball(20, 28, 13, 11, body);
    // The snout follows the head to cover its edge, and the fangs follow the snout to show on it.
    p.poly({{10, 26}, {0.5, 34}, {4, 40}, {16, 38}}, body);
    p.tri({4, 35}, {6, 35}, {5, 38}, 0xFFFFFF);
    p.tri({9, 36}, {11, 36}, {10, 39}, 0xFFFFFF);
    p.glowEye(14, 25, 2.6, 0xFF3A4A);
    p.glowEye(23, 24, 2.2, 0xFF3A4A);
    for (double x : {30.0, 36.0, 56.0, 62.0}) p.dot(x - 3, 61, 0xE8E0F0);
}

// Each row holds a name, a width, a height and a painter. The painters use fixed coordinates
// chosen for that size, so size and painter must be changed together.
constexpr EnemyDesign kDesigns[] = {
    {"cat", 48, 40, cat},           {"crow", 40, 40, crow},     {"dog", 48, 40, dog},
    {"mushroom", 40, 48, mushroom}, {"bear", 80, 88, bear},     {"bees", 56, 48, bees},
    {"vine", 56, 64, vine},         {"icebat", 48, 40, icebat}, {"penguin", 48, 64, penguin},
    {"scarab", 40, 32, scarab},     {"beast", 80, 64, beast},
};

} // namespace

std::span<const EnemyDesign> animalDesigns() {
    // The table has static storage, so callers may keep the span.
    return kDesigns;
}

} // namespace art
