// The canvas effect sheets are painted on: light added up per pixel (so overlapping glows
// brighten each other, the way the battle adds the sheets onto the screen), with soft shapes.
#pragma once

#include "image.h"

#include <cstdint>
#include <vector>

namespace art {

struct Colour {
    double r;
    double g;
    double b;
};

// A small fixed random sequence, so every build draws the same sparks.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    double next() { // 0 .. 1
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / 16777216.0;
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    uint32_t state_;
};

class Light {
public:
    Light(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 3, 0.0) {}
    int width() const { return w_; }
    int height() const { return h_; }
    double cx() const { return w_ / 2.0; }
    double cy() const { return h_ / 2.0; }
    // One unit of the 64 x 64 tile the painters are designed on.
    double unit() const { return (w_ < h_ ? w_ : h_) / 64.0; }

    void add(int x, int y, Colour c, double amount);
    // A soft round glow: full at the centre, gone at radius r.
    void glow(double x, double y, double r, Colour c, double amount = 1.0);
    // A solid disc with a one-pixel soft edge.
    void disc(double x, double y, double r, Colour c, double amount = 1.0);
    // A ring of radius r and half-width hw, brightest on the circle.
    void ring(double x, double y, double r, double hw, Colour c, double amount = 1.0);
    // Only the part of a ring between angles a0 and a1 (radians, clockwise on screen).
    void arc(double x, double y, double r, double hw, double a0, double a1, Colour c,
             double amount = 1.0);
    // A glowing stroke of half-width hw.
    void stroke(double x0, double y0, double x1, double y1, double hw, Colour c,
                double amount = 1.0);
    // A four-pointed twinkle.
    void twinkle(double x, double y, double size, Colour c, double amount = 1.0);
    // A jagged lightning line from (x0, y0) to (x1, y1).
    void bolt(double x0, double y0, double x1, double y1, double hw, Colour c, Dice& dice,
              int segments = 7);

    // Copies the light into the w x h block of img at (x, y), clamped to full brightness.
    void paste(Image& img, int x, int y) const;

private:
    int w_;
    int h_;
    std::vector<double> px_;
};

} // namespace art
