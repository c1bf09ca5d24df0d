// The painters' pen: shapes in design coordinates rasterised onto the tile at its real size.
#include "pen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

// Rasterises shapes given in design units onto one tile of an image. The constructor fixes the
// tile's origin and the two scale factors; each shape then passes a bounding box and a colour test
// to fill, which asks the test about every candidate pixel. Composite shapes such as the eyes are
// stacks of simpler ones, where later calls cover earlier ones. Width and height scale separately,
// so a tile of other proportions stretches the drawing.
Pen::Pen(Image& img, int x, int y, int w, int h, double designW, double designH)
    : img_(img), ox_(x), oy_(y), w_(w), h_(h), sx_(w / designW), sy_(h / designH) {}

// Visits every tile pixel whose centre, taken back into design coordinates, lies in the box
// (x0, y0)-(x1, y1), and paints it with what in(dx, dy) returns (0 leaves it alone).
template <typename Inside> void Pen::fill(double x0, double y0, double x1, double y1, Inside in) {
    // Rounded outwards with a spare pixel, since the test makes the exact decision, and clipped to
    // the tile so that no shape spills into its neighbour.
    const int px0 = std::max(0, static_cast<int>(std::floor(x0 * sx_)) - 1);
    const int py0 = std::max(0, static_cast<int>(std::floor(y0 * sy_)) - 1);
    const int px1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1 * sx_)) + 1);
    const int py1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1 * sy_)) + 1);
    for (int py = py0; py <= py1; ++py) {
        for (int px = px0; px <= px1; ++px) {
            // Tests the pixel's centre: with a 48-unit design on a 96-pixel tile the scale is 2,
            // and pixel 10 is tested at 5.25.
            const Rgb c = in((px + 0.5) / sx_, (py + 0.5) / sy_);
            // Because 0 means "not covered", a shape drawn in colour 0 changes nothing and cannot
            // erase.
            if (c != 0) img_.set(ox_ + px, oy_ + py, c);
        }
    }
}

void Pen::ellipse(double cx, double cy, double rx, double ry, Rgb c) {
    fill(cx - rx, cy - ry, cx + rx, cy + ry, [&](double x, double y) -> Rgb {
        const double u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1.0 ? c : 0;
    });
}

void Pen::ball(double cx, double cy, double rx, double ry, Rgb c) {
    const Rgb dark = shade(c, 0.7), light = shade(c, 1.3);
    fill(cx - rx, cy - ry, cx + rx, cy + ry, [&](double x, double y) -> Rgb {
        const double u = (x - cx) / rx, v = (y - cy) / ry;
        const double d = u * u + v * v;
        if (d > 1.0) return 0;
        // u and v run from -1 to 1, positive to the right and down, so a large weighted sum is the
        // lower right. At u = v = 0.5 it is 0.675 with d = 0.5, hence dark; the d limit keeps
        // shadow away from the middle.
        if (0.55 * u + 0.8 * v > 0.42 && d > 0.3) return dark;
        const double hu = u + 0.38, hv = v + 0.42;
        // The highlight is a spot of radius 0.3, in units of the ball's radii, centred up and to
        // the left.
        if (hu * hu + hv * hv < 0.09) return light;
        return c;
    });
}

void Pen::rect(double x, double y, double w, double h, Rgb c) {
    fill(x, y, x + w, y + h, [&](double px, double py) -> Rgb {
        // The right and bottom borders are excluded, so rectangles that share a border never claim
        // the same pixel.
        return px >= x && px < x + w && py >= y && py < y + h ? c : 0;
    });
}

void Pen::box(double x, double y, double w, double h, Rgb c) {
    const Rgb dark = shade(c, 0.72), light = shade(c, 1.25);
    // 14% of the shorter side, but at least one real pixel wide, so the bevel does not vanish on
    // small tiles.
    const double edge = std::max(1.0 / sx_, std::min(w, h) * 0.14);
    fill(x, y, x + w, y + h, [&](double px, double py) -> Rgb {
        if (px < x || px >= x + w || py < y || py >= y + h) return 0;
        // The shadow is tested before the light, so the bottom left corner comes out dark.
        if (px >= x + w - edge || py >= y + h - edge) return dark;
        if (px < x + edge) return light;
        return c;
    });
}

void Pen::poly(std::initializer_list<Pt> pts, Rgb c) {
    const std::vector<Pt> p(pts);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Pt& q : p) {
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    fill(x0, y0, x1, y1, [&](double x, double y) -> Rgb {
        bool in = false; // even-odd rule
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            // Counts the edges crossed to the right of the point. The first condition also rejects
            // horizontal edges, which would otherwise divide by zero.
            if ((p[i].y > y) != (p[j].y > y) &&
                x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
                in = !in;
            }
        }
        return in ? c : 0;
    });
}

void Pen::line(double x0, double y0, double x1, double y1, double thick, Rgb c) {
    const double r = thick / 2;
    const double dx = x1 - x0, dy = y1 - y0;
    const double len2 = std::max(1e-9, dx * dx + dy * dy);
    fill(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
         [&](double x, double y) -> Rgb {
             // Projects the point onto the segment and clamps it to the ends, giving round caps; a
             // line of zero length becomes a disc.
             const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0, 1.0);
             const double ex = x0 + t * dx - x, ey = y0 + t * dy - y;
             return ex * ex + ey * ey <= r * r ? c : 0;
         });
}

void Pen::eye(double cx, double cy, double r, Rgb iris) {
    ellipse(cx, cy, r, r * 1.15, 0xF4F4F0);
    ellipse(cx + r * 0.25, cy + r * 0.1, r * 0.6, r * 0.75, iris);
    // The glint is always one design unit in size; only its position scales with r.
    dot(cx + r * 0.05, cy - r * 0.35, 0xFFFFFF);
}

void Pen::glowEye(double cx, double cy, double r, Rgb c) {
    // Three nested discs from dim to bright; the small bright one is shifted to the upper left and
    // has to be drawn last.
    ellipse(cx, cy, r, r, shade(c, 0.75));
    ellipse(cx, cy, r * 0.6, r * 0.6, c);
    ellipse(cx - r * 0.2, cy - r * 0.2, r * 0.3, r * 0.3, shade(c, 1.6));
}

} // namespace art
