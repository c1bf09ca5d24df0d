// Blend arithmetic of the renderer, checked pixel by pixel against values worked out by hand:
// every blend mode at several parameters, draw brightness and the transparent flag.
#include "platform/render/blend.h"
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kSrc = 0xFFC86432; // (200, 100, 50)
constexpr uint32_t kDst = 0xFF0A14F0; // (10, 20, 240)

uint32_t rgb(int r, int g, int b) {
    return packArgb(255, r, g, b);
}

TEST(BlendArithmetic, RoundedDivisionBy255IsExactOverTheWholeRange) {
    for (uint32_t x = 0; x <= 255 * 255; ++x) {
        ASSERT_EQ(blend::div255Round(x), (x + 127) / 255) << x;
    }
}

struct ModeCase {
    BlendMode mode;
    int parameter;
    uint32_t expected;
};

// out per channel, with s = (200, 100, 50) drawn over d = (10, 20, 240):
//   alpha     (s*k + d*(255-k) + 127) / 255
//   add       min(255, d + (s*k + 127) / 255)
//   subtract  max(0,   d - (s*k + 127) / 255)
//   multiply  m = (d*s + 127) / 255, then mixed with d like alpha
const ModeCase kModeCases[] = {
    {BlendMode::Opaque, 0, rgb(200, 100, 50)}, // opaque ignores the parameter
    {BlendMode::Opaque, 128, rgb(200, 100, 50)}, {BlendMode::Alpha, 0, rgb(10, 20, 240)},
    {BlendMode::Alpha, 1, rgb(11, 20, 239)},     {BlendMode::Alpha, 64, rgb(58, 40, 192)},
    {BlendMode::Alpha, 128, rgb(105, 60, 145)}, // r: (25600 + 1270 + 127) / 255 = 105
    {BlendMode::Alpha, 200, rgb(159, 83, 91)},   {BlendMode::Alpha, 255, rgb(200, 100, 50)},
    {BlendMode::Alpha, 256, rgb(200, 100, 50)}, // 256 acts as 255
    {BlendMode::Alpha, 300, rgb(200, 100, 50)},  {BlendMode::Alpha, -7, rgb(10, 20, 240)},
    {BlendMode::Add, 1, rgb(11, 20, 240)},       {BlendMode::Add, 64, rgb(60, 45, 253)},
    {BlendMode::Add, 128, rgb(110, 70, 255)}, // b: 240 + 25 saturates
    {BlendMode::Add, 255, rgb(210, 120, 255)},   {BlendMode::Subtract, 1, rgb(9, 20, 240)},
    {BlendMode::Subtract, 64, rgb(0, 0, 227)},   {BlendMode::Subtract, 128, rgb(0, 0, 215)},
    {BlendMode::Subtract, 255, rgb(0, 0, 190)},  {BlendMode::Multiply, 1, rgb(10, 20, 239)},
    {BlendMode::Multiply, 128, rgb(9, 14, 143)}, {BlendMode::Multiply, 200, rgb(8, 11, 89)},
    {BlendMode::Multiply, 255, rgb(8, 8, 47)}, // b: (240*50 + 127) / 255 = 47
};

TEST(BlendModes, ShapesAndImagesGiveTheHandComputedColour) {
    const Surface image(1, 1, kSrc);
    for (const ModeCase& c : kModeCases) {
        const std::string what = "mode " + std::to_string(static_cast<int>(c.mode)) +
                                 " parameter " + std::to_string(c.parameter);
        Surface target(3, 1, kDst);
        Renderer r(&target);
        r.setBlend(c.mode, c.parameter);
        r.drawPixel(0, 0, kSrc & 0xFFFFFF); // shapes take the colour without alpha
        r.drawImage(1, 0, image, false);    // an image pixel blends the same way
        EXPECT_EQ(target.at(0, 0), c.expected) << what;
        EXPECT_EQ(target.at(1, 0), c.expected) << what;
        EXPECT_EQ(target.at(2, 0), kDst) << what; // the neighbour stays untouched
    }
}

TEST(BlendModes, BlendModeStaysUntilChanged) {
    Surface target(2, 1, kDst);
    Renderer r(&target);
    r.setBlend(BlendMode::Alpha, 128);
    r.drawPixel(0, 0, kSrc);
    r.drawPixel(1, 0, kSrc);
    EXPECT_EQ(target.at(0, 0), rgb(105, 60, 145));
    EXPECT_EQ(target.at(1, 0), rgb(105, 60, 145));
}

TEST(DrawBrightness, ScalesTheDrawnColourBeforeBlending) {
    // (200, 100, 50) at brightness (128, 255, 0): (c*b + 127) / 255 = (100, 100, 0).
    const Surface image(1, 1, kSrc);
    struct Case {
        BlendMode mode;
        int parameter;
        uint32_t expected;
    };
    const Case cases[] = {
        {BlendMode::Opaque, 255, rgb(100, 100, 0)},
        {BlendMode::Alpha, 128, rgb(55, 60, 120)},
    };
    for (const Case& c : cases) {
        Surface target(2, 1, kDst);
        Renderer r(&target);
        r.setBrightness(128, 255, 0);
        r.setBlend(c.mode, c.parameter);
        r.drawImage(0, 0, image, true);
        r.drawBox(1, 0, 2, 1, kSrc, true);
        EXPECT_EQ(target.at(0, 0), c.expected);
        EXPECT_EQ(target.at(1, 0), c.expected);
    }
}

TEST(DrawBrightness, FullBrightnessAndAbove255LeaveColoursAlone) {
    const Surface image(1, 1, 0xFF010203);
    Surface target(1, 1, kDst);
    Renderer r(&target);
    r.setBrightness(256, 999, 255);
    r.drawImage(0, 0, image, false);
    EXPECT_EQ(target.at(0, 0), 0xFF010203u);
    r.setBrightness(-4, 0, 0); // below 0 acts as 0: everything drawn black
    r.drawImage(0, 0, image, false);
    EXPECT_EQ(target.at(0, 0), 0xFF000000u);
}

TEST(TransparentFlag, AlphaSkipsOrScalesCoverageOnlyWithTheFlag) {
    // Pixels: fully transparent, alpha 100, fully opaque.
    Surface image(3, 1);
    image.pixels = {kSrc & 0x00FFFFFF, (kSrc & 0x00FFFFFF) | 0x64000000u, kSrc};
    struct Case {
        BlendMode mode;
        int parameter;
        bool transparent;
        uint32_t expected[3];
    };
    // Coverage with the flag: k = (parameter*a + 127) / 255; opaque uses parameter 255, so
    // k = a. Alpha 200 at a = 100: k = (20000 + 127) / 255 = 78.
    const Case cases[] = {
        {BlendMode::Opaque, 255, true, {kDst, rgb(85, 51, 165), kSrc}},
        {BlendMode::Opaque, 255, false, {kSrc, kSrc, kSrc}},
        {BlendMode::Alpha, 200, true, {kDst, rgb(68, 44, 182), rgb(159, 83, 91)}},
        {BlendMode::Alpha, 200, false, {rgb(159, 83, 91), rgb(159, 83, 91), rgb(159, 83, 91)}},
        {BlendMode::Add, 200, true, {kDst, rgb(71, 51, 255), rgb(167, 98, 255)}},
    };
    for (const Case& c : cases) {
        Surface target(3, 1, kDst);
        Renderer r(&target);
        r.setBlend(c.mode, c.parameter);
        r.drawImage(0, 0, image, c.transparent);
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(target.at(x, 0), c.expected[x])
                << "mode " << static_cast<int>(c.mode) << " flag " << c.transparent << " x " << x;
        }
    }
}

} // namespace
