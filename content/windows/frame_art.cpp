// The window rim and the two window insides. The rim is a round gold rod five pixels thick:
// dark outside and inside, moonlight on its crest; the corners bend it through a quarter
// circle so that the edges meet seamlessly.
#include "window_art.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr int kRim = 5;
constexpr int kCorner = 8;
// Across the rod, from the outside in.
constexpr Rgb kRod[kRim] = {0x1A1430, 0xA8884C, 0xF4E4A4, 0xA8884C, 0x1A1430};

} // namespace

Image drawHorizontalEdge() {
    Image img(320, kRim);
    for (int y = 0; y < kRim; ++y) {
        for (int x = 0; x < img.width(); ++x) img.set(x, y, kRod[y]);
    }
    return img;
}

Image drawVerticalEdge() {
    Image img(kRim, 240);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < kRim; ++x) img.set(x, y, kRod[x]);
    }
    return img;
}

Image drawFrameCorners() {
    // The top-left tile bends the rod round the point (8, 8): a pixel at distance d lies on
    // band 8 - d of the rod, the same band the edges have at that depth.
    Image tile(kCorner, kCorner);
    for (int y = 0; y < kCorner; ++y) {
        for (int x = 0; x < kCorner; ++x) {
            const double d = std::hypot(kCorner - (x + 0.5), kCorner - (y + 0.5));
            const int band = static_cast<int>(std::floor(kCorner - d + 0.35));
            if (band >= 0 && band < kRim) tile.set(x, y, kRod[band]);
        }
    }
    Image img(2 * kCorner, 2 * kCorner);
    for (int y = 0; y < kCorner; ++y) {
        for (int x = 0; x < kCorner; ++x) {
            const Rgb c = tile.at(x, y);
            const int mx = kCorner - 1 - x, my = kCorner - 1 - y;
            img.set(x, y, c);                       // top-left
            img.set(kCorner + mx, y, c);            // top-right
            img.set(x, kCorner + my, c);            // bottom-left
            img.set(kCorner + mx, kCorner + my, c); // bottom-right
        }
    }
    return img;
}

Image drawWindowBackground(int style) {
    // Lighter at the top of the window, settling into the night colour further down.
    const Rgb top = style == 0 ? 0x2C3A7C : 0x5A3684;
    const Rgb deep = style == 0 ? 0x10184A : 0x26123E;
    Image img(320, 240);
    for (int y = 0; y < img.height(); ++y) {
        const double t = std::min(1.0, y / 72.0);
        const Rgb c = mix(top, deep, std::sqrt(t));
        for (int x = 0; x < img.width(); ++x) img.set(x, y, c);
    }
    return img;
}

} // namespace art
