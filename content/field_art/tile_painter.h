// The brush the tileset painters use: one 16 x 16 cell of a tileset image, with the small
// textures (speckles, bricks, planks, ripples) that ground and wall tiles are made of.
#pragma once

#include "content/art/image.h"

#include <cstdint>
#include <functional>

namespace field_art {

using art::Rgb;

// A fixed hash of a pixel position, so every build paints the same grass.
uint32_t hashAt(int x, int y, uint32_t seed);
// 0 .. 1 from hashAt.
double noiseAt(int x, int y, uint32_t seed);

class Tile {
public:
    static constexpr int kSize = 16;

    Tile(art::Image& img, int ox, int oy) : img_(img), ox_(ox), oy_(oy) {}

    Rgb at(int x, int y) const;
    void px(int x, int y, Rgb c);
    void fill(Rgb c);
    void rect(int x, int y, int w, int h, Rgb c);
    void hline(int x0, int x1, int y, Rgb c);
    void vline(int x, int y0, int y1, Rgb c);
    // A filled ellipse by pixel centres.
    void ellipse(double cx, double cy, double rx, double ry, Rgb c);
    // An ellipse lit from the top left: light, base and dark tones.
    void ball(double cx, double cy, double rx, double ry, Rgb c);
    // Scattered dots of colour c on about `density` of the pixels.
    void speckle(Rgb c, double density, uint32_t seed);
    // The same, only inside the rectangle.
    void speckleIn(int x, int y, int w, int h, Rgb c, double density, uint32_t seed);
    // Every drawn pixel's brightness wobbles by up to `amount` (0.1 = 10 %).
    void grain(double amount, uint32_t seed);
    // Outlines the drawn shapes of the cell (for overlay tiles and objects on a clear cell).
    void outline(Rgb c = art::kOutline);
    // Copies another cell of the same image onto this one (pixels that are 0 are copied too).
    void copyFrom(const Tile& other);
    // Draws another cell over this one, skipping its transparent pixels.
    void overlayFrom(const Tile& other);

    // Draws a shape on a clear cell, outlines it and lays it over this cell: objects standing
    // on ground that is already painted get their dark rim this way.
    void stamp(const std::function<void(Tile&)>& draw);
    // Darkens the ground in the rectangle (the shadow an object casts).
    void shadow(int x, int y, int w, int h, double f = 0.68);

    int ox() const { return ox_; }
    int oy() const { return oy_; }
    art::Image& image() { return img_; }

private:
    art::Image& img_;
    int ox_;
    int oy_;
};

} // namespace field_art
