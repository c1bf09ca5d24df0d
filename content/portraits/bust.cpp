// The shared parts of every bust: neck, face, eyes and shoulders.
#include "bust.h"

namespace art {

namespace {
constexpr Rgb kSkin = 0xF8DAC0;
constexpr Rgb kSkinShade = 0xE2AC92;
constexpr Rgb kLash = 0x2A1820;
constexpr Rgb kEyeWhite = 0xFAFAF6;
} // namespace

Tones tonesOf(Rgb base) {
    return {base, shade(base, 1.28), shade(base, 0.72), shade(base, 0.86)};
}

Bust::Bust() : img_(kBustWidth, kBustHeight) {}

void Bust::layer(const Painter& paint) {
    Image part(kBustWidth, kBustHeight);
    Pen pen(part, 0, 0, kBustWidth, kBustHeight, kBustWidth, kBustHeight);
    paint(pen);
    outlineBlock(part, 0, 0, kBustWidth, kBustHeight);
    for (int y = 0; y < kBustHeight; ++y) {
        for (int x = 0; x < kBustWidth; ++x) {
            if (part.at(x, y) != 0) img_.set(x, y, part.at(x, y));
        }
    }
}

void Bust::shadow(Rgb colour, Rgb dark, const Painter& shape) {
    Image mask(kBustWidth, kBustHeight);
    Pen pen(mask, 0, 0, kBustWidth, kBustHeight, kBustWidth, kBustHeight);
    shape(pen);
    for (int y = 0; y < kBustHeight; ++y) {
        for (int x = 0; x < kBustWidth; ++x) {
            if (mask.at(x, y) != 0 && img_.at(x, y) == colour) img_.set(x, y, dark);
        }
    }
}

void Bust::neck() {
    layer([](Pen& p) {
        p.rect(84, 118, 32, 44, kSkin);
        p.rect(104, 118, 12, 44, kSkinShade); // the far side of the neck in shadow
    });
}

void Bust::shoulders(Pen& p, Rgb colour) {
    p.poly(
        {{64, 150}, {136, 150}, {172, 170}, {190, 200}, {197, 272}, {3, 272}, {10, 200}, {28, 170}},
        colour);
}

// One eye: white, iris looking left, pupil, two glints and the upper lid.
static void eye(Pen& p, double cx, double cy, double rx, const Face& f, bool near) {
    const double ry = f.boyish ? 10 : 12.5;
    p.ellipse(cx, cy, rx, ry, kEyeWhite);
    const Tones iris = tonesOf(f.iris);
    p.ellipse(cx - 2, cy + 1, rx * 0.72, ry * 0.86, iris.dark);
    p.ellipse(cx - 2, cy + 3, rx * 0.6, ry * 0.62, iris.base);
    p.ellipse(cx - 2, cy + 6, rx * 0.45, ry * 0.3, iris.light);
    p.ellipse(cx - 2, cy + 1, rx * 0.3, ry * 0.42, kLash);
    p.ellipse(cx + 1, cy - 4, 2.4, 2.8, 0xFFFFFF);
    p.ellipse(cx - 5, cy + 5, 1.2, 1.2, 0xFFFFFF);
    if (f.look == Look::Calm) {
        // Half-closed: the lid comes down over the top of the eye.
        p.rect(cx - rx - 1, cy - ry - 2, 2 * rx + 2, ry * 0.85, kSkin);
        p.line(cx - rx, cy - ry * 0.25, cx + rx, cy - ry * 0.3, 3, kLash);
    } else {
        p.line(cx - rx - 1, cy - ry + 2, cx + rx + 1, cy - ry, 3.5, kLash);
    }
    // The lashes sweep out at the outer corner.
    const double outer = near ? cx - rx - 1 : cx + rx + 1;
    const double flick = near ? -4 : 4;
    const double lidY = f.look == Look::Calm ? cy - ry * 0.28 : cy - ry + 1;
    p.line(outer, lidY, outer + flick, lidY + 4, 2.5, kLash);
}

void Bust::face(const Face& f) {
    layer([&](Pen& p) {
        // Ears first, so that the head's edge overlaps them.
        p.ellipse(148, 98, 7, 11, kSkin);
        p.ellipse(149, 99, 3, 6, kSkinShade);
        p.ellipse(100, 84, 47, 46, kSkin);
        if (f.boyish) {
            p.poly({{53, 90}, {147, 90}, {142, 116}, {120, 136}, {94, 142}, {74, 134}, {58, 114}},
                   kSkin);
        } else {
            p.poly({{53, 90}, {147, 90}, {138, 116}, {118, 134}, {94, 142}, {76, 133}, {60, 114}},
                   kSkin);
        }
        // The far cheek turns away from the light.
        p.poly({{140, 96}, {147, 92}, {143, 114}, {122, 134}, {132, 114}}, kSkinShade);

        eye(p, 76, 102, 10, f, true);
        eye(p, 118, 102, 11, f, false);

        // Brows.
        const double thick = f.boyish ? 4 : 2.5;
        const double lift = f.look == Look::Bright || f.look == Look::Grin ? -3 : 0;
        p.line(66, 84 + lift, 86, 82 + lift, thick, 0x5A3A30);
        p.line(108, 82 + lift, 130, 84 + lift, thick, 0x5A3A30);

        // Nose: a touch of shadow.
        p.line(92, 116, 90, 120, 2, kSkinShade);

        if (f.blush) {
            p.ellipse(70, 118, 7, 3, 0xF6B4AC);
            p.ellipse(124, 118, 7, 3, 0xF6B4AC);
        }

        switch (f.look) {
        case Look::Bright: // an open, laughing mouth
            p.poly({{84, 125}, {102, 125}, {98, 132}, {92, 134}, {87, 132}}, 0x8A2C38);
            p.ellipse(93, 132, 4, 2, 0xE87A84);
            break;
        case Look::Grin: // a wide grin with teeth
            p.poly({{80, 124}, {106, 123}, {100, 131}, {88, 132}}, 0x8A2C38);
            p.rect(83, 124, 20, 3, 0xFAFAF6);
            break;
        case Look::Calm:
            p.line(88, 128, 97, 128, 2, 0xB86870);
            break;
        case Look::Gentle:
            p.line(86, 126, 91, 129, 2, 0xB86870);
            p.line(91, 129, 98, 126, 2, 0xB86870);
            break;
        }
    });
}

} // namespace art
