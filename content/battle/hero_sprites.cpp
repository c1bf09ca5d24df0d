// The heroes' battle sprites: small full-figure chibis facing the player, in five poses each,
// matching their portraits and field sprites (みなみ short brown hair, a red jacket and a navy
// skirt, しば spiky black hair and a green vest, みさ long pale-blue hair and a white coat, あいね
// long purple hair with a ribbon and a yellow dress).
#include "battle_art.h"
#include "pen.h"

#include <cmath>

namespace art {

namespace {

constexpr int kW = 48;
constexpr int kH = 64;
constexpr Rgb kSkin = 0xF6D2B0;

enum class Hair { Short, Spiky, Long, LongRibbon };

struct Hero {
    Hair hair;
    Rgb hairColour;
    Rgb top;   // jacket, vest, coat or dress
    Rgb under; // shirt under the top
    Rgb legs;  // shorts, trousers or tights
    Rgb shoes;
    bool skirt; // a dress or a coat that flares below the waist
    Rgb ribbon = 0;
    Rgb shortSkirt = 0; // a skirt of its own under an open jacket (0: none); legs are then bare
};

enum class Pose { Standing, Acting, Hurt, Weak };

void backHair(Pen& p, const Hero& h, double hx, double hy) {
    if (h.hair == Hair::Long || h.hair == Hair::LongRibbon) {
        p.poly({{hx - 12, hy - 4}, {hx + 12, hy - 4}, {hx + 13, hy + 22}, {hx - 13, hy + 22}},
               shade(h.hairColour, 0.8));
        p.ellipse(hx, hy + 21, 13, 4, shade(h.hairColour, 0.8));
    }
}

void head(Pen& p, const Hero& h, double hx, double hy, bool eyesShut, bool worried) {
    p.ellipse(hx, hy, 11, 11, kSkin);
    p.ellipse(hx + 8, hy + 4, 3, 6, shade(kSkin, 0.93)); // the cheek turned from the light
    // Face: eyes, a mouth, a little blush.
    if (eyesShut) {
        p.line(hx - 7, hy + 2, hx - 3, hy + 4, 1.2, kOutline);
        p.line(hx - 7, hy + 6, hx - 3, hy + 4, 1.2, kOutline);
        p.line(hx + 7, hy + 2, hx + 3, hy + 4, 1.2, kOutline);
        p.line(hx + 7, hy + 6, hx + 3, hy + 4, 1.2, kOutline);
        p.ellipse(hx, hy + 9, 2, 1.5, 0x8A2A2A);
    } else {
        p.rect(hx - 6, hy + 2, 3, 4, kOutline);
        p.rect(hx + 3, hy + 2, 3, 4, kOutline);
        p.dot(hx - 5, hy + 2, 0xFFFFFF);
        p.dot(hx + 4, hy + 2, 0xFFFFFF);
        if (worried) {
            p.line(hx - 2, hy + 9, hx + 2, hy + 9, 1, 0x8A2A2A);
        } else {
            p.line(hx - 2, hy + 8, hx, hy + 9, 1, 0x8A2A2A);
            p.line(hx, hy + 9, hx + 2, hy + 8, 1, 0x8A2A2A);
        }
    }
    p.rect(hx - 9, hy + 6, 2, 1, 0xF09A9A);
    p.rect(hx + 7, hy + 6, 2, 1, 0xF09A9A);
    // Front hair.
    const Rgb hc = h.hairColour;
    switch (h.hair) {
    case Hair::Short:
        p.ball(hx, hy - 6, 12, 7, hc);
        p.poly({{hx - 12, hy - 6}, {hx - 9, hy + 5}, {hx - 7, hy - 2}}, hc);
        p.poly({{hx + 12, hy - 6}, {hx + 9, hy + 5}, {hx + 7, hy - 2}}, hc);
        p.poly({{hx - 6, hy - 4}, {hx + 3, hy - 4}, {hx - 2, hy}}, hc);
        break;
    case Hair::Spiky:
        p.ball(hx, hy - 6, 12, 7, hc);
        for (int i = -2; i <= 2; ++i)
            p.tri({hx + i * 5 - 3, hy - 10}, {hx + i * 5 + 3, hy - 10}, {hx + i * 6.5, hy - 18},
                  hc);
        p.tri({hx - 12, hy - 7}, {hx - 10, hy + 1}, {hx - 16, hy - 4}, hc);
        p.tri({hx + 12, hy - 7}, {hx + 10, hy + 1}, {hx + 16, hy - 4}, hc);
        p.poly({{hx - 7, hy - 4}, {hx - 3, hy}, {hx + 1, hy - 4}, {hx + 5, hy}, {hx + 8, hy - 4}},
               hc);
        break;
    case Hair::Long:
    case Hair::LongRibbon:
        p.ball(hx, hy - 6, 12.5, 7.5, hc);
        p.rect(hx - 12.5, hy - 6, 4, 18, hc);
        p.rect(hx + 8.5, hy - 6, 4, 18, hc);
        p.poly({{hx - 8, hy - 4}, {hx + 6, hy - 4}, {hx + 1, hy}, {hx - 4, hy}}, hc);
        break;
    }
    if (h.hair == Hair::LongRibbon) {
        p.tri({hx + 6, hy - 10}, {hx + 14, hy - 15}, {hx + 14, hy - 6}, h.ribbon);
        p.tri({hx + 6, hy - 10}, {hx - 1, hy - 16}, {hx, hy - 7}, h.ribbon);
        p.ball(hx + 6, hy - 10, 2, 2, shade(h.ribbon, 0.8));
    }
}

// A standing, acting, hurt or kneeling figure.
void figure(Image& img, int ox, int oy, const Hero& h, Pose pose) {
    Image layer(kW, kH);
    Pen p(layer, 0, 0, kW, kH, kW, kH);
    const bool kneel = pose == Pose::Weak;
    const double shiftX = pose == Pose::Hurt ? 3 : 0;
    const double hx = 24 + shiftX + (pose == Pose::Hurt ? 2 : 0);
    const double hy = kneel ? 27 : pose == Pose::Acting ? 17 : 19;
    const double bodyTop = hy + 10;
    const double bodyBottom = kneel ? 50 : 46;
    const double cx = 24 + shiftX;

    backHair(p, h, hx, hy);
    // Legs and shoes.
    if (kneel) {
        p.box(cx - 9, 50, 18, 6, h.legs);
        p.ball(cx - 10, 58, 5, 3, h.shoes);
        p.ball(cx + 10, 58, 5, 3, h.shoes);
    } else {
        const double spread = pose == Pose::Acting ? 3 : 0;
        p.box(cx - 7 - spread, 45, 5, 12, h.legs);
        p.box(cx + 2 + spread, 45, 5, 12, h.legs);
        p.ball(cx - 5 - spread, 58.5, 4.5, 2.5, h.shoes);
        p.ball(cx + 5 + spread, 58.5, 4.5, 2.5, h.shoes);
    }
    // Body.
    p.box(cx - 8, bodyTop, 16, bodyBottom - bodyTop, h.under);
    if (h.shortSkirt) { // from the waist to the knees, flared, with two pleats
        const double waist = bodyBottom - 4, hem = bodyBottom + 7;
        p.poly({{cx - 8, waist}, {cx + 8, waist}, {cx + 12, hem}, {cx - 12, hem}}, h.shortSkirt);
        p.rect(cx - 12, hem - 1, 24, 1, shade(h.shortSkirt, 0.7));
        p.line(cx - 3, waist + 2, cx - 5, hem - 1, 1, shade(h.shortSkirt, 0.8));
        p.line(cx + 3, waist + 2, cx + 5, hem - 1, 1, shade(h.shortSkirt, 0.8));
    }
    if (h.skirt) {
        p.poly({{cx - 8, bodyTop},
                {cx + 8, bodyTop},
                {cx + 12, bodyBottom + 4},
                {cx - 12, bodyBottom + 4}},
               h.top);
        p.rect(cx - 12, bodyBottom + 3, 24, 1, shade(h.top, 0.75));
    } else {
        // An open jacket or vest over the shirt.
        p.box(cx - 9, bodyTop, 7, bodyBottom - bodyTop + 1, h.top);
        p.box(cx + 2, bodyTop, 7, bodyBottom - bodyTop + 1, h.top);
    }
    // Arms.
    const Rgb sleeve = h.top;
    auto arm = [&](double sx, double sy, double ex, double ey) {
        p.line(sx, sy, ex, ey, 4, sleeve);
        p.ball(ex, ey + 1, 2.5, 2.5, kSkin);
    };
    switch (pose) {
    case Pose::Standing:
        arm(cx - 9, bodyTop + 2, cx - 11, bodyTop + 13);
        arm(cx + 9, bodyTop + 2, cx + 11, bodyTop + 13);
        break;
    case Pose::Acting: // one fist thrown up and forward
        arm(cx - 9, bodyTop + 2, cx - 13, bodyTop + 11);
        arm(cx + 9, bodyTop + 2, cx + 16, bodyTop - 9);
        break;
    case Pose::Hurt: // arms flung back
        arm(cx - 9, bodyTop + 2, cx - 16, bodyTop - 2);
        arm(cx + 9, bodyTop + 2, cx + 15, bodyTop + 6);
        break;
    case Pose::Weak: // a hand on the ground
        arm(cx - 9, bodyTop + 2, cx - 14, bodyTop + 17);
        arm(cx + 9, bodyTop + 2, cx + 10, bodyTop + 12);
        break;
    }
    head(p, h, hx, hy, pose == Pose::Hurt, pose == Pose::Weak);
    if (pose == Pose::Weak) { // a drop of sweat
        p.ellipse(hx + 13, hy - 2, 1.6, 2.6, 0x8FD0FF);
        p.dot(hx + 12.5, hy - 3, 0xFFFFFF);
    }
    outlineBlock(layer, 0, 0, kW, kH);
    img.blit(layer, 0, 0, kW, kH, ox, oy);
}

// Lying on the ground, head to the left, eyes shut.
void fainted(Image& img, int ox, int oy, const Hero& h) {
    Image layer(kW, kH);
    Pen p(layer, 0, 0, kW, kH, kW, kH);
    const double y = 52;
    if (h.hair == Hair::Long || h.hair == Hair::LongRibbon)
        p.ellipse(6, y, 6, 6, shade(h.hairColour, 0.8));
    p.box(31, y - 3, 12, 6, h.legs);
    p.ball(44, y, 3, 3.5, h.shoes);
    if (h.shortSkirt) p.poly({{28, y - 6}, {37, y - 7}, {37, y + 6}, {28, y + 5}}, h.shortSkirt);
    p.box(16, y - 6, 16, 11, h.skirt ? h.top : h.under);
    if (!h.skirt) p.box(16, y - 6, 16, 4, h.top);
    p.line(20, y + 4, 30, y + 5, 3.5, h.top);
    p.ball(12, y - 1, 8, 8, kSkin);
    p.ball(9, y - 3, 6, 8, h.hairColour);
    if (h.hair == Hair::Spiky)
        for (int i = 0; i < 3; ++i)
            p.tri({4, y - 8 + i * 5}, {4, y - 4 + i * 5}, {-1, y - 7 + i * 5}, h.hairColour);
    p.line(13, y - 2, 16, y, 1, kOutline);
    p.line(13, y + 3, 16, y + 2, 1, kOutline);
    if (h.hair == Hair::LongRibbon) p.ball(6, y - 9, 3, 2, h.ribbon);
    outlineBlock(layer, 0, 0, kW, kH);
    img.blit(layer, 0, 0, kW, kH, ox, oy);
}

void statusRing(Image& img, int ox, int oy) {
    Pen p(img, ox, oy, kW, kH, kW, kH);
    // A pale ring at the feet; the battle multiplies it by the colour of the member's state.
    for (int a = 0; a < 64; ++a) {
        const double t = a * 3.14159265358979 * 2 / 64;
        p.dot(24 + 17 * std::cos(t), 59 + 4 * std::sin(t), rgb(200, 200, 208));
    }
}

void jumpShadow(Image& img, int ox, int oy) {
    Pen p(img, ox, oy, kW, kH, kW, kH);
    p.ellipse(24, 59, 12, 3, rgb(44, 40, 56));
    // Dust kicked up by the jump.
    p.ball(11, 56, 3, 2, rgb(190, 180, 160));
    p.ball(37, 56, 3, 2, rgb(190, 180, 160));
    p.line(24, 52, 24, 30, 1, rgb(210, 210, 230));
    p.line(18, 52, 14, 34, 1, rgb(210, 210, 230));
    p.line(30, 52, 34, 34, 1, rgb(210, 210, 230));
}

} // namespace

Image drawHeroSprites() {
    const Hero heroes[4] = {
        {Hair::Short, 0x7A4A26, 0xCC3A32, 0xF4F0E8, kSkin, 0x6E3C28, false, 0, 0x34406A},
        {Hair::Spiky, 0x34303C, 0x3E9A48, 0xF0EEE4, 0x8A6A44, 0x4A3A30, false},
        {Hair::Long, 0xA8D8F0, 0xEEF0F4, 0xB8C8E0, 0x5A6A8A, 0x6A7A9A, true},
        {Hair::LongRibbon, 0x8A4FC0, 0xF2C230, 0xFFF4D0, 0xF4E8D8, 0xB0603A, true, 0xF0609A},
    };
    Image img(5 * kW, 5 * kH);
    for (int c = 0; c < 4; ++c) {
        figure(img, c * kW, 0 * kH, heroes[c], Pose::Standing);
        figure(img, c * kW, 1 * kH, heroes[c], Pose::Acting);
        figure(img, c * kW, 2 * kH, heroes[c], Pose::Hurt);
        fainted(img, c * kW, 3 * kH, heroes[c]);
        figure(img, c * kW, 4 * kH, heroes[c], Pose::Weak);
    }
    statusRing(img, 4 * kW, 3 * kH);
    jumpShadow(img, 4 * kW, 4 * kH);
    return img;
}

} // namespace art
