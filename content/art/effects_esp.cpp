// Effect painters for ESP: the unique abilities, drain and charge-up, psychic rings, fire,
// electricity, water, wind, quakes, darkness, power-ups, teleport, shields, telepathy, healing
// and the special kind.
#include "effect_designs.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Half a sine wave with its peak at 0.5. The clamp keeps inputs outside 0 .. 1 from giving
// negative strengths.
double bell(double t) {
    return std::sin(std::clamp(t, 0.0, 1.0) * kPi);
} // 0 .. 1 .. 0

void ability(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    // The shifted input starts the first frame at bell(0.1), about 0.31, instead of black; the
    // last frame still fades to about 0.
    const double a = bell(t * 0.9 + 0.1);
    l.ring(cx, cy, 22 * u, 1.5 * u, kGold, a);
    l.ring(cx, cy, 16 * u, u, kWhite, a * 0.7);
    for (int i = 0; i < 6; ++i) { // six runes wheeling round
        const double ang = i * kPi / 3 + frame * 0.35;
        l.twinkle(cx + std::cos(ang) * 22 * u, cy + std::sin(ang) * 22 * u, 4 * u, kWhite, a);
    }
    l.glow(cx, cy, 14 * u, kGold, a * 0.6);
}

// Motes spiralling in towards the middle: drain (and its heal) and charging up.
void converge(Light& l, int frame, Colour c, double turns) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    Dice dice(7);
    for (int i = 0; i < 14; ++i) {
        // The seed does not depend on the frame and both draws are made for each mote, even an
        // arrived one, so a mote keeps its angle and delay through the animation.
        const double ang0 = dice.range(0, 2 * kPi), delay = dice.range(0, 0.35);
        // A mote waits at radius 28 until its delay is over, then travels for 0.65 of the time.
        // With delay 0.1, frame 4 gives p = (0.571 - 0.1) / 0.65 = 0.72 and a radius of about 9.
        // The longest delay, 0.35, still arrives at frame 7.
        const double p = std::clamp((frame / 7.0 - delay) / 0.65, 0.0, 1.0);
        const double r = (28 - 26 * p) * u;
        const double ang = ang0 + turns * p;
        if (p < 1) l.glow(cx + std::cos(ang) * r, cy + std::sin(ang) * r, 3 * u, c, 1.2);
    }
    // The core swells as the motes arrive, from radius 4 at frame 0 to 15.2 at frame 7.
    l.glow(cx, cy, (4 + frame * 1.6) * u, c, 0.5 + frame * 0.06);
}

void drain(Light& l, int frame, double) {
    converge(l, frame, {1, 0.35, 0.5}, 2.5);
}

void charge(Light& l, int frame, double) {
    converge(l, frame, kGold, 0.8);
    // The ring closes in along with the motes, from radius 28 at frame 0 to 7 at frame 7.
    l.ring(l.cx(), l.cy(), (28 - frame * 3) * l.unit(), l.unit(), kWhite, 0.6);
}

void psy(Light& l, int frame, double t) {
    const double u = l.unit();
    for (int k = 0; k < 3; ++k) { // rings that keep coming out of the middle
        // Frame 2 has rings at 8, 18 and 28; in frame 3 the last one wraps from 32 to 2. Strength
        // falls to 0 towards radius 30, so the wrap does not show as a jump.
        const double r = std::fmod(frame * 4.0 + k * 10.0, 30.0) * u;
        l.ring(l.cx(), l.cy(), r, 2 * u, kPink, (1 - r / (30 * u)) * (1.2 - t * 0.5));
    }
    l.glow(l.cx(), l.cy(), 10 * u, kViolet, 0.8 * bell(t));
}

void flame(Light& l, double x, double y, double h, double amount) {
    // A tongue of fire: a stack of glows narrowing upwards, red outside, yellow inside.
    for (int k = 0; k < 8; ++k) {
        // s runs from 0 at the base to 1 at the tip. The orange radius shrinks from h / 2 to h /
        // 8, and the gold glows stop at 0.7 h so that the tip stays orange.
        const double s = k / 7.0;
        l.glow(x, y - s * h, h * 0.5 * (1 - s * 0.75), kOrange, amount * 0.75);
        l.glow(x, y - s * h * 0.7, h * 0.3 * (1 - s * 0.7), kGold, amount * 0.6);
    }
    l.glow(x, y - h * 0.15, h * 0.2, kWhite, amount * 0.5);
}

void fire(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    // Seeding with the frame gives each frame new random offsets, which makes the flames flicker;
    // painters with a fixed seed keep their particles steady instead.
    Dice flicker(static_cast<uint32_t>(frame) + 11);
    const double a = bell(t * 0.85 + 0.15);
    for (int i = 0; i < 5; ++i) {
        const double x = cx + (i - 2) * 9 * u + flicker.range(-2, 2) * u;
        // The middle tongue is the tallest: at t = 0.5 it is 32 units high and the outermost ones
        // 24, each give or take 4.
        const double h = (20 + 12 * bell(t) + flicker.range(-4, 4) - std::abs(i - 2) * 4) * u;
        flame(l, x, cy + 20 * u, h, a);
    }
    for (int i = 0; i < 4; ++i) {
        l.disc(cx + flicker.range(-20, 20) * u, cy + (10 - 30 * t - flicker.range(0, 10)) * u,
               0.9 * u, kGold, a);
    }
}

void spark(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    Dice dice(static_cast<uint32_t>(frame) * 31 + 5);
    const double a = bell(t * 0.9 + 0.1);
    for (int i = 0; i < 4; ++i) {
        // Both ends lie on one circle, 1.5 to 3 radians apart, so each bolt cuts across the middle
        // region.
        const double a0 = dice.range(0, 2 * kPi), a1 = a0 + dice.range(1.5, 3.0);
        const double r = dice.range(16, 26) * u;
        // The added 0.2 keeps the bolt's width above zero when a fades to nothing.
        l.bolt(cx + std::cos(a0) * r, cy + std::sin(a0) * r, cx + std::cos(a1) * r,
               cy + std::sin(a1) * r, 0.7 * u * a + 0.2, {1, 1, 0.4}, dice, 6);
    }
    l.glow(cx, cy, 14 * u, {1, 1, 0.5}, a * 0.6);
}

void water(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    const Colour blue{0.3, 0.6, 1};
    l.ring(cx, cy + 10 * u, (6 + 22 * t) * u, 2 * u, blue, 1 - t);
    Dice dice(3);
    for (int i = 0; i < 12; ++i) { // droplets thrown up and falling back
        const double vx = dice.range(-1, 1) * 30, vy = dice.range(-55, -30);
        const double s = frame / 7.0;
        // y grows downwards, so a negative vy throws the droplet up and 60 s² pulls it back. With
        // vy = -55 it peaks about 12.6 units up at s = 0.46 and is back at its starting level at s
        // = 0.92.
        const double x = cx + vx * s * u, y = cy + 10 * u + (vy * s + 60 * s * s) * u;
        l.disc(x, y, 1.6 * u, {0.6, 0.85, 1}, 1 - s * 0.6);
    }
    l.glow(cx, cy + 6 * u, 12 * u, blue, 0.8 * (1 - t));
}

void wind(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    const Colour pale{0.6, 1, 0.75};
    for (int k = 0; k < 3; ++k) { // curling gusts
        // The gusts start a third of a turn apart, and the frame turns all three together.
        const double a0 = frame * 0.7 + k * 2 * kPi / 3;
        const double r = (10 + k * 7) * u;
        l.arc(cx, cy, r, 1.6 * u, a0, a0 + 2.2, pale, bell(t * 0.9 + 0.1));
    }
    for (int i = 0; i < 5; ++i) {
        const double y = cy + (i - 2) * 9 * u;
        // Streaks are placed from the left edge, not the centre. The 23 per row staggers them and
        // the remainder brings them round again: row 1 at frame 5 gives 83, wrapped to 3, less 8 =
        // -5.
        const double x = std::fmod(frame * 12.0 + i * 23.0, 80.0) * u - 8 * u;
        l.stroke(x, y, x + 10 * u, y, 0.8 * u, kWhite, 0.6);
    }
}

void quake(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    const Colour earth{0.85, 0.65, 0.4};
    const double ground = cy + 22 * u;
    const double jolt = (frame % 2 ? 2 : -2) * u;
    // One end gets +jolt and the other -jolt, and the sign flips each frame, so the ground line
    // rocks like a seesaw.
    l.stroke(0, ground + jolt, l.width(), ground - jolt, 1.5 * u, earth, bell(t));
    Dice dice(9);
    for (int i = 0; i < 8; ++i) { // rocks bursting up
        const double x = cx + dice.range(-26, 26) * u, v = dice.range(45, 70);
        const double s = frame / 7.0;
        // A rock with v = 45 is back at ground level at s = 0.75; one with v = 70 is still 10
        // units up at s = 1.
        const double y = ground - (v * s - 60 * s * s) * u;
        if (y <= ground) l.disc(x, y, dice.range(1.5, 3) * u, earth, 1.0);
    }
    l.glow(cx, ground, 26 * u, earth, 0.5 * bell(t));
}

void dark(Light& l, int frame, double t) {
    // The battle only adds light, so darkness is a violet whirl round a hollow core.
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    const Colour deep{0.45, 0.15, 0.7};
    const double a = bell(t * 0.9 + 0.1);
    for (int k = 0; k < 4; ++k) {
        const double a0 = -frame * 0.6 + k * kPi / 2;
        for (int s = 0; s < 10; ++s) {
            // Each step along an arm goes 2.6 units out and 0.25 radians round, which bends the
            // arm into a spiral. The first step is at radius 6, leaving the core empty.
            const double r = (6 + s * 2.6) * u, ang = a0 + s * 0.25;
            l.glow(cx + std::cos(ang) * r, cy + std::sin(ang) * r, 3 * u, deep, a * 0.7);
        }
    }
    l.ring(cx, cy, 6 * u, 2 * u, kViolet, a);
}

void power(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    const double a = bell(t * 0.9 + 0.1);
    l.glow(cx, cy + 6 * u, 24 * u, kRed, 0.5 * a);
    for (int i = 0; i < 3; ++i) { // arrows rising
        const double x = cx + (i - 1) * 14 * u;
        // fmod keeps the sign of a negative value, so the left arrow climbs on without wrapping,
        // from 16 units below the middle at frame 0 to 26 above at frame 7. The right one starts
        // at 48, wrapped to 8.
        const double y = cy + std::fmod(30.0 - frame * 6.0 + i * 9, 40.0) * u - 14 * u;
        l.stroke(x, y, x, y + 12 * u, 1.5 * u, kOrange, a);
        l.stroke(x, y, x - 5 * u, y + 5 * u, 1.5 * u, kGold, a);
        l.stroke(x, y, x + 5 * u, y + 5 * u, 1.5 * u, kGold, a);
    }
}

void teleport(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx();
    // The beam widens from 4 to 14 units over frames 0 to 5, then narrows to 9.5 and 5.
    const double w = (frame < 5 ? 4 + frame * 2 : 14 - (frame - 5) * 4.5) * u;
    l.stroke(cx, 0, cx, l.height(), w, kCyan, 0.5);
    l.stroke(cx, 0, cx, l.height(), w * 0.4, kWhite, 0.9);
    Dice dice(13);
    for (int i = 0; i < 8; ++i) {
        const double x = cx + dice.range(-14, 14) * u;
        // Adding 64 keeps the value from going negative through frame 8, since fmod would keep the
        // minus sign. A draw of 10 at frame 3 gives 50.
        const double y = std::fmod(dice.range(0, 64) - frame * 8 + 64, 64.0) * u;
        l.twinkle(x, y, 3 * u, kWhite, bell(t));
    }
}

void shield(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    const double a = bell(t * 0.8 + 0.2);
    // The radius is 8, 16 and then 24 units over the first three frames, and stays there.
    const double r = std::min(1.0, (frame + 1) / 3.0) * 24 * u;
    double px = 0, py = 0;
    // Six sides need seven corners: i = 0 only sets the starting point and i = 6 returns to it.
    // The π / 6 offset puts corners straight above and below the centre.
    for (int i = 0; i <= 6; ++i) { // a hexagonal barrier
        const double ang = i * kPi / 3 + kPi / 6;
        const double x = cx + std::cos(ang) * r, y = cy + std::sin(ang) * r;
        if (i > 0) l.stroke(px, py, x, y, 1.5 * u, kCyan, a);
        px = x, py = y;
    }
    l.glow(cx, cy, r, kCyan, 0.35 * a);
    l.twinkle(cx - r * 0.4, cy - r * 0.45, 4 * u, kWhite, a);
}

void mind(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    for (int k = 0; k < 3; ++k) { // waves travelling from both sides towards the head
        // The waves shrink by 4 units a frame and start again from outside: at frame 2 the
        // remainders are 22, 2 and 12. The added 4 keeps the smallest arc off the centre.
        const double r = std::fmod(30.0 - frame * 4.0 + k * 10.0, 30.0) * u + 4 * u;
        l.arc(cx, cy, r, 1.3 * u, -0.7, 0.7, kPink, bell(t));
        l.arc(cx, cy, r, 1.3 * u, kPi - 0.7, kPi + 0.7, kPink, bell(t));
    }
    l.glow(cx, cy, 8 * u, kPink, 0.6);
}

void heal(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    Dice dice(21);
    l.glow(cx, cy + 4 * u, 22 * u, kGreen, 0.45 * bell(t));
    for (int i = 0; i < 7; ++i) { // little crosses rising
        const double x = cx + dice.range(-20, 20) * u;
        // A cross climbs 6 units a frame from 20 below the middle to 20 above, then starts again
        // at the bottom. A draw of 30 at frame 2 gives 42, wrapped to 2, so 18 below.
        const double y = cy + (20 - std::fmod(frame * 6 + dice.range(0, 30), 40.0)) * u;
        const double s = dice.range(2, 4) * u;
        l.stroke(x - s, y, x + s, y, 0.9 * u, kGreen, 0.9);
        l.stroke(x, y - s, x, y + s, 0.9 * u, kGreen, 0.9);
        l.glow(x, y, s, kWhite, 0.6);
    }
}

void special(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    const Colour colours[] = {kPink, kGold, kCyan, kGreen, kViolet};
    // There is no bell here: the burst opens at full strength and ends at 0.3.
    const double a = 1 - t * 0.7;
    for (int i = 0; i < 10; ++i) { // a many-coloured starburst
        const double ang = i * kPi / 5 + frame * 0.15;
        const double r = (6 + 3.5 * frame) * u;
        // Ten points share five colours, so points i and i + 5, half a turn apart, have the same
        // one.
        l.twinkle(cx + std::cos(ang) * r, cy + std::sin(ang) * r, 4 * u, colours[i % 5], a);
    }
    l.glow(cx, cy, 12 * u, kWhite, a * 0.8);
}

// Keys have to be lower case, because findPainter compares them with the lowered stem from
// pictureStem.
constexpr EffectDesign kDesigns[] = {
    {"ability", ability}, {"drain", drain}, {"charge", charge}, {"psy", psy},
    {"fire", fire},       {"spark", spark}, {"water", water},   {"wind", wind},
    {"quake", quake},     {"dark", dark},   {"power", power},   {"teleport", teleport},
    {"shield", shield},   {"mind", mind},   {"heal", heal},     {"special", special},
};

} // namespace

// The table has static storage, so the span stays valid after the return.
std::span<const EffectDesign> espEffects() {
    return kDesigns;
}

} // namespace art
