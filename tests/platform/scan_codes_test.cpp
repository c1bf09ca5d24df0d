// The key table and the combined joypad mask, for every key the game reads.
#include "platform/scan_codes.h"

#include <array>
#include <gtest/gtest.h>

namespace {

int bitsWith(std::initializer_list<int> down) {
    std::array<uint8_t, 256> keys{};
    for (int code : down) keys[code] = 1;
    return keyboardPadBits(keys.data());
}

TEST(KeyboardPadBits, EveryKeyTheGameUsesSetsItsBit) {
    struct Case {
        int scanCode;
        int bit;
    };
    const Case cases[] = {
        {scan::kDown, pad::kDown},    {scan::kNumpad2, pad::kDown},  {scan::kLeft, pad::kLeft},
        {scan::kNumpad4, pad::kLeft}, {scan::kRight, pad::kRight},   {scan::kNumpad6, pad::kRight},
        {scan::kUp, pad::kUp},        {scan::kNumpad8, pad::kUp},    {scan::kZ, pad::kButton1},
        {scan::kX, pad::kButton2},    {scan::kC, pad::kButton3},     {scan::kA, pad::kButton4},
        {scan::kS, pad::kButton5},    {scan::kD, pad::kButton6},     {scan::kQ, pad::kButton7},
        {scan::kW, pad::kButton8},    {scan::kEscape, pad::kEscape}, {scan::kSpace, pad::kSpace},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bitsWith({c.scanCode}), c.bit) << "scan code " << c.scanCode;
    }
    EXPECT_EQ(bitsWith({}), 0);
    EXPECT_EQ(bitsWith({scan::kEnd, scan::kTab, scan::kHome, scan::kReturn}), 0);
    EXPECT_EQ(bitsWith({scan::kUp, scan::kX, scan::kSpace}),
              pad::kUp | pad::kButton2 | pad::kSpace);
}

TEST(ScanCodeNames, ScriptNamesResolveToDirectInputCodes) {
    EXPECT_EQ(scanCodeFromName("Esc"), 1);
    EXPECT_EQ(scanCodeFromName("Tab"), 15);
    EXPECT_EQ(scanCodeFromName("Enter"), 28);
    EXPECT_EQ(scanCodeFromName("Home"), 199);
    EXPECT_EQ(scanCodeFromName("End"), 207);
    EXPECT_EQ(scanCodeFromName("x"), scan::kX);
    EXPECT_EQ(scanCodeFromName("Z"), scan::kZ);
    EXPECT_EQ(scanCodeFromName("7"), scan::k7);
    EXPECT_EQ(scanCodeFromName("F12"), scan::kF12);
    EXPECT_EQ(scanCodeFromName("Numpad8"), scan::kNumpad8);
    EXPECT_FALSE(scanCodeFromName("NoSuchKey").has_value());
    EXPECT_FALSE(scanCodeFromName("").has_value());
}

} // namespace
