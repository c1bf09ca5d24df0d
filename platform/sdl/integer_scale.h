// Where the logical picture lands in a window: the largest whole-number enlargement that fits,
// centred, with black borders around it. Pure, so the geometry is tested without a window.
#pragma once

#include <cstdint>

struct Surface;

struct ScaleLayout {
    int scale = 1;
    int x = 0;     // top-left of the picture in the window; negative when the window is smaller
    int y = 0;     // than the picture itself (then the picture is cropped, centred)
    int width = 0; // picture size in window pixels (logical size times scale)
    int height = 0;
};

ScaleLayout integerScaleLayout(int logicalWidth, int logicalHeight, int windowWidth,
                               int windowHeight);

// Writes the picture enlarged by layout.scale, nearest neighbour, into a 32-bit target of
// targetWidth x targetHeight whose rows are pitchBytes apart. Only the picture's rectangle
// is written (clipped to the target); pixels keep the 0x00RRGGBB layout of the frame.
void blitIntegerScaled(const Surface& frame, const ScaleLayout& layout, uint8_t* target,
                       int pitchBytes, int targetWidth, int targetHeight);
