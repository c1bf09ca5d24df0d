// The pen the pixel-art painters draw with: shapes given in a painter's own design box are
// scaled onto the tile the picture definition asks for, so a modder who changes a tile size
// still gets the whole creature, just stretched. Shaded shapes use three tones lit from the
// top left, the way hand-made battle sprites usually are.
#pragma once

#include "image.h"

#include <initializer_list>
#include <utility>

namespace art {

struct Pt {
    double x;
    double y;
};

class Pen {
public:
    // Draws into the w x h block of img at (x, y); design coordinates run 0..designW, 0..designH.
    Pen(Image& img, int x, int y, int w, int h, double designW, double designH);

    void ellipse(double cx, double cy, double rx, double ry, Rgb c);
    // An ellipse with a lit top-left and a shadowed bottom-right.
    void ball(double cx, double cy, double rx, double ry, Rgb c);
    void rect(double x, double y, double w, double h, Rgb c);
    // A rectangle with a lit left column and shadowed right and bottom edges.
    void box(double x, double y, double w, double h, Rgb c);
    void poly(std::initializer_list<Pt> pts, Rgb c);
    void tri(Pt a, Pt b, Pt c, Rgb col) { poly({a, b, c}, col); }
    // A stroke of the given thickness with round ends.
    void line(double x0, double y0, double x1, double y1, double thick, Rgb c);
    // One design-unit square (a single pixel when the tile has its design size).
    void dot(double x, double y, Rgb c) { rect(x, y, 1, 1, c); }
    // A cartoon eye: white, a pupil looking a little to the side, a glint.
    void eye(double cx, double cy, double r, Rgb iris = kOutline);
    // A round glowing eye, for monsters and machines.
    void glowEye(double cx, double cy, double r, Rgb c);

    int tileWidth() const { return w_; }
    int tileHeight() const { return h_; }

private:
    template <typename Inside> void fill(double x0, double y0, double x1, double y1, Inside in);

    Image& img_;
    int ox_;
    int oy_;
    int w_;
    int h_;
    double sx_;
    double sy_;
};

} // namespace art
