// Whole-picture operations of the kit: keying, quantisation, mirroring, tiles.
#include "platform/render/image_ops.h"

#include <algorithm>
#include <cstring>

void keyTransparentColour(Surface& image, uint32_t rgb) {
    rgb &= 0xFFFFFFu;
    for (uint32_t& p : image.pixels) {
        if ((p & 0xFFFFFFu) == rgb) p &= 0xFFFFFFu;
    }
}

// At 16 bits every frame the player sees is quantised, 640 x 480 of it with the doubled display.
// On x86-64 a second build of these loops for 256-bit vectors is picked at start-up where the
// processor has them; it nearly halves their time.
#if defined(__x86_64__) && defined(__GNUC__)
#define NL_WIDE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define NL_WIDE_VECTOR_CLONES
#endif

NL_WIDE_VECTOR_CLONES void quantiseSurface565(Surface& image) {
    for (uint32_t& p : image.pixels) p = quantise565(p);
}

NL_WIDE_VECTOR_CLONES void quantiseCopy565(const Surface& src, Surface& dst) {
    const size_t n = std::min(src.pixels.size(), dst.pixels.size());
    const uint32_t* s = src.pixels.data();
    uint32_t* d = dst.pixels.data();
    for (size_t i = 0; i < n; ++i) d[i] = quantise565(s[i]);
}

void mirrorHorizontally(Surface& image) {
    for (int y = 0; y < image.height; ++y) {
        uint32_t* row = image.row(y);
        std::reverse(row, row + image.width);
    }
}

Surface cutRegion(const Surface& src, int x, int y, int width, int height) {
    Surface out(width, height);
    for (int row = 0; row < height; ++row) {
        std::memcpy(out.row(row), src.row(y + row) + x, static_cast<size_t>(width) * 4);
    }
    return out;
}
