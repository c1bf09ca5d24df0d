// WindowFrames: every framed box of the game, drawn at any size from four corner tiles, two
// edge strips and one of two background pictures.
#pragma once

#include <array>

class WindowFrames {
public:
    static constexpr int kStyleCount = 2; // 0 system\wna.bmp, 1 system\wac.bmp
    static constexpr int kCornerSize = 8;
    static constexpr int kEdgeThickness = 5;

    WindowFrames();
    virtual ~WindowFrames();
    WindowFrames(const WindowFrames&) = delete;
    WindowFrames& operator=(const WindowFrames&) = delete;

    // Start-up: the corner tiles, the edges and both backgrounds. A picture that fails to
    // load leaves its part of every window undrawn.
    void load();

    // A frame whose outer corners are (x1, y1) and (x2, y2). The inside is drawn under the
    // caller's blend mode (so a window can be see-through), the border always opaque; the
    // blend mode is left at opaque.
    void draw(int x1, int y1, int x2, int y2, int style) const;
    void drawRect(int x, int y, int w, int h, int style) const { draw(x, y, x + w, y + h, style); }

private:
    std::array<int, 4> corners_; // top-left, top-right, bottom-left, bottom-right
    int horizontalEdge_ = -1;    // top and bottom
    int verticalEdge_ = -1;      // left and right
    std::array<int, kStyleCount> backgrounds_;
};
