// The pixel buffer every art generator draws into, and how it is written out as PNG.
// In this game pure black (0, 0, 0) is the transparent colour, so an empty pixel is 0 and
// everything drawn keeps at least a little colour (see kOutline).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace art {

using Rgb = uint32_t; // 0xRRGGBB; 0 is transparent

// Dark enough to read as black, bright enough to survive 16-bit colour without turning into
// the transparent colour.
constexpr Rgb kOutline = 0x18141E;

constexpr Rgb rgb(int r, int g, int b) {
    auto c = [](int v) { return static_cast<Rgb>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}
constexpr int red(Rgb c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int green(Rgb c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blue(Rgb c) {
    return static_cast<int>(c & 0xFF);
}

// The colour scaled by f (below 1 darker, above 1 lighter towards white).
Rgb shade(Rgb c, double f);
// Linear mix of a and b, t = 0 gives a.
Rgb mix(Rgb a, Rgb b, double t);

class Image {
public:
    Image(int width, int height)
        : w_(width), h_(height), px_(static_cast<size_t>(width) * height) {}
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb at(int x, int y) const { return inside(x, y) ? px_[static_cast<size_t>(y) * w_ + x] : 0; }
    void set(int x, int y, Rgb c) {
        if (inside(x, y)) px_[static_cast<size_t>(y) * w_ + x] = c;
    }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    // Copies a w x h block of src at (sx, sy) to (dx, dy).
    void blit(const Image& src, int sx, int sy, int w, int h, int dx, int dy);
    // Writes the image as PNG, creating the folder; false (with a message) on failure.
    bool savePng(const std::filesystem::path& path) const;

private:
    int w_;
    int h_;
    std::vector<Rgb> px_;
};

// Draws the dark outline around every drawn shape of the w x h block at (x, y): each empty
// pixel touching a drawn one (4-neighbourhood) inside the block takes the outline colour.
void outlineBlock(Image& img, int x, int y, int w, int h, Rgb colour = kOutline);

} // namespace art
