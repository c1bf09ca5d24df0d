// Whole-picture operations of the kit: transparent-colour keying, 16-bit quantisation,
// mirroring and cutting tiles out of a sheet.
#pragma once

#include "platform/render/surface.h"

#include <cstdint>

// Pixels whose colour (ignoring alpha) equals rgb (0xRRGGBB) become transparent (alpha 0);
// every other pixel keeps the alpha it has.
void keyTransparentColour(Surface& image, uint32_t rgb);

// One colour through a 16-bit 5-6-5 screen and back: each channel keeps its top 5 or 6 bits and
// is widened again by repeating its top bits, so black stays 0 and white stays 255.
constexpr uint32_t quantise565(uint32_t c) {
    const uint32_t r5 = (c >> 19) & 0x1F, g6 = (c >> 10) & 0x3F, b5 = (c >> 3) & 0x1F;
    const uint32_t r = (r5 << 3) | (r5 >> 2), g = (g6 << 2) | (g6 >> 4), b = (b5 << 3) | (b5 >> 2);
    return (c & 0xFF000000u) | (r << 16) | (g << 8) | b;
}
// Quantises every pixel, alpha kept.
void quantiseSurface565(Surface& image);
// Copies src into dst (same size) quantised to 5-6-5.
void quantiseCopy565(const Surface& src, Surface& dst);

void mirrorHorizontally(Surface& image);

// The width x height rectangle of src with its top-left at (x, y); the caller makes sure it
// lies inside src.
Surface cutRegion(const Surface& src, int x, int y, int width, int height);
