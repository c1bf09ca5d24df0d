// Window frames drawn by the kit's software renderer: where each part lands, the caller's
// blend mode for the inside only, and missing pictures leaving only their own part out.
#include "tests/ui/test_pictures.h"
#include "ui/window_frames.h"

#include <gtest/gtest.h>

namespace {

// Each part has a colour of its own, so one pixel tells which part was drawn there. The corners go
// top-left, top-right, bottom-left, bottom-right, the order of the tiles in the sheet.
constexpr uint32_t kCorner[4] = {0xE00000, 0x00E000, 0x0000E0, 0xE0E000};
constexpr uint32_t kTopBottom = 0xC0C0C0;
constexpr uint32_t kLeftRight = 0x808080;
constexpr uint32_t kPlain = 0x2040A0;  // style 0
constexpr uint32_t kAccent = 0xA02040; // style 1
// Close to the top-right corner's green but not equal to it: 0xFF against 0xE0.
constexpr uint32_t kScreen = 0x00FF00;

// Corner tiles with their outer-corner pixel black (transparent), as rounded corners have.
void writeFramePictures() {
    writePicture("system/wakuwaku7.bmp", 16, 16, [](int x, int y) -> uint32_t {
        const int tile = (y / 8) * 2 + x / 8;
        // The tile's outer corner in sheet coordinates: tile 1 has (15, 0), tile 2 has (0, 15).
        // Only that one pixel of each tile is black.
        const int cx = tile % 2 == 0 ? 0 : 15, cy = tile < 2 ? 0 : 15;
        return x == cx && y == cy ? 0 : kCorner[tile];
    });
    writeSolid("system/wakuyoko.bmp", 320, 5, kTopBottom);
    writeSolid("system/wakutate.bmp", 5, 240, kLeftRight);
    writeSolid("system/wna.bmp", 320, 240, kPlain);
    writeSolid("system/wac.bmp", 320, 240, kAccent);
}

class WindowFramesTest : public ::testing::Test, protected KitInFolder {
protected:
    // The KitInFolder base is built before this body runs, so the pictures go into the scratch
    // folder.
    WindowFramesTest() { writeFramePictures(); }
};

TEST_F(WindowFramesTest, EveryPartLandsWhereTheFrameNeedsIt) {
    WindowFrames frames;
    frames.load();
    fill(kScreen);
    // Both corners are inclusive: the frame covers columns 10 to 110 and rows 20 to 70, one more
    // each way than the size. The right-hand corner tiles therefore start at 110 - 7 = 103 and the
    // bottom ones at 63.
    frames.draw(10, 20, 110, 70, 0); // 100 x 50
    struct Case {
        const char* what;
        int x, y;
        uint32_t colour;
    };
    // The edges are 5 pixels thick and run between the 8-pixel corners: the top one covers columns
    // 18 to 102 and rows 20 to 24. That leaves rows 25 to 65 for the inside in column 60.
    const Case cases[] = {
        {"outside, left", 9, 40, kScreen},
        {"outside, right", 111, 40, kScreen},
        {"outside, below", 60, 71, kScreen},
        {"top-left corner", 10, 21, kCorner[0]},
        {"top-left corner's black pixel shows the screen", 10, 20, kScreen},
        {"top-right corner", 103, 20, kCorner[1]},
        {"top-right corner's black pixel shows the screen", 110, 20, kScreen},
        {"top-right corner, last column", 110, 21, kCorner[1]},
        {"bottom-left corner", 17, 63, kCorner[2]},
        {"bottom-right corner", 109, 69, kCorner[3]},
        {"top edge", 18, 24, kTopBottom},
        {"top edge's last column", 102, 20, kTopBottom},
        {"bottom edge", 60, 66, kTopBottom},
        {"bottom edge's last row", 60, 70, kTopBottom},
        {"left edge", 14, 28, kLeftRight},
        {"right edge", 106, 61, kLeftRight},
        {"inside", 60, 45, kPlain},
        {"inside, first pixel under the edge", 60, 25, kPlain},
        {"inside, last pixel above the bottom edge", 60, 65, kPlain},
    };
    for (const Case& c : cases) EXPECT_EQ(pixel(c.x, c.y), c.colour) << c.what;

    // The same frame given as position and size; only the style differs, so the inside changes
    // colour and the border stays.
    frames.drawRect(10, 20, 100, 50, 1);
    EXPECT_EQ(pixel(60, 45), kAccent);
    EXPECT_EQ(pixel(18, 20), kTopBottom);
}

TEST_F(WindowFramesTest, AWindowDrawnAtAlpha225HasATranslucentInsideAndAnOpaqueBorder) {
    WindowFrames frames;
    frames.load();
    fill(kScreen);
    // This has to follow fill(), which sets the blend mode back to opaque.
    DxSetBlendMode(kBlendAlpha, 225);
    frames.drawRect(48, 160, 224, 74, 0);
    // 225/255 of the background over 30/255 of the green screen.
    auto mixed = [](uint32_t s, uint32_t d, int shift) {
        // Adding 127 before the division rounds to the nearest value. For green: (64 * 225 + 255 *
        // 30 + 127) / 255 = 86.
        return ((((s >> shift) & 0xFF) * 225 + ((d >> shift) & 0xFF) * 30 + 127) / 255) << shift;
    };
    const uint32_t inside =
        mixed(kPlain, kScreen, 16) | mixed(kPlain, kScreen, 8) | mixed(kPlain, kScreen, 0);
    EXPECT_EQ(pixel(160, 200), inside);
    EXPECT_NE(pixel(160, 200), kPlain);
    EXPECT_EQ(pixel(160, 160), kTopBottom);
    EXPECT_EQ(pixel(48, 200), kLeftRight);
    // One pixel in from (48, 160), which is transparent and would show the screen.
    EXPECT_EQ(pixel(49, 161), kCorner[0]);
    // Drawing leaves the mode opaque, so a caller that wants to go on blending must set it again.
    EXPECT_EQ(static_cast<int>(kitContext().renderer.blendMode()), static_cast<int>(kBlendOpaque));
}

TEST_F(WindowFramesTest, MissingPicturesLeaveOnlyTheirOwnPartsOut) {
    struct Case {
        const char* missing;
        uint32_t corner, edge, inside;
    };
    const Case cases[] = {
        {"system/wakuwaku7.bmp", kScreen, kTopBottom, kPlain},
        {"system/wakuyoko.bmp", kCorner[0], kScreen, kPlain},
        {"system/wna.bmp", kCorner[0], kTopBottom, kScreen},
    };
    for (const Case& c : cases) {
        // Written afresh each round to bring back the picture the round before removed, so that
        // just one is missing at a time.
        writeFramePictures();
        std::filesystem::remove(c.missing);
        WindowFrames frames;
        frames.load();
        fill(kScreen);
        frames.draw(10, 20, 110, 70, 0);
        // With the corners or an edge missing the screen shows through and not the window's
        // inside, so the inside is not painted beneath the border.
        EXPECT_EQ(pixel(11, 21), c.corner) << c.missing;
        EXPECT_EQ(pixel(60, 20), c.edge) << c.missing;
        EXPECT_EQ(pixel(60, 45), c.inside) << c.missing;
        EXPECT_EQ(pixel(14, 40), kLeftRight) << c.missing;
    }
    // A style the game does not have draws the frame without an inside.
    writeFramePictures();
    WindowFrames frames;
    frames.load();
    fill(kScreen);
    frames.draw(10, 20, 110, 70, 2);
    EXPECT_EQ(pixel(60, 45), kScreen);
    EXPECT_EQ(pixel(60, 20), kTopBottom);
}

} // namespace
