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
    // Per channel: (top bits) | (top bits >> 5 or 6), done on the packed pixel with masks.
    return (c & 0xFFF8FCF8u) | ((c >> 5) & 0x00070007u) | ((c >> 6) & 0x00000300u);
}
// Quantises every pixel, alpha kept.
void quantiseSurface565(Surface& image);
// Copies src into dst (same size) quantised to 5-6-5.
void quantiseCopy565(const Surface& src, Surface& dst);

void mirrorHorizontally(Surface& image);

// The width x height rectangle of src with its top-left at (x, y); the caller makes sure it
// lies inside src.
Surface cutRegion(const Surface& src, int x, int y, int width, int height);
