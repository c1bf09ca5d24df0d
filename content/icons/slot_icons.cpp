// Draws the slot badges and encodes them as icon images (bitmap header, 16-colour palette,
// 4-bit colour rows bottom-up, then the 1-bit transparency mask).
#include "content/icons/slot_icons.h"

#include "platform/little_endian.h"

#include <array>
#include <cmath>

namespace {

constexpr int kSize = 32;
constexpr int kSlots = 16;
constexpr size_t kRecordSize = 756;
constexpr uint32_t kImageOffset = 22; // 6-byte file header + one 16-byte directory entry
constexpr size_t kImageSize = 744;

// Palette indices.
constexpr uint8_t kClear = 0, kWhite = 1, kOutline = 2, kBadge = 3, kLight = 4, kDark = 5;

// 5 x 7 digits, one row per byte, bit 4 leftmost.
constexpr uint8_t kDigits[10][7] = {
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
};

struct Rgb {
    uint8_t r, g, b;
};

Rgb fromHue(double hue, double saturation, double value) {
    const double c = value * saturation;
    const double h = std::fmod(hue, 360.0) / 60.0;
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (h < 1) {
        r = c, g = x;
    } else if (h < 2) {
        r = x, g = c;
    } else if (h < 3) {
        g = c, b = x;
    } else if (h < 4) {
        g = x, b = c;
    } else if (h < 5) {
        r = x, b = c;
    } else {
        r = c, b = x;
    }
    const double m = value - c;
    auto byte = [&](double v) { return static_cast<uint8_t>(std::lround((v + m) * 255)); };
    return {byte(r), byte(g), byte(b)};
}

using Canvas = std::array<std::array<uint8_t, kSize>, kSize>; // [y][x], y down

Canvas drawBadge(int slot) {
    Canvas px{};
    const double centre = 15.5;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double dx = x - centre, dy = y - centre;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > 15.6) continue;
            if (d > 14.4) {
                px[y][x] = kOutline;
            } else if (d > 12.0 && dx + dy < -6) {
                px[y][x] = kLight; // rim lit from the upper left
            } else if (d > 12.0 && dx + dy > 6) {
                px[y][x] = kDark;
            } else {
                px[y][x] = kBadge;
            }
        }
    }
    // Two digits, each 5 x 7 drawn at double size, 2 pixels apart: 22 x 14 in the middle.
    const int number = slot + 1;
    const int digits[2] = {number / 10, number % 10};
    for (int i = 0; i < 2; ++i) {
        const int left = 5 + i * 12, top = 9;
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 5; ++col) {
                if ((kDigits[digits[i]][row] >> (4 - col) & 1) == 0) continue;
                for (int sy = 0; sy < 2; ++sy) {
                    for (int sx = 0; sx < 2; ++sx)
                        px[top + row * 2 + sy][left + col * 2 + sx] = kWhite;
                }
            }
        }
    }
    // A dark drop shadow keeps the digits readable on the light badges.
    const Canvas lit = px;
    for (int y = 0; y + 1 < kSize; ++y) {
        for (int x = 0; x + 1 < kSize; ++x) {
            if (lit[y][x] == kWhite && lit[y + 1][x + 1] != kWhite) px[y + 1][x + 1] = kOutline;
        }
    }
    return px;
}

using le::put16;
using le::put32;

} // namespace

std::vector<uint8_t> makeSlotIconStore() {
    std::vector<uint8_t> store(kRecordSize * kSlots, 0);
    for (int slot = 0; slot < kSlots; ++slot) {
        uint8_t* rec = store.data() + kRecordSize * static_cast<size_t>(slot);
        // The tail of the directory entry: high half of the image size, then its offset.
        put16(rec + 0, static_cast<uint32_t>(kImageSize >> 16));
        put32(rec + 2, kImageOffset);
        uint8_t* img = rec + 6;

        put32(img + 0, 40);        // header size
        put32(img + 4, kSize);     // width
        put32(img + 8, kSize * 2); // height of colour rows and mask together
        put16(img + 12, 1);        // planes
        put16(img + 14, 4);        // bits per pixel
        put32(img + 20, 512 + 128);

        const double hue = slot * 360.0 / kSlots;
        const Rgb palette[6] = {{0, 0, 0},
                                {255, 255, 255},
                                {24, 20, 40},
                                fromHue(hue, 0.75, 0.80),
                                fromHue(hue, 0.45, 1.00),
                                fromHue(hue, 0.85, 0.50)};
        uint8_t* pal = img + 40;
        for (int i = 0; i < 6; ++i) {
            pal[i * 4 + 0] = palette[i].b;
            pal[i * 4 + 1] = palette[i].g;
            pal[i * 4 + 2] = palette[i].r;
        }

        const Canvas px = drawBadge(slot);
        uint8_t* colour = img + 40 + 64;
        uint8_t* mask = colour + 512;
        for (int row = 0; row < kSize; ++row) {
            const int y = kSize - 1 - row; // rows are stored bottom-up
            for (int x = 0; x < kSize; ++x) {
                const uint8_t index = px[y][x];
                colour[row * 16 + x / 2] |= static_cast<uint8_t>(x % 2 == 0 ? index << 4 : index);
                if (index == kClear) mask[row * 4 + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
        }
    }
    return store;
}
