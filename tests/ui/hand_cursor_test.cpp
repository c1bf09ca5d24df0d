// The hand cursor drawn by the kit's software renderer: the rocking hand, the still one, and
// the faded hand's pulse, all on counters shared by every call.
#include "tests/ui/test_pictures.h"
#include "ui/hand_cursor.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

class HandCursorTest : public ::testing::Test, protected KitInFolder {
protected:
    HandCursorTest() { writeSolid("system/handicon.bmp", 8, 6, kWhite); }

    // The left edge of the hand on the row y, or -1 when nothing is drawn there.
    static int leftEdge(int y) {
        for (int x = 0; x < 320; ++x) {
            if (pixel(x, y) != 0) return x;
        }
        return -1;
    }
};

TEST_F(HandCursorTest, TheStillHandStaysAtXMinus24) {
    HandCursor hand;
    hand.load();
    for (int call = 0; call < 20; ++call) {
        DxClearDrawScreen();
        hand.draw(100, 50, true, false);
        ASSERT_EQ(leftEdge(48), 76) << call;
        EXPECT_EQ(leftEdge(47), -1) << call;
    }
    EXPECT_EQ(hand.bob(), 0);
    EXPECT_EQ(hand.bobSpeed(), -8);
}

TEST_F(HandCursorTest, TheRockingHandSwingsRightAndBack) {
    HandCursor hand;
    hand.load();
    const std::vector<int> expected = {77, 78, 79, 79, 79, 79, 78, 77, 76, 76,
                                       77, 78, 78, 78, 78, 77, 76, 76, 77, 78};
    std::vector<int> seen;
    for (size_t call = 0; call < expected.size(); ++call) {
        DxClearDrawScreen();
        hand.draw(100, 50, false, false);
        seen.push_back(leftEdge(48));
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(HandCursorTest, TheFadedHandPulsesOverElevenCallsSharedWithEveryOtherHand) {
    HandCursor hand;
    hand.load();
    // White over black: the drawn pixel's value is the opacity.
    const std::vector<uint32_t> cycle = {244, 220, 196, 172, 148, 124, 100, 76, 52, 28, 255};
    std::vector<uint32_t> seen;
    for (int call = 0; call < 22; ++call) {
        DxClearDrawScreen();
        hand.draw(100, 50, true, true);
        seen.push_back(pixel(84, 50) & 0xFF);
        EXPECT_EQ(pixel(83, 50), 0u);
        EXPECT_EQ(static_cast<int>(kitContext().renderer.blendMode()),
                  static_cast<int>(kBlendOpaque));
    }
    std::vector<uint32_t> twice = cycle;
    twice.insert(twice.end(), cycle.begin(), cycle.end());
    EXPECT_EQ(seen, twice);

    // Another menu's hand moves the same counter: three more calls, then the faded hand
    // carries on at the fourth step of the cycle.
    for (int call = 0; call < 3; ++call) hand.draw(10, 10, false, false);
    DxClearDrawScreen();
    hand.draw(100, 50, true, true);
    EXPECT_EQ(pixel(84, 50) & 0xFF, 172u);
}

TEST_F(HandCursorTest, AMissingHandPictureDrawsNothingAndTheCountersRunOn) {
    std::filesystem::remove("system/handicon.bmp");
    HandCursor hand;
    hand.load();
    DxClearDrawScreen();
    for (int call = 0; call < 4; ++call) hand.draw(100, 50, false, call % 2 == 1);
    EXPECT_EQ(leftEdge(48), -1);
    EXPECT_EQ(leftEdge(50), -1);
    EXPECT_EQ(hand.blinkCount(), 4);
    EXPECT_EQ(hand.bob(), -20);
}

} // namespace
