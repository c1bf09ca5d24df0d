// The doubled display: its direct path must give exactly the picture of the general way (copy
// the top-left quarter, draw it stretched over the whole screen) under every draw state a scene
// may leave behind at the end of a frame.
#include "platform/render/renderer.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// A screen of noise with every alpha value, as a frame leaves it before the doubling.
Surface noisyScreen(int w, int h, uint32_t seed) {
    std::mt19937 rng(seed);
    Surface s(w, h);
    for (uint32_t& p : s.pixels) p = rng();
    return s;
}

// The general way, step by step.
Surface doubledByStretching(const Surface& screen, void (*state)(Renderer&)) {
    Surface out = screen;
    Renderer r(&out);
    state(r);
    Surface quarter(screen.width / 2, screen.height / 2);
    for (int y = 0; y < quarter.height; ++y) {
        for (int x = 0; x < quarter.width; ++x)
            quarter.pixels[y * quarter.width + x] = screen.at(x, y);
    }
    r.drawStretched(0, 0, screen.width, screen.height, quarter, false);
    return out;
}

Surface doubledDirectly(const Surface& screen, void (*state)(Renderer&)) {
    Surface out = screen;
    Renderer r(&out);
    state(r);
    r.drawDoubled();
    return out;
}

struct StateCase {
    const char* name;
    void (*apply)(Renderer&);
};

const StateCase kStates[] = {
    {"plain", [](Renderer&) {}},
    {"alpha blend", [](Renderer& r) { r.setBlend(BlendMode::Alpha, 96); }},
    {"add blend", [](Renderer& r) { r.setBlend(BlendMode::Add, 200); }},
    {"dimmed", [](Renderer& r) { r.setBrightness(128, 255, 64); }},
    {"clipped", [](Renderer& r) { r.setClip(10, 6, 50, 30); }},
    {"masked",
     [](Renderer& r) {
         r.createMaskScreen();
         r.copyMask(3, 3, MaskImage{4, 2, {1, 0, 1, 0, 0, 1, 1, 0}});
         r.setUseMaskScreen(true);
     }},
};

TEST(RenderDoubledTest, SamePictureAsTheStretchedCopyUnderEveryState) {
    // 640 x 480 as the game runs it, and a small odd-width quarter so the vector loop's tail runs.
    const int sizes[][2] = {{640, 480}, {62, 36}};
    for (const auto& size : sizes) {
        const Surface screen = noisyScreen(size[0], size[1], 7);
        for (const StateCase& state : kStates) {
            SCOPED_TRACE(std::string(state.name) + " at " + std::to_string(size[0]));
            const Surface expected = doubledByStretching(screen, state.apply);
            const Surface actual = doubledDirectly(screen, state.apply);
            ASSERT_EQ(actual.pixels, expected.pixels);
        }
    }
}

TEST(RenderDoubledTest, EveryPixelBecomesAnOpaqueTwoByTwoBlock) {
    Surface screen(4, 4, 0xFF000000u);
    screen.pixels[0] = 0x00102030u; // alpha 0 (a captured key colour) still shows, opaque
    screen.pixels[1] = 0x80405060u;
    screen.pixels[4] = 0xFF708090u;
    Renderer r(&screen);
    r.drawDoubled();
    const uint32_t expected[16] = {
        0xFF102030u, 0xFF102030u, 0xFF405060u, 0xFF405060u, //
        0xFF102030u, 0xFF102030u, 0xFF405060u, 0xFF405060u, //
        0xFF708090u, 0xFF708090u, 0xFF000000u, 0xFF000000u, //
        0xFF708090u, 0xFF708090u, 0xFF000000u, 0xFF000000u,
    };
    EXPECT_EQ(screen.pixels, std::vector<uint32_t>(expected, expected + 16));
}

} // namespace
