// Soft light shapes for the effect sheets.
#include "light.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Builds effect pictures by summing light in floating point, three values per pixel. The shapes
// compute a falloff for each pixel centre in their bounding box and pass it to add, with ring
// built on arc, and twinkle and bolt on stroke. Sums may exceed 1 while painting; only paste
// limits them and converts to 8-bit colour, so it comes after all the shapes.
constexpr double kPi = 3.14159265358979;

// Runs f(px, py) over the pixels of the box, clipped to the canvas.
template <typename F> void each(int w, int h, double x0, double y0, double x1, double y1, F f) {
    // The box is rounded outwards and may take in pixels the shape misses, so each callback still
    // has to test its own distance.
    const int a = std::max(0, static_cast<int>(std::floor(x0)));
    const int b = std::max(0, static_cast<int>(std::floor(y0)));
    const int c = std::min(w - 1, static_cast<int>(std::ceil(x1)));
    const int d = std::min(h - 1, static_cast<int>(std::ceil(y1)));
    for (int y = b; y <= d; ++y) {
        for (int x = a; x <= c; ++x) f(x, y);
    }
}

} // namespace

void Light::add(int x, int y, Colour c, double amount) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || amount <= 0) return;
    double* p = &px_[(static_cast<size_t>(y) * w_ + x) * 3];
    p[0] += c.r * amount;
    p[1] += c.g * amount;
    p[2] += c.b * amount;
}

void Light::glow(double x, double y, double r, Colour c, double amount) {
    if (r <= 0) return;
    each(w_, h_, x - r, y - r, x + r, y + r, [&](int px, int py) {
        const double d = std::hypot(px + 0.5 - x, py + 0.5 - y) / r;
        // Squared falloff: halfway out, d = 0.5 leaves a quarter of the amount.
        if (d < 1) add(px, py, c, amount * (1 - d) * (1 - d));
    });
}

void Light::disc(double x, double y, double r, Colour c, double amount) {
    each(w_, h_, x - r - 1, y - r - 1, x + r + 1, y + r + 1, [&](int px, int py) {
        const double d = std::hypot(px + 0.5 - x, py + 0.5 - y);
        // Full up to r - 0.5, half at r and nothing from r + 0.5 on, which is why the box above is
        // one pixel larger.
        add(px, py, c, amount * std::clamp(r + 0.5 - d, 0.0, 1.0));
    });
}

void Light::ring(double x, double y, double r, double hw, Colour c, double amount) {
    arc(x, y, r, hw, 0, 2 * kPi, c, amount);
}

void Light::arc(double x, double y, double r, double hw, double a0, double a1, Colour c,
                double amount) {
    if (hw <= 0) return;
    const double reach = r + hw + 1;
    each(w_, h_, x - reach, y - reach, x + reach, y + reach, [&](int px, int py) {
        const double dx = px + 0.5 - x, dy = py + 0.5 - y;
        const double off = std::fabs(std::hypot(dx, dy) - r) / hw;
        if (off >= 1) return;
        // atan2 gives -pi to pi, and the angle is then raised by full turns until it reaches a0.
        // With a0 = 3 and a1 = 4, a pixel at -2.8 becomes about 3.48 and is lit. Angles are never
        // lowered, so a0 should be no less than -pi.
        double a = std::atan2(dy, dx);
        while (a < a0) a += 2 * kPi;
        if (a > a1) return;
        add(px, py, c, amount * (1 - off * off));
    });
}

void Light::stroke(double x0, double y0, double x1, double y1, double hw, Colour c, double amount) {
    if (hw <= 0) return;
    const double dx = x1 - x0, dy = y1 - y0;
    // The lower bound avoids dividing by zero when both ends coincide; the stroke then becomes a
    // round spot.
    const double len2 = std::max(1e-9, dx * dx + dy * dy);
    each(w_, h_, std::min(x0, x1) - hw, std::min(y0, y1) - hw, std::max(x0, x1) + hw,
         std::max(y0, y1) + hw, [&](int px, int py) {
             const double qx = px + 0.5, qy = py + 0.5;
             // The nearest point on the segment; clamping t to the ends gives the stroke its round
             // caps.
             const double t = std::clamp(((qx - x0) * dx + (qy - y0) * dy) / len2, 0.0, 1.0);
             const double d = std::hypot(x0 + t * dx - qx, y0 + t * dy - qy) / hw;
             if (d < 1) add(px, py, c, amount * (1 - d * d));
         });
}

void Light::twinkle(double x, double y, double size, Colour c, double amount) {
    // A half-width of at least 0.8 keeps small twinkles visible, as the nearest row of pixel
    // centres can be 0.5 away. The centre gets light from both strokes and the glow.
    stroke(x - size, y, x + size, y, std::max(0.8, size * 0.18), c, amount);
    stroke(x, y - size, x, y + size, std::max(0.8, size * 0.18), c, amount);
    glow(x, y, size * 0.7, c, amount);
}

void Light::bolt(double x0, double y0, double x1, double y1, double hw, Colour c, Dice& dice,
                 int segments) {
    const double nx = -(y1 - y0), ny = x1 - x0;
    const double len = std::max(1e-9, std::hypot(nx, ny));
    double px = x0, py = y0;
    for (int i = 1; i <= segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        // Inner points move sideways by up to 12% of the length, 6 pixels on a bolt of 50. The
        // last point gets no offset, so the bolt ends exactly on its target. Each inner point
        // takes one number from dice, so changing segments also changes whatever is drawn from the
        // same dice later.
        const double jag = i == segments ? 0 : dice.range(-0.12, 0.12) * len;
        const double qx = x0 + (x1 - x0) * t + nx / len * jag;
        const double qy = y0 + (y1 - y0) * t + ny / len * jag;
        // A wide faint halo in the bolt's colour lies under a narrow white core.
        stroke(px, py, qx, qy, hw * 2.5, c, 0.35);
        stroke(px, py, qx, qy, hw, {1, 1, 1}, 1.0);
        px = qx, py = qy;
    }
}

void Light::paste(Image& img, int x, int y) const {
    for (int py = 0; py < h_; ++py) {
        for (int px = 0; px < w_; ++px) {
            const double* p = &px_[(static_cast<size_t>(py) * w_ + px) * 3];
            auto v = [](double l) {
                return static_cast<int>(std::lround(std::clamp(l, 0.0, 1.0) * 255));
            };
            // Replaces the target pixel instead of adding to it; where no light fell, it becomes
            // 0, which is empty.
            img.set(x + px, y + py, rgb(v(p[0]), v(p[1]), v(p[2])));
        }
    }
}

} // namespace art
