// Comparing a frame the game drew with the frame a scene test expects, pixel by pixel, and
// drawing where they differ so a developer can see what changed.
#pragma once

#include "platform/render/surface.h"

#include <cstdint>
#include <string>

struct FrameDifference {
    bool sizeDiffers = false; // the counts and positions below are then unset
    int differing = 0;        // pixels whose channels differ by more than the tolerance
    int firstX = -1;          // the first differing pixel in reading order
    int firstY = -1;
    uint32_t expectedPixel = 0; // 0xAARRGGBB at the first differing pixel
    uint32_t actualPixel = 0;
    // Bounding box of the differing pixels, right and bottom inclusive.
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;

    bool same() const { return !sizeDiffers && differing == 0; }
};

// Two pixels match when no channel (alpha, red, green, blue) differs by more than tolerance;
// 0 asks for an exact match.
FrameDifference compareFrames(const Surface& expected, const Surface& actual, int tolerance = 0);

// The expected frame faded to a dim grey with every differing pixel in bright magenta, at the
// frames' size. Empty when the sizes differ.
Surface differencePicture(const Surface& expected, const Surface& actual, int tolerance = 0);

// One or two lines for the test log: sizes, or the count, first pixel and bounding box.
std::string describeDifference(const FrameDifference& difference, const Surface& expected,
                               const Surface& actual);
