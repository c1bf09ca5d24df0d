// Painters for the enemies that are neither animals nor people: the snowman, the ESP ghost,
// the factory machines (cleaner robot, drone, guard robot), the stone soldier, the keeper of
// the ruins, the tower's warden and the night lark itself.
#include "enemy_art.h"

#include <cmath>

namespace art {
namespace {

constexpr double kPi = 3.14159265358979;

void snowman(Pen& p, int) {
    const Rgb snow = 0xECF4FC;
    // The arms come before the body, which covers their inner ends.
    p.line(10, 40, 2, 28, 2, 0x7A5030); // twig arms
    p.line(46, 40, 54, 30, 2, 0x7A5030);
    p.line(5, 32, 2, 34, 1.5, 0x7A5030);
    p.ball(28, 55, 20, 16, snow);
    p.ball(28, 30, 14, 12, snow);
    // The scarf spans y 38 to 42 and hides the join, where the head's lower edge at 42 overlaps
    // the body's top at 39.
    p.rect(14, 38, 28, 4, 0xD83A3A); // scarf
    p.line(36, 40, 40, 50, 4, 0xD83A3A);
    p.box(17, 17, 22, 3.5, 0x2A2A3A); // bucket hat
    p.box(20, 8, 16, 9.5, 0x3A3A50);
    p.glowEye(23, 27, 2, 0x3A8AE0);
    p.glowEye(33, 27, 2, 0x3A8AE0);
    p.tri({28, 30}, {28, 33}, {36, 32}, 0xF08A30);
    // The inner two dots sit one unit lower than the outer two, which bends the mouth into a
    // smile.
    for (auto m : {Pt{22, 33.5}, Pt{25, 34.5}, Pt{31, 34.5}, Pt{34, 33.5}})
        p.dot(m.x, m.y, kOutline);
    for (double y : {50.0, 57.0, 64.0}) p.ellipse(28, y, 1.5, 1.5, 0x3A3A50);
}

void ghost(Pen& p, int pose) {
    // A pose other than 0 changes the colours, opens the mouth wider and turns the ring of sparks;
    // the outline stays the same.
    const Rgb body = pose ? 0xE8B8F8 : 0xC8E8FC;
    p.poly(
        {{8, 36}, {10, 64}, {16, 58}, {22, 68}, {28, 60}, {34, 70}, {40, 60}, {46, 66}, {48, 36}},
        body);
    // The rounded head reaches down to y 52 and so hides the straight upper edge of the ragged
    // sheet at 36.
    p.ellipse(28, 30, 20, 22, body);
    p.ellipse(19, 17, 5, 4, shade(body, 1.4));
    p.poly({{10, 36}, {1.5, 44}, {4, 48}, {12, 44}}, body);
    p.poly({{46, 36}, {54.5, 30}, {53.5, 38}, {46, 44}}, body);
    const Rgb eyes = pose ? 0x8A20C0 : 0x2050C0;
    p.ellipse(21, 28, 3.5, 5, eyes);
    p.ellipse(35, 28, 3.5, 5, eyes);
    p.dot(20, 25, 0xFFFFFF);
    p.dot(34, 25, 0xFFFFFF);
    p.ellipse(28, 40, 4, pose ? 5 : 3, eyes);
    for (int k = 0; k < 3; ++k) { // little psychic sparks around it
        // The sparks stand 120 degrees apart, and each step of pose turns them by 0.6 radians,
        // about 34 degrees. With radii 25 and 28 around (28, 36) they stay inside the 56 x 72
        // tile.
        const double a = pose * 0.6 + k * 2 * kPi / 3;
        p.ball(28 + 25 * std::cos(a), 36 + 28 * std::sin(a), 2, 2, pose ? 0xFF80E0 : 0x80F0FF);
    }
}

void cleaner(Pen& p, int) {
    p.ellipse(28, 42, 24, 5, 0x505860); // brushes
    // Eleven bristles, from x 8 to 48, each leaning one unit to the left.
    for (double x = 8; x < 50; x += 4) p.line(x, 42, x - 1, 47, 1, 0xD8C060);
    // The body follows the brushes and covers the upper part of their ellipse.
    p.ball(28, 32, 22, 11, 0xE8A030);
    p.rect(8, 30, 40, 3, 0x303840);
    p.ball(28, 18, 12, 8, 0xD0D8E0); // dome
    p.rect(18, 14, 20, 6, 0x202838);
    p.glowEye(23, 17, 2.2, 0x40FF80);
    p.glowEye(33, 17, 2.2, 0x40FF80);
    p.line(28, 10, 28, 2, 1.2, 0x808890);
    p.ball(28, 2.5, 2, 2, 0xFF4040);
    p.line(46, 30, 54, 20, 2.5, 0x808890); // a scrubbing arm
    p.ball(54, 18, 3, 3, 0x50A0F0);
}

void drone(Pen& p, int) {
    // s mirrors the rotors about x = 28. At 20 units out with a radius of 8 they span exactly 0 to
    // 56, the full tile, so they cannot grow without being cut.
    for (double s : {-1.0, 1.0}) {
        p.line(28 + s * 6, 16, 28 + s * 20, 9, 2.5, 0x505860);
        p.ellipse(28 + s * 20, 6, 8, 1.8, 0xC0E8F8);
        // The -1 centres the two-wide post on the rotor's middle; it is not mirrored because a
        // rectangle is placed by its left edge.
        p.rect(28 + s * 20 - 1, 6, 2, 4, 0x404850);
    }
    // The hull covers the inner ends of both rotor arms, so it has to come after the loop.
    p.ball(28, 19, 12, 8, 0x6A7A8A);
    p.rect(18, 18, 20, 2, 0xE8C030);
    p.ball(28, 28, 6, 5, 0x303840);
    p.glowEye(28, 28, 3, 0xFF4040);
    p.line(20, 26, 16, 36, 1.5, 0x505860);
    p.line(36, 26, 40, 36, 1.5, 0x505860);
    p.box(24, 33, 8, 5, 0x404850);
    p.line(28, 38, 28, 39.5, 1.5, 0x808890);
}

void guardbot(Pen& p, int) {
    const Rgb plate = 0x7A8AA0, dark = 0x4A5468;
    // The leg tops at y 70 go under the body, which is drawn later and reaches down to 74.
    p.box(22, 70, 20, 22, dark); // legs
    p.box(54, 70, 20, 22, dark);
    p.box(16, 88, 30, 7, plate);
    p.box(50, 88, 30, 7, plate);
    p.box(18, 32, 60, 42, plate); // body
    p.box(30, 44, 36, 20, dark);
    // Subtracting 0x002020 on odd k lowers green and blue by 0x20 without borrowing between
    // channels: 0x50E0A0 becomes 0x50C080. The last bar ends at x 63, inside the panel that ends
    // at 66.
    for (int k = 0; k < 4; ++k) p.rect(34 + k * 8, 48, 5, 12, 0x50E0A0 - (k % 2) * 0x002020);
    p.box(2, 34, 16, 40, dark); // arms: a cannon and a claw
    p.box(1.5, 70, 17, 12, 0x404850);
    p.ellipse(9.5, 82, 4, 2.5, 0x202830);
    p.box(78, 34, 16, 34, dark);
    // The middle points at y 76 cut a notch between two prongs that reach down to 84.
    p.poly({{78, 68}, {94, 68}, {94.5, 84}, {88, 76}, {84, 76}, {77, 84}}, 0x9AA8BC);
    p.box(32, 8, 32, 26, plate); // head
    p.rect(36, 16, 24, 8, 0x202838);
    p.glowEye(42, 20, 3.2, 0xFF3030);
    p.glowEye(54, 20, 3.2, 0xFF3030);
    p.line(48, 8, 48, 1, 1.5, 0x9AA8BC);
    p.ball(48, 1.8, 1.8, 1.8, 0xFFD040);
    // This stripe is drawn last to cover the seam where the head, ending at y 34, overlaps the
    // body's top at 32.
    p.rect(18, 32, 60, 3, 0xE8C030);
}

void golem(Pen& p, int) {
    const Rgb stone = 0x9A9080, moss = 0x6A9A4A;
    p.box(14, 66, 14, 20, stone);
    p.box(36, 66, 14, 20, stone);
    p.box(10, 30, 44, 38, stone);
    // The slightly darker shade sets the arms off from the body, which they overlap.
    p.ball(8, 44, 6.5, 17, shade(stone, 0.9));
    p.ball(56, 44, 6.5, 17, shade(stone, 0.9));
    p.box(2, 58, 11, 12, stone);
    p.box(51, 58, 11, 12, stone);
    p.box(20, 8, 24, 24, stone);
    p.rect(22, 17, 20, 5, 0x40382E);
    p.glowEye(27, 19.5, 2, 0x60E0FF);
    p.glowEye(37, 19.5, 2, 0x60E0FF);
    // The first two lines share the point (30, 52) and form one bent crack.
    p.line(18, 40, 30, 52, 1, 0x6A6254); // cracks
    p.line(30, 52, 28, 62, 1, 0x6A6254);
    p.line(40, 34, 46, 44, 1, 0x6A6254);
    p.ellipse(32, 8, 10, 2.5, moss);
    p.ellipse(12, 31, 5, 2, moss);
    // The socket follows the cracks and covers that bend, so the crack seems to run into the core.
    // The glow must come after the socket to be seen.
    p.ellipse(32, 48, 6, 6, 0x5A5244);
    p.glowEye(32, 48, 3, 0x60E0FF);
}

void keeper(Pen& p, int pose) {
    const Rgb stone = 0xC8B078, trim = 0x3AA8A0;
    // The pose changes this glow alone, which the core and both eyes share.
    const Rgb glow = pose ? 0xFF6040 : 0x60F0E0;
    p.poly({{32, 14}, {58, 34}, {50, 78}, {14, 78}, {6, 34}}, 0x8A7A52);
    // The lighter slab lies inside the darker one, which is left showing as a border.
    p.poly({{32, 20}, {50, 34}, {44, 72}, {20, 72}, {14, 34}}, stone);
    p.line(14, 34, 50, 34, 2, trim);
    p.line(20, 72, 44, 72, 2, trim);
    p.ball(32, 50, 7, 7, 0x2A2A38);
    p.glowEye(32, 50, 4.5, glow);
    // At 26 units from the middle with a radius of 4.5, the hands reach x 1.5 and 62.5 in a tile
    // 64 wide.
    for (double s : {-1.0, 1.0}) { // floating hands
        p.ball(32 + s * 26, 52, 4.5, 6, stone);
        p.line(32 + s * 26, 46, 32 + s * 26, 58, 1, trim);
    }
    // The mask follows the slabs and covers their upper points.
    p.box(20, 2, 24, 20, stone); // mask
    p.tri({20, 2}, {32, -3}, {44, 2}, trim);
    p.rect(22, 10, 8, 3, 0x202028);
    p.rect(34, 10, 8, 3, 0x202028);
    // Each eye sits in the exact middle of its slot: 22 + 4 across and 10 + 1.5 down.
    p.glowEye(26, 11.5, 1.6, glow);
    p.glowEye(38, 11.5, 1.6, glow);
    p.line(26, 18, 38, 18, 1.2, 0x6A5A38);
}

void warden(Pen& p, int pose) {
    // The pose recolours the armour and the glow, while trim, wings and spear keep their colours.
    const Rgb armour = pose ? 0x5A2A3A : 0x2E3458, edge = 0xC8A850;
    const Rgb glow = pose ? 0xFF5050 : 0xFFD040;
    for (double s : {-1.0, 1.0}) { // wings of the tower's guardian
        // The wing reaches 61 units from the middle line at 64, to x 3 and 125, and the
        // alternating lower points give it a jagged edge.
        p.poly({{64 + s * 20, 30},
                {64 + s * 61, 4},
                {64 + s * 60, 40},
                {64 + s * 52, 36},
                {64 + s * 50, 60},
                {64 + s * 40, 50},
                {64 + s * 30, 64}},
               0x4A4068);
        p.line(64 + s * 22, 32, 64 + s * 60, 6, 1.5, 0x8A80B0);
    }
    p.box(44, 76, 14, 32, armour);
    p.box(70, 76, 14, 32, armour);
    p.box(40, 104, 20, 7, edge);
    p.box(68, 104, 20, 7, edge);
    p.poly({{38, 34}, {90, 34}, {86, 80}, {42, 80}}, armour);
    p.line(64, 36, 64, 78, 2, edge);
    p.ball(64, 56, 7, 7, 0x202030);
    p.glowEye(64, 56, 4.5, glow);
    p.ball(34, 40, 10, 9, armour);
    p.ball(94, 40, 10, 9, armour);
    p.line(30, 46, 24, 78, 7, armour);
    p.line(98, 46, 106, 74, 7, armour);
    // The order of arm, shaft and hand matters: the hand at (106, 76) is drawn over the shaft, so
    // it seems to close around it.
    p.line(106, 108, 108, 14, 3, 0x9098B0); // a great spear
    p.tri({102, 16}, {108, 0.5}, {114, 16}, 0xE0E8F8);
    p.ball(106, 76, 5, 5, 0xB0A080);
    p.ball(24, 80, 5, 5, 0xB0A080);
    p.box(50, 10, 28, 26, armour);
    p.tri({50, 12}, {44, 0.5}, {56, 10}, edge);
    p.tri({78, 12}, {84, 0.5}, {72, 10}, edge);
    // The dark slit has to be in place before the eyes that shine out of it.
    p.rect(54, 20, 20, 6, 0x101018);
    p.glowEye(59, 23, 2.4, glow);
    p.glowEye(69, 23, 2.4, glow);
}

void nightlark(Pen& p, int pose) {
    // The memory-eating lark: a night-blue bird of prey spread over the whole tile, with stars
    // in its feathers. Poses: wings up, wings level, and a wounded, redder look.
    const Rgb body = pose == 2 ? 0x3A1E48 : 0x1E2258;
    const Rgb wing = pose == 2 ? 0x5A2A60 : 0x2E3A7A;
    const Rgb star = 0xF8E8A0, glow = pose == 2 ? 0xFF4060 : 0xFFE060;
    // A negative lift raises the wings, since y grows downwards. Just pose 0 lifts them; the
    // wounded look shares the level wings and differs in colour.
    const double lift = pose == 0 ? -7 : 0;
    for (double s : {-1.0, 1.0}) {
        // Each point takes its own share of the lift. In pose 0 the tip goes from y 10 to 1.6,
        // while the shoulder and the lower inner points stay put, so the wing bends upwards from
        // the body.
        p.poly({{80 + s * 12, 52},
                {80 + s * 50, 20 + lift},
                {80 + s * 77, 10 + lift * 1.2},
                {80 + s * 72, 40 + lift},
                {80 + s * 66, 36 + lift * 0.5},
                {80 + s * 60, 62},
                {80 + s * 50, 56},
                {80 + s * 42, 76},
                {80 + s * 32, 68},
                {80 + s * 22, 84}},
               wing);
        // The factor 1.1 lies between those of the wing's upper points, which keeps this line near
        // the front edge in either position.
        p.line(80 + s * 14, 54, 80 + s * 73, 14 + lift * 1.1, 2, shade(wing, 1.4));
        for (int k = 0; k < 4; ++k) {
            // The stars zigzag outwards: with level wings their heights are 44, 49, 38 and 43.
            // They take 0.6 of the lift so that they follow the feathers.
            p.dot(80 + s * (30 + k * 11), 44 + lift * 0.6 - k * 3 + (k % 2) * 8, star);
        }
    }
    // The tail feathers start at y 100 to 104, above the body's lower end at 106, so the body
    // drawn next covers part of their roots.
    p.poly({{66, 100}, {80, 127}, {94, 100}}, wing); // tail
    p.poly({{58, 100}, {66, 124}, {74, 104}}, body);
    p.poly({{86, 104}, {94, 124}, {102, 100}}, body);
    p.ball(80, 74, 24, 32, body);
    p.ellipse(80, 80, 13, 20, shade(body, 1.35));
    p.ball(80, 36, 16, 15, body);
    p.tri({72, 26}, {70, 12}, {78, 24}, wing); // the lark's crest
    p.tri({80, 23}, {84, 8}, {86, 25}, wing);
    p.tri({74, 40}, {86, 40}, {80, 52}, 0xE8B040);
    p.glowEye(73, 34, 3, glow);
    p.glowEye(87, 34, 3, glow);
    // The chest star sits on the paler breast, so it must come after both body shapes.
    p.ellipse(80, 78, 4, 4, star);
    p.line(70, 104, 66, 114, 2.5, 0xC89A40);
    p.line(90, 104, 94, 114, 2.5, 0xC89A40);
}

// The sizes differ widely here, and each painter is drawn to its own: the lark's wings span x 3 to
// 157 of 160 and its tail ends at y 127 of 128.
constexpr EnemyDesign kDesigns[] = {
    {"snowman", 56, 72, snowman},       {"ghost", 56, 72, ghost},
    {"cleaner", 56, 48, cleaner},       {"drone", 56, 40, drone},
    {"guardbot", 96, 96, guardbot},     {"golem", 64, 88, golem},
    {"keeper", 64, 80, keeper},         {"warden", 128, 112, warden},
    {"nightlark", 160, 128, nightlark},
};

} // namespace

std::span<const EnemyDesign> spiritAndMachineDesigns() {
    // As the array is static, the span stays usable after the call returns.
    return kDesigns;
}

} // namespace art
