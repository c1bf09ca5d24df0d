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

// The three colour channels spread into 16-bit lanes of one 64-bit word, so a blend works on
// all three at once: every intermediate value stays below 65536 and never spills into the
// next lane.
constexpr uint64_t kLaneLow = 0x000000FF00FF00FFull; // low byte of each lane (b, g, r)
constexpr uint64_t kLaneOne = 0x0000000100010001ull;

constexpr uint64_t spread(uint32_t c) {
    return (c & 0xFFu) | (static_cast<uint64_t>(c & 0xFF00u) << 8) |
           (static_cast<uint64_t>(c & 0xFF0000u) << 16);
}
constexpr uint32_t gather(uint64_t v) {
    return static_cast<uint32_t>((v & 0xFFu) | ((v >> 8) & 0xFF00u) | ((v >> 16) & 0xFF0000u));
}
// div255Round in every lane (lanes below 65535 - 127).
constexpr uint64_t div255RoundLanes(uint64_t x) {
    x += 127 * kLaneOne;
    return ((x + ((x >> 8) & kLaneLow) + kLaneOne) >> 8) & kLaneLow;
}

// out = (s * k + d * (255 - k) + 127) / 255 per channel; the result is always opaque.
constexpr uint32_t lerp(uint32_t s, uint32_t d, uint32_t k) {
    return 0xFF000000u | gather(div255RoundLanes(spread(s) * k + spread(d) * (255 - k)));
}

// out = min(255, d + (s * k + 127) / 255) per channel.
constexpr uint32_t add(uint32_t s, uint32_t d, uint32_t k) {
    uint64_t v = spread(d) + div255RoundLanes(spread(s) * k);
    const uint64_t over = (v >> 8) & kLaneOne;
    v = (v | (over * 0xFF)) & kLaneLow;
    return 0xFF000000u | gather(v);
}

// out = max(0, d - (s * k + 127) / 255) per channel: each lane is lifted by 256 first, and a
// lane that fell below 256 had nothing left.
constexpr uint32_t subtract(uint32_t s, uint32_t d, uint32_t k) {
    uint64_t v = spread(d) + (kLaneOne << 8) - div255RoundLanes(spread(s) * k);
    const uint64_t keep = (v >> 8) & kLaneOne;
    v &= keep * 0xFF;
    return 0xFF000000u | gather(v);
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
