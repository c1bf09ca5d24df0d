// The wipe and the cut-in, drawn by the kit's software renderer into a fake window.
#include "platform/kit.h"
#include "platform/kit_context.h"
#include "tests/platform/fake_backend.h"
#include "tests/support/temp_game_dir.h"
#include "tests/support/ui_world.h"
#include "ui/frame.h"
#include "ui/screen_transition.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

constexpr uint32_t kTopLeft = 0xFFFF0000u;
constexpr uint32_t kTopRight = 0xFF00FF00u;
constexpr uint32_t kBottomLeft = 0xFF0000FFu;
constexpr uint32_t kBottomRight = 0xFFFFFF00u;

// A PNG whose pixels come from colourAt(x, y) as 0xRRGGBB.
template <class F> void writePng(const std::string& path, int w, int h, F colourAt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = 0xFF000000u | colourAt(x, y);
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

class ScreenTransitionTest : public ::testing::Test {
protected:
    ScreenTransitionTest() {
        std::filesystem::create_directories("img/ci");
        writePng("img/ci/catch.png", 320, 240, [](int x, int y) {
            return (y < 120 ? (x < 160 ? kTopLeft : kTopRight)
                            : (x < 160 ? kBottomLeft : kBottomRight)) &
                   0xFFFFFFu;
        });
        // Mask k covers the columns left of 32 × (10 − k): sc9 the narrowest, sc0 all.
        for (int k = 0; k < 10; ++k) {
            writePng("img/ci/sc" + std::to_string(k) + ".png", 320, 240,
                     [k](int x, int) { return x < 32 * (10 - k) ? 0xFFu : 0u; });
        }
        ChangeWindowMode(1);
        EXPECT_EQ(DxInit(), 0);
        DxSetMaskPassOnSet(1);
        DxSetTransparentColour(0, 0, 0);
        world.programState.screenCopy = DxMakeImage(320, 240, 0);
    }
    uint32_t pixel(int x, int y) { return kitContext().backBuffer.at(x, y) | 0xFF000000u; }

    TempGameDir dir;
    KitGuard kit;
    UiWorld world;
};

TEST_F(ScreenTransitionTest, TheWipePresentsElevenFramesAndLeavesDrawingPlain) {
    ScreenTransition transition;
    transition.load();
    DxSetBlendMode(kBlendAlpha, 128);
    transition.wipe();
    EXPECT_EQ(kit.backend.frames.size(), 11u);
    EXPECT_EQ(world.endOfFrame.frames, 11);
    EXPECT_EQ(static_cast<int>(kitContext().renderer.blendMode()), static_cast<int>(kBlendOpaque));
    EXPECT_FALSE(kitContext().renderer.useMaskScreen());
    // First frame: only the narrowest mask's strip shows the picture; the rest is the old
    // (black) screen. Last frame: the whole picture.
    const Surface& first = kit.backend.frames.front();
    EXPECT_EQ(first.at(10, 10) | 0xFF000000u, kTopLeft);
    EXPECT_EQ(first.at(40, 10) | 0xFF000000u, 0xFF000000u);
    const Surface& fifth = kit.backend.frames[4];
    EXPECT_EQ(fifth.at(159, 10) | 0xFF000000u, kTopLeft);
    EXPECT_EQ(fifth.at(161, 10) | 0xFF000000u, 0xFF000000u);
    const Surface& last = kit.backend.frames.back();
    EXPECT_EQ(last.at(319, 239) | 0xFF000000u, kBottomRight);
    EXPECT_EQ(last.at(0, 239) | 0xFF000000u, kBottomLeft);
}

TEST_F(ScreenTransitionTest, TheCutInPanelsFlyApart) {
    struct Case {
        int counter, dx, dy;
    };
    const Case cases[] = {{33, 0, 0}, {31, 0, 0}, {30, 0, 0}, {15, -119, -89}, {1, -159, -119}};
    for (const Case& c : cases) {
        const CutInOffset o = ScreenTransition::cutInOffset(c.counter);
        EXPECT_EQ(o.dx, c.dx) << c.counter;
        EXPECT_EQ(o.dy, c.dy) << c.counter;
    }

    ScreenTransition transition;
    transition.load();
    transition.startCatch();
    for (int i = 0; i < 18; ++i) transition.frameStep(); // 33 .. 16 drawn
    EXPECT_EQ(transition.catchCounter(), 15);
    DxClearDrawScreen();
    transition.frameStep();
    // The top-left panel's bottom-right corner is at (40, 30).
    EXPECT_EQ(pixel(40, 30), kTopLeft);
    EXPECT_EQ(pixel(41, 30), 0xFF000000u);
    EXPECT_EQ(pixel(40, 31), 0xFF000000u);
    // The bottom-right panel starts at (160 + 119, 120 + 89).
    EXPECT_EQ(pixel(279, 209), kBottomRight);
    EXPECT_EQ(pixel(278, 209), 0xFF000000u);

    // Restarting while it runs starts over at 33; it ends after 33 frames in all.
    transition.startCatch();
    EXPECT_EQ(transition.catchCounter(), 33);
    for (int i = 0; i < 40; ++i) transition.frameStep();
    EXPECT_EQ(transition.catchCounter(), 0);
}

TEST_F(ScreenTransitionTest, MissingPicturesDrawNothingButKeepTheTiming) {
    std::filesystem::remove_all("img");
    ScreenTransition transition;
    transition.load();
    transition.wipe();
    EXPECT_EQ(kit.backend.frames.size(), 11u);
    EXPECT_EQ(kitContext().backBuffer.at(100, 100) | 0xFF000000u, 0xFF000000u);
}

} // namespace
