// The tileset painters' brush: pixel access clipped to one cell, and the small textures.
#include "tile_painter.h"

#include <cmath>

namespace field_art {

// Depends on its arguments alone, so a texture comes out the same on each run. The unsigned casts
// make negative coordinates wrap in a defined way, and the final shift folds high bits into the
// low ones that noiseAt keeps.
uint32_t hashAt(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Ranges from 0 to 1 with both ends possible.
double noiseAt(int x, int y, uint32_t seed) {
    return (hashAt(x, y, seed) & 0xFFFF) / 65535.0;
}

// Outside the tile the answer is 0, the same value the methods below treat as an empty pixel.
Rgb Tile::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return 0;
    return img_.at(ox_ + x, oy_ + y);
}

void Tile::px(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
    img_.set(ox_ + x, oy_ + y, c);
}

void Tile::fill(Rgb c) {
    rect(0, 0, kSize, kSize, c);
}

void Tile::rect(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) px(i, j, c);
    }
}

// Both ends are included: 2 to 5 paints four pixels, and a reversed range paints none.
void Tile::hline(int x0, int x1, int y, Rgb c) {
    for (int x = x0; x <= x1; ++x) px(x, y, c);
}

void Tile::vline(int x, int y0, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y) px(x, y, c);
}

void Tile::ellipse(double cx, double cy, double rx, double ry, Rgb c) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v <= 1.0) px(x, y, c);
        }
    }
}

void Tile::ball(double cx, double cy, double rx, double ry, Rgb c) {
    const Rgb dark = art::shade(c, 0.72), light = art::shade(c, 1.25);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            const double d = u * u + v * v;
            if (d > 1.0) continue;
            Rgb k = c;
            // Light comes from the upper left, so u + v grows towards the shade. At u = v = 0.4
            // the sum 0.8 gives dark; at u = v = -0.5 it is -1.0 with d = 0.5, giving light.
            if (u + v > 0.55 || (d > 0.8 && u + v > 0.0)) k = dark;
            if (u + v < -0.75 && d < 0.6) k = light;
            px(x, y, k);
        }
    }
}

void Tile::speckle(Rgb c, double density, uint32_t seed) {
    speckleIn(0, 0, kSize, kSize, c, density, seed);
}

void Tile::speckleIn(int x0, int y0, int w, int h, Rgb c, double density, uint32_t seed) {
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            // Noise follows tile coordinates, not the rectangle's corner, so overlapping areas
            // with one seed share their dots.
            if (noiseAt(x, y, seed) < density) px(x, y, c);
        }
    }
}

void Tile::grain(double amount, uint32_t seed) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Rgb c = at(x, y);
            if (c == 0) continue;
            // An amount of 0.2 scales brightness between 0.9 and 1.1.
            px(x, y, art::shade(c, 1.0 + amount * (2.0 * noiseAt(x, y, seed) - 1.0) * 0.5));
        }
    }
}

void Tile::outline(Rgb c) {
    art::outlineBlock(img_, ox_, oy_, kSize, kSize, c);
}

void Tile::copyFrom(const Tile& other) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) px(x, y, other.at(x, y));
    }
}

void Tile::overlayFrom(const Tile& other) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (other.at(x, y) != 0) px(x, y, other.at(x, y));
        }
    }
}

// The scratch tile lets the outline follow the new shape alone, ignoring what is already painted
// here. It ends with this call, so draw must not keep the reference.
void Tile::stamp(const std::function<void(Tile&)>& draw) {
    art::Image scratch(kSize, kSize);
    Tile s(scratch, 0, 0);
    draw(s);
    s.outline();
    overlayFrom(s);
}

void Tile::shadow(int x, int y, int w, int h, double f) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            // Overlapping shadows multiply: 0.8 twice gives 0.64.
            if (at(i, j) != 0) px(i, j, art::shade(at(i, j), f));
        }
    }
}

} // namespace field_art
