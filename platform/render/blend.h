// The colour arithmetic of every drawing operation: draw brightness, coverage and the five
// blend modes, all in exact integer steps so that a frame is the same on every machine.
#pragma once

#include <algorithm>
#include <cstdint>

// How a drawn colour meets the back buffer. The numbers are the ones the game passes to
// DxSetBlendMode.
enum class BlendMode : int {
    Opaque = 0,
    Alpha = 1,
    Add = 2,
    Subtract = 3,
    Multiply = 11,
};

namespace blend {

// Rounded division by 255 of x + 127 for every x the blends produce (x + 127 < 65535):
// (x + 127) / 255 without a divide.
constexpr uint32_t div255Round(uint32_t x) {
    x += 127;
    return (x + 1 + (x >> 8)) >> 8;
}

// Draw brightness scales each channel: c' = (c * b + 127) / 255. b = 255 leaves c as it is.
constexpr uint32_t scaleChannel(uint32_t c, uint32_t b) {
    return div255Round(c * b);
}

constexpr uint32_t applyBrightness(uint32_t colour, uint32_t br, uint32_t bg, uint32_t bb) {
    const uint32_t r = scaleChannel((colour >> 16) & 0xFF, br);
    const uint32_t g = scaleChannel((colour >> 8) & 0xFF, bg);
    const uint32_t b = scaleChannel(colour & 0xFF, bb);
    return (colour & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

// Coverage of a pixel whose alpha is a under blend parameter k: (k * a + 127) / 255.
constexpr uint32_t coverage(uint32_t k, uint32_t alpha) {
    return alpha == 255 ? k : div255Round(k * alpha);
}

// out = (s * k + d * (255 - k) + 127) / 255 per channel; the result is always opaque.
constexpr uint32_t lerp(uint32_t s, uint32_t d, uint32_t k) {
    const uint32_t ik = 255 - k;
    const uint32_t r = div255Round(((s >> 16) & 0xFF) * k + ((d >> 16) & 0xFF) * ik);
    const uint32_t g = div255Round(((s >> 8) & 0xFF) * k + ((d >> 8) & 0xFF) * ik);
    const uint32_t b = div255Round((s & 0xFF) * k + (d & 0xFF) * ik);
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// out = min(255, d + (s * k + 127) / 255) per channel.
constexpr uint32_t add(uint32_t s, uint32_t d, uint32_t k) {
    const uint32_t r =
        std::min<uint32_t>(255, ((d >> 16) & 0xFF) + div255Round(((s >> 16) & 0xFF) * k));
    const uint32_t g =
        std::min<uint32_t>(255, ((d >> 8) & 0xFF) + div255Round(((s >> 8) & 0xFF) * k));
    const uint32_t b = std::min<uint32_t>(255, (d & 0xFF) + div255Round((s & 0xFF) * k));
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// out = max(0, d - (s * k + 127) / 255) per channel.
constexpr uint32_t subtract(uint32_t s, uint32_t d, uint32_t k) {
    const auto ch = [k](uint32_t sc, uint32_t dc) {
        const uint32_t amount = div255Round(sc * k);
        return dc > amount ? dc - amount : 0u;
    };
    const uint32_t r = ch((s >> 16) & 0xFF, (d >> 16) & 0xFF);
    const uint32_t g = ch((s >> 8) & 0xFF, (d >> 8) & 0xFF);
    const uint32_t b = ch(s & 0xFF, d & 0xFF);
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// m = (d * s + 127) / 255 per channel, then mixed with d by k like the alpha blend.
constexpr uint32_t multiply(uint32_t s, uint32_t d, uint32_t k) {
    const uint32_t r = div255Round(((d >> 16) & 0xFF) * ((s >> 16) & 0xFF));
    const uint32_t g = div255Round(((d >> 8) & 0xFF) * ((s >> 8) & 0xFF));
    const uint32_t b = div255Round((d & 0xFF) * (s & 0xFF));
    return lerp((r << 16) | (g << 8) | b, d, k);
}

// One pixel of mode M with coverage k (already combined with the source alpha).
template <BlendMode M> constexpr uint32_t pixel(uint32_t s, uint32_t d, uint32_t k) {
    if constexpr (M == BlendMode::Opaque || M == BlendMode::Alpha) {
        return k == 255 ? (s | 0xFF000000u) : lerp(s, d, k);
    } else if constexpr (M == BlendMode::Add) {
        return add(s, d, k);
    } else if constexpr (M == BlendMode::Subtract) {
        return subtract(s, d, k);
    } else {
        return multiply(s, d, k);
    }
}

} // namespace blend
