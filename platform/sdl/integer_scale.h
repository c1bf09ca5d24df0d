// Where the logical picture lands in a window: the largest whole-number enlargement that fits,
// centred, with black borders around it. Pure, so the geometry is tested without a window.
#pragma once

#include <cstdint>

struct Surface;

struct ScaleLayout {
    int scale = 1; // window pixels per picture pixel
    int x = 0;     // top-left of the picture in the window; negative when the window is smaller
    int y = 0;     // than the picture itself (then the picture is cropped, centred)
    int width = 0; // picture size in window pixels (logical size times scale)
    int height = 0;
    // Frame pixels per picture pixel: 2 when the frame holds the picture already doubled (the
    // doubled display). The step is then chosen for the picture itself, so a doubled frame
    // fills a screen as well as a plain one (3 x on 1024 x 768, not 2 x of the doubled frame).
    int pictureScale = 1;
};

// pictureScale: how many times over the frame of logicalWidth x logicalHeight holds the
// picture (1, or 2 for the doubled display).
ScaleLayout integerScaleLayout(int logicalWidth, int logicalHeight, int windowWidth,
                               int windowHeight, int pictureScale = 1);

// Writes the picture enlarged by layout.scale (the frame by scale / pictureScale), nearest
// neighbour, into a 32-bit target of
// targetWidth x targetHeight whose rows are pitchBytes apart. Only the picture's rectangle
// is written (clipped to the target); pixels keep the 0x00RRGGBB layout of the frame.
void blitIntegerScaled(const Surface& frame, const ScaleLayout& layout, uint8_t* target,
                       int pitchBytes, int targetWidth, int targetHeight);
