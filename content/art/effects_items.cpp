// Effect painters for battle items: explosions, lightning, ice, smoke, scanners, poison,
// boomerangs, falling stars, the sparkle of a drain's heal and the full-screen flash.
#include "effect_designs.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// The clamp holds the result at about 0 outside 0 .. 1, where the sine would turn negative.
double bell(double t) {
    return std::sin(std::clamp(t, 0.0, 1.0) * kPi);
}

void explosion(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    Dice dice(17);
    // The blast reaches full size at frame 3, in steps of a quarter.
    const double grow = std::min(1.0, (frame + 1) / 4.0);
    for (int i = 0; i < 9; ++i) { // billows of fire, cooling as they spread
        const double ang = dice.range(0, 2 * kPi), dist = dice.range(4, 22) * grow;
        // The factor 1.4 stretches the cloud sideways into an ellipse.
        const double x = cx + std::cos(ang) * dist * u * 1.4, y = cy + std::sin(ang) * dist * u;
        const Colour c = t < 0.5 ? kOrange : Colour{0.75, 0.35, 0.2};
        l.glow(x, y, dice.range(10, 16) * u * grow, c, 1.1 - t);
    }
    if (frame < 4) l.glow(cx, cy, (10 + 6 * frame) * u, kGold, 1.2 - frame * 0.2);
    if (frame < 2) l.disc(cx, cy, (5 + 4 * frame) * u, kWhite);
    l.ring(cx, cy, (10 + 26 * t) * u, 1.5 * u, kGold, 0.7 * (1 - t));
}

void lightning(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    Dice dice(static_cast<uint32_t>(frame / 2) * 7 + 1); // each strike shows for two frames
    const double a = bell(t * 0.9 + 0.1);
    // Frames 3, 7 and so on have no main bolt. Frames 2 and 3 share a seed, but their strike shows
    // in frame 2 only, leaving a beat before the next one.
    if (frame % 4 != 3)
        l.bolt(cx + dice.range(-8, 8) * u, 0, cx, cy + 6 * u, 1.1 * u, kGold, dice, 8);
    l.glow(cx, cy + 6 * u, 16 * u, {1, 1, 0.6}, a);
    if (frame % 2 == 0)
        l.bolt(cx, cy + 6 * u, cx + dice.range(-20, 20) * u, cy + 24 * u, 0.6 * u, kGold, dice, 4);
}

void shard(Light& l, double x, double y, double len, double ang, double amount) {
    const double dx = std::cos(ang) * len, dy = std::sin(ang) * len;
    l.stroke(x, y, x + dx, y + dy, len * 0.22, kCyan, amount * 0.7);
    // The white core is thinner and stops at 0.8 of the length, so the point of the crystal stays
    // cyan.
    l.stroke(x, y, x + dx * 0.8, y + dy * 0.8, len * 0.08, kWhite, amount);
}

void ice(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    const double grow = std::min(1.0, (frame + 1) / 4.0);
    // Full strength holds until t = 0.7, then falls to 0.2 at the end: t = 0.85 gives 0.6.
    const double a = t < 0.7 ? 1.0 : 1 - (t - 0.7) / 0.3 * 0.8;
    for (int i = 0; i < 8; ++i) { // crystals growing out of the middle
        const double ang = i * kPi / 4 + (i % 2) * 0.2;
        // Odd crystals are shorter, 14 units against 22, and turned a little further, which breaks
        // the symmetry.
        shard(l, cx, cy, (i % 2 ? 14 : 22) * u * grow, ang, a);
    }
    l.glow(cx, cy, 16 * u, kPaleBlue, 0.6 * a);
    if (frame >= 4) l.twinkle(cx + 10 * u, cy - 12 * u, 5 * u, kWhite, a);
}

void smoke(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    Dice dice(29);
    const Colour grey{0.55, 0.55, 0.6};
    for (int i = 0; i < 10; ++i) { // puffs drifting apart and fading
        const double ang = i * kPi / 5 + dice.range(-0.3, 0.3), speed = dice.range(10, 30);
        const double x = cx + std::cos(ang) * speed * t * u * 1.4;
        // The extra -6 t lifts the whole cloud as it spreads.
        const double y = cy + std::sin(ang) * speed * t * u - 6 * t * u;
        // The first frame is held back to 0.54 so that the smoke thickens before it thins out to
        // about 0.14.
        l.glow(x, y, (8 + 10 * t) * u, grey, 0.9 * (1 - t * 0.85) * (frame == 0 ? 0.6 : 1));
    }
}

void scan(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    const Colour green{0.3, 1, 0.45};
    const double a = bell(t * 0.9 + 0.1);
    for (int i = -2; i <= 2; ++i) { // a grid of brackets round the target
        l.stroke(cx + i * 10 * u, cy - 24 * u, cx + i * 10 * u, cy + 24 * u, u, green, 0.45 * a);
        l.stroke(cx - 24 * u, cy + i * 10 * u, cx + 24 * u, cy + i * 10 * u, u, green, 0.45 * a);
    }
    // The line moves from 26 units above the middle at frame 0 to 26 below at frame 7.
    const double y = cy - 26 * u + 52 * u * (frame / 7.0); // the sweeping line
    l.stroke(cx - 28 * u, y, cx + 28 * u, y, 1.5 * u, green, 1.0);
    // A wide, faint stroke over the same line gives it a halo.
    l.stroke(cx - 28 * u, y, cx + 28 * u, y, 4 * u, green, 0.3);
}

void poison(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    const Colour venom{0.65, 0.3, 0.95};
    Dice dice(41);
    l.glow(cx, cy + 8 * u, 20 * u, {0.4, 0.8, 0.3}, 0.45 * bell(t));
    for (int i = 0; i < 9; ++i) { // bubbles rising and popping
        const double x = cx + dice.range(-20, 20) * u, start = dice.range(0, 1);
        // Each bubble starts at its own point of an eight-frame cycle. With start 0.5, frame 6
        // gives 1.25, wrapped to 0.25: 11 units below the middle with radius 2.25.
        const double p = std::fmod(start + frame / 8.0, 1.0);
        const double y = cy + (22 - 44 * p) * u, r = (1.5 + 3 * p) * u;
        l.ring(x, y, r, 0.9 * u, venom, bell(t * 0.9 + 0.1));
    }
}

void boomerang(Light& l, int frame, double) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    for (int k = 0; k < 3; ++k) { // the boomerang and two fading ghosts of it
        const int f = frame - k;
        // Ghosts replay earlier frames, so frame 0 has none and frame 1 has one.
        if (f < 0) continue;
        const double p = f / 7.0;
        // The added π starts the flight at the far left; p = 1 at frame 7 closes the loop there.
        const double x = cx + std::cos(p * 2 * kPi + kPi) * 22 * u;
        const double y = cy + std::sin(p * 2 * kPi + kPi) * 10 * u;
        const double spin = f * 1.3;
        // Ghost strengths are 0.35 and 0.175. The test for k == 0 also avoids dividing by zero.
        const double a = k == 0 ? 1.0 : 0.35 / k;
        const double ax = std::cos(spin) * 7 * u, ay = std::sin(spin) * 7 * u;
        const double bx = std::cos(spin + 1.9) * 7 * u, by = std::sin(spin + 1.9) * 7 * u;
        l.stroke(x, y, x + ax, y + ay, 1.8 * u, kGold, a);
        l.stroke(x, y, x + bx, y + by, 1.8 * u, kGold, a);
    }
    if (frame == 3 || frame == 4) l.twinkle(cx, cy, 8 * u, kWhite);
}

void stars(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    Dice dice(53);
    for (int i = 0; i < 6; ++i) { // stars falling in on slanted paths
        const double delay = dice.range(-1, 2.5), x0 = dice.range(-30, 10);
        // A negative delay means the star is already on its way at frame 0: -1 gives p = 0.25. It
        // lands at p = 1, level with the glow below the middle.
        const double p = (frame - delay) / 4.0;
        // Both draws are made before this skip, so a star that is not shown leaves the paths of
        // the others unchanged.
        if (p < 0 || p > 1.4) continue;
        const double x = cx + (x0 + 20 * p) * u, y = cy - 30 * u + 40 * p * u;
        // The tail's slope of 8 to 16 matches the path's 20 to 40, so it trails exactly along the
        // way the star came.
        l.stroke(x - 8 * u, y - 16 * u, x, y, u, kGold, 0.4);
        l.twinkle(x, y, 5 * u, kWhite, p > 1 ? 1.4 - p : 1);
    }
    l.glow(cx, cy + 10 * u, 18 * u, kGold, 0.5 * bell(t));
}

void sparkle(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    Dice dice(61);
    for (int i = 0; i < 9; ++i) { // soft twinkles coming and going
        const double x = cx + dice.range(-22, 22) * u, y = cy + dice.range(-22, 22) * u;
        const double phase = dice.range(0, 1);
        // b sets both size and strength, so a twinkle has faded out when its phase wraps from 1 to
        // 0.
        const double b = bell(std::fmod(phase + frame / 8.0, 1.0));
        l.twinkle(x, y, (2 + 4 * b) * u, {0.8, 1, 0.6}, b);
    }
    l.glow(cx, cy, 20 * u, {0.7, 1, 0.5}, 0.4 * bell(t));
}

void flash(Light& l, int, double) {
    // The full-screen flash: white, a touch warmer in the middle.
    for (int y = 0; y < l.height(); ++y) {
        for (int x = 0; x < l.width(); ++x) {
            // d is 0 in the middle and about 1 at the corners, so blue rises from 0.9 to 1
            // outwards. Neither frame nor t is used: each frame is the same.
            const double d = std::hypot(x - l.cx(), y - l.cy()) / std::hypot(l.cx(), l.cy());
            l.add(x, y, {1, 1, 1 - 0.1 * (1 - d)}, 1);
        }
    }
}

// The key, not the function's name, picks the painter: "bolt" draws lightning and "star" draws
// stars.
constexpr EffectDesign kDesigns[] = {
    {"explosion", explosion}, {"bolt", lightning}, {"ice", ice},
    {"smoke", smoke},         {"scan", scan},      {"poison", poison},
    {"boomerang", boomerang}, {"star", stars},     {"sparkle", sparkle},
    {"flash", flash},
};

} // namespace

// findPainter searches this list last, after the weapon and ESP lists.
std::span<const EffectDesign> itemEffects() {
    return kDesigns;
}

} // namespace art
