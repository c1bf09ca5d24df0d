// The logical picture fills the window in whole-number steps with black borders.
#include "platform/render/surface.h"
#include "platform/sdl/integer_scale.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(IntegerScale, LargestWholeStepCentred) {
    struct Case {
        int lw, lh, ww, wh;
        int scale, x, y;
    };
    const Case cases[] = {
        {320, 240, 320, 240, 1, 0, 0},      {320, 240, 640, 480, 2, 0, 0},
        {320, 240, 1920, 1080, 4, 320, 60}, {320, 240, 959, 720, 2, 159, 120},
        {320, 240, 960, 719, 2, 160, 119},  {640, 480, 1920, 1080, 2, 320, 60},
        {320, 240, 2560, 1440, 6, 320, 0},  {320, 240, 330, 1000, 1, 5, 380},
    };
    for (const Case& c : cases) {
        const ScaleLayout l = integerScaleLayout(c.lw, c.lh, c.ww, c.wh);
        EXPECT_EQ(l.scale, c.scale) << c.ww << "x" << c.wh;
        EXPECT_EQ(l.x, c.x) << c.ww << "x" << c.wh;
        EXPECT_EQ(l.y, c.y) << c.ww << "x" << c.wh;
        EXPECT_EQ(l.width, c.lw * c.scale);
        EXPECT_EQ(l.height, c.lh * c.scale);
    }
}

TEST(IntegerScale, WindowSmallerThanThePictureCropsItCentred) {
    const ScaleLayout l = integerScaleLayout(320, 240, 300, 200);
    EXPECT_EQ(l.scale, 1);
    EXPECT_EQ(l.x, -10);
    EXPECT_EQ(l.y, -20);
}

struct Target {
    int width, height, pitchPixels;
    std::vector<uint32_t> pixels;
    Target(int w, int h, int pitch) : width(w), height(h), pitchPixels(pitch) {
        pixels.assign(static_cast<size_t>(pitch) * h, 0xDEADBEEFu);
    }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * pitchPixels + x]; }
    void blit(const Surface& frame, const ScaleLayout& l) {
        blitIntegerScaled(frame, l, reinterpret_cast<uint8_t*>(pixels.data()), pitchPixels * 4,
                          width, height);
    }
};

Surface numbered(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.row(y)[x] = 0xFF000000u | static_cast<uint32_t>(y * 16 + x);
    return s;
}

// Every window pixel shows the source pixel it covers; padding past the row end and the
// border area are left alone (the borders are filled separately).
Surface doubled(const Surface& picture) {
    Surface s(picture.width * 2, picture.height * 2);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) s.row(y)[x] = picture.row(y / 2)[x / 2];
    return s;
}

// The doubled display hands over the picture already doubled; the window still enlarges the
// picture by the largest whole step of its own pixels, so on a 1024 x 768 screen both fill
// 960 x 720, and the doubled frame shows exactly what the plain picture shows.
TEST(IntegerScale, ADoubledFrameIsEnlargedByWholeStepsOfThePicture) {
    struct Case {
        int ww, wh;
        int scale, x, y;
    };
    const Case screens[] = {
        {1024, 768, 3, 32, 24}, {1280, 1024, 4, 0, 32},   {800, 600, 2, 80, 60},
        {640, 480, 2, 0, 0},    {1920, 1080, 4, 320, 60},
    };
    for (const Case& c : screens) {
        const ScaleLayout plain = integerScaleLayout(320, 240, c.ww, c.wh);
        const ScaleLayout twice = integerScaleLayout(640, 480, c.ww, c.wh, 2);
        for (const ScaleLayout& l : {plain, twice}) {
            EXPECT_EQ(l.scale, c.scale) << c.ww << "x" << c.wh;
            EXPECT_EQ(l.x, c.x) << c.ww << "x" << c.wh;
            EXPECT_EQ(l.y, c.y) << c.ww << "x" << c.wh;
            EXPECT_EQ(l.width, 320 * c.scale);
            EXPECT_EQ(l.height, 240 * c.scale);
        }
    }
    // Odd and even steps, and a window smaller than the picture: pixel for pixel the same.
    const Surface picture = numbered(8, 6);
    const Surface frame = doubled(picture);
    for (const auto& [w, h] :
         std::vector<std::pair<int, int>>{{30, 20}, {35, 26}, {17, 13}, {7, 5}}) {
        Target fromPicture(w, h, w + 3);
        Target fromFrame(w, h, w + 3);
        fromPicture.blit(picture, integerScaleLayout(8, 6, w, h));
        fromFrame.blit(frame, integerScaleLayout(16, 12, w, h, 2));
        EXPECT_EQ(fromFrame.pixels, fromPicture.pixels) << w << "x" << h;
    }
}

TEST(IntegerScale, NearestNeighbourEnlargementWithPitch) {
    const Surface frame = numbered(4, 3);
    Target t(15, 11, 17);
    const ScaleLayout l = integerScaleLayout(4, 3, 15, 11); // scale 3, at (1, 1)
    ASSERT_EQ(l.scale, 3);
    t.blit(frame, l);
    for (int y = 0; y < t.height; ++y) {
        for (int x = 0; x < t.pitchPixels; ++x) {
            const bool inside = x >= 1 && x < 13 && y >= 1 && y < 10;
            const uint32_t want =
                inside ? static_cast<uint32_t>(((y - 1) / 3) * 16 + (x - 1) / 3) : 0xDEADBEEFu;
            ASSERT_EQ(t.at(x, y), want) << x << "," << y;
        }
    }
}

TEST(IntegerScale, CroppedPictureKeepsItsCentre) {
    const Surface frame = numbered(6, 4);
    Target t(4, 2, 4);
    const ScaleLayout l = integerScaleLayout(6, 4, 4, 2); // scale 1 at (-1, -1)
    t.blit(frame, l);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(t.at(x, y), static_cast<uint32_t>((y + 1) * 16 + x + 1)) << x << "," << y;
}

TEST(IntegerScale, OddOffsetWithCropAtTwoTimes) {
    const Surface frame = numbered(3, 2);
    Target t(5, 3, 5);
    ScaleLayout l;
    l.scale = 2;
    l.x = -1;
    l.y = -1;
    l.width = 6;
    l.height = 4;
    t.blit(frame, l);
    const uint32_t row0[] = {0x00, 0x01, 0x01, 0x02, 0x02};
    const uint32_t row1[] = {0x10, 0x11, 0x11, 0x12, 0x12};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(t.at(x, 0), row0[x]);
        EXPECT_EQ(t.at(x, 1), row1[x]);
        EXPECT_EQ(t.at(x, 2), row1[x]);
    }
}

} // namespace
