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
// On x86-64 a second build of the loops for 256-bit vectors is chosen once, where the processor
// has them; it nearly halves their time. Both builds give the same bytes (integer masks only).
// The in-place loop is kept apart from the copy so neither needs an overlap check.
namespace {

[[gnu::always_inline]] inline void quantiseInPlace(uint32_t* p, size_t n) {
    for (size_t i = 0; i < n; ++i) p[i] = quantise565(p[i]);
}

[[gnu::always_inline]] inline void quantiseCopy(const uint32_t* __restrict s,
                                                uint32_t* __restrict d, size_t n) {
    for (size_t i = 0; i < n; ++i) d[i] = quantise565(s[i]);
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void quantiseInPlaceWide(uint32_t* p, size_t n) {
    quantiseInPlace(p, n);
}

__attribute__((target("avx2"))) void quantiseCopyWide(const uint32_t* s, uint32_t* d, size_t n) {
    quantiseCopy(s, d, n);
}

bool hasWideVectors() {
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return wide;
}
#else
bool hasWideVectors() {
    return false;
}
void quantiseInPlaceWide(uint32_t* p, size_t n) {
    quantiseInPlace(p, n);
}
void quantiseCopyWide(const uint32_t* s, uint32_t* d, size_t n) {
    quantiseCopy(s, d, n);
}
#endif

} // namespace

void quantiseSurface565(Surface& image) {
    if (hasWideVectors()) {
        quantiseInPlaceWide(image.pixels.data(), image.pixels.size());
    } else {
        quantiseInPlace(image.pixels.data(), image.pixels.size());
    }
}

void quantiseCopy565(const Surface& src, Surface& dst) {
    const size_t n = std::min(src.pixels.size(), dst.pixels.size());
    if (hasWideVectors()) {
        quantiseCopyWide(src.pixels.data(), dst.pixels.data(), n);
    } else {
        quantiseCopy(src.pixels.data(), dst.pixels.data(), n);
    }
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
