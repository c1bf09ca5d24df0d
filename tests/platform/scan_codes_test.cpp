// The combined joypad mask as the keyboard fills it, and the key names of the runner's scripts.
#include "platform/scan_codes.h"

#include <array>
#include <gtest/gtest.h>

namespace {

int bitsWith(std::initializer_list<int> down) {
    std::array<uint8_t, 256> keys{};
    for (int code : down) keys[code] = 1;
    return keyboardPadBits(keys.data());
}

// What a player finds: every button of the mask answers to some key, no key presses two of
// them, each direction has its arrow and its numeric-pad key, and keys held together add up.
TEST(KeyboardPadBits, EveryButtonHasAKeyAndNoKeyPressesTwo) {
    std::array<int, 14> keysPerBit{};
    int allBits = 0;
    for (int code = 0; code < 256; ++code) {
        const int bits = bitsWith({code});
        EXPECT_EQ(bits & (bits - 1), 0) << "scan code " << code << " sets " << bits;
        for (int bit = 0; bit < 14; ++bit)
            if ((bits >> bit) & 1) ++keysPerBit[static_cast<size_t>(bit)];
        allBits |= bits;
    }
    EXPECT_EQ(allBits, (1 << 14) - 1);
    for (int direction : {pad::kDown, pad::kLeft, pad::kRight, pad::kUp}) {
        int bit = 0;
        while ((1 << bit) != direction) ++bit;
        EXPECT_EQ(keysPerBit[static_cast<size_t>(bit)], 2) << "direction bit " << bit;
    }
    EXPECT_EQ(bitsWith({}), 0);
    EXPECT_EQ(bitsWith({scan::kUp, scan::kX, scan::kSpace}),
              bitsWith({scan::kUp}) | bitsWith({scan::kX}) | bitsWith({scan::kSpace}));
}

// The keys the controls table of the README promises.
TEST(KeyboardPadBits, TheDocumentedKeysReachTheirButtons) {
    EXPECT_EQ(bitsWith({scan::kNumpad8}), bitsWith({scan::kUp}));
    EXPECT_EQ(bitsWith({scan::kNumpad2}), bitsWith({scan::kDown}));
    EXPECT_EQ(bitsWith({scan::kX}), pad::kButton2); // confirm
    EXPECT_EQ(bitsWith({scan::kC}), pad::kButton3); // cancel
    EXPECT_EQ(bitsWith({scan::kEscape}), pad::kEscape);
    EXPECT_EQ(bitsWith({scan::kEnd, scan::kTab, scan::kHome, scan::kReturn}), 0);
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
