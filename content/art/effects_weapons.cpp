// Effect painters for weapon hits: slashes, blows, stabs, claws, whips, thrown things, beams,
// shots and punches, plus the extra hit and revenge animations of the battle.
#include "effect_designs.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// How much of the light is left late in the animation: full until `from`, gone at 1.
double fadeOut(double t, double from = 0.5) {
    // With from at 0.6 and t at 0.8, half the light is left. The max keeps a t past 1 from giving
    // a negative strength.
    return t <= from ? 1.0 : std::max(0.0, 1.0 - (t - from) / (1.0 - from));
}

// A sword stroke from (x0, y0) to (x1, y1) that shoots out in the first half and shrinks
// away from its tail in the second.
void swing(Light& l, int frame, double x0, double y0, double x1, double y1, double hw, Colour c,
           int start = 0) {
    // The start argument delays a stroke by that many frames, which lets a caller stagger several
    // swings from one frame counter.
    const int f = frame - start;
    if (f < 0) return;
    // The head reaches the far end at f = 2, before the tail leaves the start. At f = 3 the tail
    // is a fifth of the way along, and at f = 7 it has caught up.
    const double head = std::min(1.0, (f + 1) / 3.0);
    const double tail = std::clamp((f - 2) / 5.0, 0.0, 1.0);
    // With tail and head together the stroke has no length left, so a swing shows on its frames 0
    // to 6.
    if (tail >= 1) return;
    const double hx = x0 + (x1 - x0) * head, hy = y0 + (y1 - y0) * head;
    const double tx = x0 + (x1 - x0) * tail, ty = y0 + (y1 - y0) * tail;
    const double w = hw * (1 - 0.6 * tail);
    // A wide faint stroke in the effect's colour makes the halo, and a narrow full-strength white
    // one on the same path makes the blade.
    l.stroke(tx, ty, hx, hy, w * 2.2, c, 0.45);
    l.stroke(tx, ty, hx, hy, w, kWhite, 1.0);
    if (f < 4) l.twinkle(hx, hy, hw * 3, kWhite, 0.9);
}

void slash(Light& l, int frame, double) {
    const double u = l.unit();
    swing(l, frame, l.cx() + 26 * u, l.cy() - 26 * u, l.cx() - 26 * u, l.cy() + 26 * u, 2.6 * u,
          kPaleBlue);
}

void stab(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    if (frame < 3) { // the point drives in
        const double p = (frame + 1) / 3.0;
        // At frame 2 p is 1, so the tip sits exactly on the centre, where the flare starts on the
        // next frame.
        const double tipX = cx - 30 * u + 30 * u * p, tipY = cy + 20 * u - 20 * u * p;
        l.stroke(cx - 30 * u, cy + 20 * u, tipX, tipY, 1.5 * u, kPaleBlue, 0.6);
        l.stroke(tipX - 8 * u, tipY + 5.3 * u, tipX, tipY, 1.2 * u, kWhite);
        return;
    }
    // k is 0 at frame 3 and 1 at frame 7, where glow and ring have died out. A later frame would
    // make 1 - k negative.
    const double k = (frame - 3) / 4.0; // then the hit flares
    l.glow(cx, cy, (8 + 10 * k) * u, kWhite, 1.2 * (1 - k));
    l.ring(cx, cy, (4 + 18 * k) * u, 1.5 * u, kPaleBlue, 1 - k);
    for (int i = 0; i < 4; ++i) {
        const double a = -kPi / 4 + i * kPi / 2;
        l.stroke(cx, cy, cx + std::cos(a) * 20 * u * (0.4 + k),
                 cy + std::sin(a) * 20 * u * (0.4 + k), u, kWhite, fadeOut(t, 0.6));
    }
}

void claw(Light& l, int frame, double) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    for (int k = 0; k < 3; ++k) {
        const double off = (k - 1) * 11 * u;
        // Passing k as the start makes the three cuts follow one frame apart, so the last still
        // shows at frame 8.
        swing(l, frame, cx - 20 * u + off, cy - 24 * u - off * 0.3, cx + 16 * u + off,
              cy + 24 * u - off * 0.3, 2.2 * u, kRed, k);
    }
}

void whip(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    // The lash keeps its 16 segments and stretches them: a quarter of the way at frame 0, full
    // length from frame 3, when the crack begins.
    const double reach = std::min(1.0, (frame + 1) / 4.0);
    double px = cx - 28 * u, py = cy + 10 * u;
    for (int i = 1; i <= 16; ++i) {
        const double s = i / 16.0 * reach;
        const double x = cx - 28 * u + 56 * u * s;
        // Subtracting frame * 1.4 shifts the phase, so the ripple runs towards the tip.
        const double y = cy + 10 * u - 20 * u * s + 9 * u * std::sin(s * 9 - frame * 1.4);
        l.stroke(px, py, x, y, 1.3 * u, kGold, fadeOut(t, 0.55));
        // When the loop ends, px and py hold the tip, which is where the crack is drawn.
        px = x, py = y;
    }
    if (frame >= 3 && frame <= 5) { // the crack at the tip
        l.twinkle(px, py, (6 + 3 * (frame - 3)) * u, kWhite);
        l.ring(px, py, (3 + 4 * (frame - 3)) * u, u, kGold, 0.8);
    }
}

void throwHit(Light& l, int frame, double) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    if (frame < 4) { // a stone tumbling in on an arc, with a faint trail
        for (int k = 0; k <= frame; ++k) {
            // p steps through 0.25, 0.5, 0.75 and 1. The sine lifts the path by 14 u halfway and
            // is back to nothing at p = 1, so the stone lands on the centre.
            const double p = (k + 1) / 4.0;
            const double x = cx - 26 * u + 26 * u * p,
                         y = cy + 18 * u - 18 * u * p - 14 * u * std::sin(p * kPi);
            if (k == frame) {
                l.disc(x, y, 4 * u, {0.9, 0.8, 0.6});
                l.disc(x - u, y - u, 1.5 * u, kWhite);
            } else {
                l.glow(x, y, 4 * u, {0.8, 0.7, 0.5}, 0.25 * (k + 1));
            }
        }
        return;
    }
    const double k = (frame - 4) / 3.0;
    l.glow(cx, cy, (10 + 8 * k) * u, kGold, 1 - k);
    for (int i = 0; i < 6; ++i) { // fragments
        const double a = i * kPi / 3 + 0.4;
        // The k * k term makes the fragments sink faster as they fly outwards. At frame 7 they
        // keep 0.3 of their strength, while the glow has reached 0.
        l.disc(cx + std::cos(a) * 20 * u * k, cy + std::sin(a) * 20 * u * k + 8 * u * k * k,
               1.6 * u, {0.9, 0.8, 0.6}, 1 - k * 0.7);
    }
}

void beam(Light& l, int frame, double) {
    const double u = l.unit(), cy = l.cy();
    const double widths[] = {1, 2.5, 4, 5, 5, 4, 2.5, 1};
    // The clamp keeps the index inside the eight entries whatever frame comes in.
    const double w = widths[std::clamp(frame, 0, 7)] * u;
    l.stroke(0, cy + 12 * u, l.width(), cy - 12 * u, w * 2.4, kCyan, 0.5);
    l.stroke(0, cy + 12 * u, l.width(), cy - 12 * u, w, kWhite, 1.0);
    l.glow(l.cx(), cy, (8 + w * 2), kCyan, 0.8);
}

void shot(Light& l, int frame, double) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    const double spots[3][2] = {{-10, -8}, {9, 2}, {-3, 12}};
    for (int k = 0; k < 3; ++k) {
        // Each hit starts two frames after the one before and lasts four, so frame 4 shows the
        // second at f = 2 and the third at f = 0.
        const int f = frame - 2 * k;
        if (f < 0 || f > 3) continue;
        const double x = cx + spots[k][0] * u, y = cy + spots[k][1] * u;
        const double a = 1 - f / 4.0;
        l.glow(x, y, (5 + 3 * f) * u, kGold, a);
        l.twinkle(x, y, (4 + 2 * f) * u, kWhite, a);
        for (int i = 0; i < 4; ++i) { // chips flying off
            const double ang = i * 1.7 + k;
            l.disc(x + std::cos(ang) * 3 * f * u, y + std::sin(ang) * 3 * f * u, 0.8 * u, kGold, a);
        }
    }
}

void punch(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    // The star is at half size on frame 0 and full size on frame 1, then creeps up by 0.12 a
    // frame, to 1.6 at frame 7.
    const double s = frame < 2 ? (frame + 1) / 2.0 : 1.0 + 0.12 * (frame - 2);
    const double a = fadeOut(t, 0.45);
    for (int i = 0; i < 10; ++i) { // a jagged "pow" star
        const double ang = i * kPi / 5 + 0.2;
        const double r = (i % 2 ? 14 : 24) * u * s;
        l.stroke(cx, cy, cx + std::cos(ang) * r, cy + std::sin(ang) * r, 2.4 * u, kOrange, a);
    }
    l.glow(cx, cy, 14 * u * s, kGold, a);
    l.disc(cx, cy, 5 * u * s, kWhite, a);
}

void extra(Light& l, int frame, double) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    swing(l, frame, cx - 22 * u, cy - 22 * u, cx + 22 * u, cy + 22 * u, 2.4 * u, kWhite);
    // The second stroke starts at frame 2, just as the first reaches its full length.
    swing(l, frame, cx + 22 * u, cy - 22 * u, cx - 22 * u, cy + 22 * u, 2.4 * u, kWhite, 2);
}

void revenge(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    const double a = fadeOut(t, 0.5);
    for (int i = 0; i < 8; ++i) { // spikes turning outwards
        const double ang = i * kPi / 4 + t * 0.8;
        // The spikes keep a length of 14 u; growing r0 pushes them outwards instead of stretching
        // them.
        const double r0 = (4 + 10 * t) * u, r1 = r0 + 14 * u;
        l.stroke(cx + std::cos(ang) * r0, cy + std::sin(ang) * r0, cx + std::cos(ang) * r1,
                 cy + std::sin(ang) * r1, 1.8 * u, kRed, a);
    }
    l.ring(cx, cy, (6 + 16 * t) * u, 2 * u, {1, 0.4, 0.3}, a);
    l.glow(cx, cy, 10 * u, kRed, a * (frame < 3 ? 1.2 : 0.6));
}

// drawBurst is defined below this table and outside the unnamed namespace, so it has to be
// declared in the header.
constexpr EffectDesign kDesigns[] = {
    {"slash", slash}, {"hit", drawBurst},  {"stab", stab},       {"claw", claw},
    {"whip", whip},   {"throw", throwHit}, {"beam", beam},       {"shot", shot},
    {"punch", punch}, {"extra", extra},    {"revenge", revenge},
};

} // namespace

void drawBurst(Light& l, int frame, double t) {
    const double u = l.unit(), cx = l.cx(), cy = l.cy();
    const double r = (5 + 20 * t) * u;
    l.ring(cx, cy, r, (3 - 2 * t) * u, kGold, 1 - t);
    l.glow(cx, cy, (6 + 16 * (1 - t)) * u, kWhite, 1.1 * (1 - t));
    for (int i = 0; i < 8; ++i) {
        const double ang = i * kPi / 4 + 0.3;
        // The spokes run from 0.7 to 1.25 of the radius, so they straddle the ring and travel out
        // with it.
        l.stroke(cx + std::cos(ang) * r * 0.7, cy + std::sin(ang) * r * 0.7,
                 cx + std::cos(ang) * r * 1.25, cy + std::sin(ang) * r * 1.25, u, kWhite, 1 - t);
    }
    if (frame < 2) l.disc(cx, cy, 6 * u, kWhite);
}

std::span<const EffectDesign> weaponEffects() {
    // The span points into a static array, so it stays valid for the whole run and nothing is
    // copied.
    return kDesigns;
}

} // namespace art
