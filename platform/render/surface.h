// A 32-bit picture in memory: the back buffer, a loaded image or a screen capture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Pixels are 0xAARRGGBB. Alpha only matters for images drawn with the transparent flag:
// 0 marks a transparent pixel (pure black under the transparent colour, or PNG alpha).
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Surface() = default;
    Surface(int w, int h, uint32_t fill = 0xFF000000u)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

    bool empty() const { return width <= 0 || height <= 0; }
    uint32_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint32_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

constexpr uint32_t packArgb(int a, int r, int g, int b) {
    return (static_cast<uint32_t>(a & 0xFF) << 24) | (static_cast<uint32_t>(r & 0xFF) << 16) |
           (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
}
constexpr int alphaOf(uint32_t c) {
    return static_cast<int>(c >> 24);
}
constexpr int redOf(uint32_t c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int greenOf(uint32_t c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(uint32_t c) {
    return static_cast<int>(c & 0xFF);
}
