// Portraits drawn by the kit's software renderer: which picture each slot shows and where,
// the fade-in, and what showing, removing and clearing do to the slots.
#include "tests/ui/test_pictures.h"
#include "ui/portraits.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Picture k of the sheet is red with green 20 (k + 1): over black its red value is the
// opacity it was drawn with and its green tells which picture it is.
constexpr uint32_t colourOf(int image) {
    return 0xFF0000u | static_cast<uint32_t>(20 * (image + 1)) << 8;
}

class PortraitsTest : public ::testing::Test, protected KitInFolder {
protected:
    PortraitsTest() {
        writePicture("img/bustupall.png", 800, 544, [](int x, int y) {
            return colourOf((y / Portraits::kHeight) * 4 + x / Portraits::kWidth);
        });
    }
    static int shownImage(int x, int y) {
        const uint32_t p = pixel(x, y);
        return p == 0 ? -1 : static_cast<int>((p >> 8) & 0xFF) / 20 - 1;
    }
    static int blendMode() { return static_cast<int>(kitContext().renderer.blendMode()); }
    static int blendParameter() { return kitContext().renderer.blendParameter(); }
};

TEST_F(PortraitsTest, EachSlotShowsItsFacingAtItsPlace) {
    Portraits portraits;
    portraits.load();
    struct Case {
        int portrait, slot, image, firstX, lastX;
    };
    const Case cases[] = {
        {1, 0, 5, 0, 189}, {1, 1, 1, 130, 319}, {3, 0, 7, 0, 189}, {0, 1, 0, 130, 319}};
    for (const Case& c : cases) {
        portraits.clear();
        portraits.show(c.portrait, c.slot);
        for (int i = 0; i < 5; ++i) portraits.draw(); // past the fade-in
        DxClearDrawScreen();
        portraits.draw();
        EXPECT_EQ(shownImage(c.firstX, 10), c.image) << c.portrait << " in " << c.slot;
        EXPECT_EQ(shownImage(c.lastX, 239), c.image) << c.portrait << " in " << c.slot;
        if (c.firstX > 0) {
            EXPECT_EQ(shownImage(c.firstX - 1, 10), -1);
        } else {
            EXPECT_EQ(shownImage(c.lastX + 1, 10), -1);
        }
    }
}

TEST_F(PortraitsTest, AShownPortraitFadesInOverFourDrawsThenIsOpaque) {
    Portraits portraits;
    portraits.load();
    portraits.show(2, 1);
    std::vector<uint32_t> opacity;
    std::vector<int> modes;
    for (int i = 0; i < 6; ++i) {
        DxClearDrawScreen();
        portraits.draw();
        opacity.push_back(pixel(200, 100) >> 16);
        modes.push_back(blendMode() == kBlendOpaque ? 0 : blendParameter());
    }
    EXPECT_EQ(opacity, (std::vector<uint32_t>{110, 190, 255, 255, 255, 255}));
    EXPECT_EQ(modes, (std::vector<int>{110, 190, 255, 255, 0, 0}));
}

TEST_F(PortraitsTest, ShowingRemovingAndClearingTheSlots) {
    Portraits portraits;
    portraits.load();
    portraits.show(2, 0);
    portraits.draw();
    portraits.draw();
    portraits.show(2, 0); // the same portrait again: the fade goes on
    EXPECT_EQ(portraits.fade(0), 3);
    portraits.show(3, 0); // another portrait starts over
    EXPECT_EQ(portraits.fade(0), 1);
    EXPECT_EQ(portraits.slot(0), 3);

    portraits.show(2, 0);
    portraits.show(2, 1);
    portraits.remove(2);
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(portraits.slot(s), -1);
        EXPECT_EQ(portraits.fade(s), 0);
    }
    DxClearDrawScreen();
    portraits.draw();
    EXPECT_EQ(pixel(100, 100), 0u);

    portraits.show(1, 2); // no such slot
    portraits.show(1, -1);
    EXPECT_EQ(portraits.slot(0), -1);
    EXPECT_EQ(portraits.slot(1), -1);

    portraits.show(0, 0);
    portraits.show(1, 1);
    portraits.clear();
    EXPECT_EQ(portraits.slot(0), -1);
    EXPECT_EQ(portraits.slot(1), -1);
    EXPECT_EQ(portraits.fade(1), 0);
}

TEST_F(PortraitsTest, NumbersWithoutAPictureAndAMissingSheetDrawNothing) {
    Portraits portraits;
    portraits.load();
    portraits.show(4, 0); // would be picture 8 of 8
    portraits.show(-2, 1);
    DxClearDrawScreen();
    portraits.draw();
    EXPECT_EQ(pixel(100, 100), 0u);
    EXPECT_EQ(pixel(250, 100), 0u);

    std::filesystem::remove("img/bustupall.png");
    Portraits missing;
    missing.load();
    missing.show(1, 0);
    missing.draw();
    EXPECT_EQ(pixel(100, 100), 0u);
    EXPECT_EQ(missing.fade(0), 2); // the fade runs on; the window is drawn as ever
}

} // namespace
