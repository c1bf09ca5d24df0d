// Reading the settings file: the ignored first word, mixed whitespace, short and bad files.
#include "app/settings.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The first word has punctuation but no whitespace, so it ends at the first separator. Multiples
// of 3 are positive and the others negative: slot 1 holds -1 and slot 255 holds 255.
std::string fullFile(const char* separator) {
    std::string text = "ANY-spelling_of*the+word";
    for (int i = 0; i < 256; ++i) text += separator + std::to_string(i % 3 == 0 ? i : -i);
    return text;
}

TEST(Settings, MixedWhitespaceReadsTheSame) {
    const GameSettings crlf = parseSettings(fullFile("\r\n"));
    EXPECT_EQ(crlf.valuesRead, 256);
    for (const char* sep : {" ", "\t", "\n", " \t\r\n  "}) {
        const GameSettings other = parseSettings(fullFile(sep));
        EXPECT_EQ(other.slots, crlf.slots) << "separator " << int(sep[0]);
    }
    // Fixed values are checked as well, since two reads that went wrong in the same way would
    // still compare equal.
    EXPECT_EQ(crlf.slots[0], 0);
    EXPECT_EQ(crlf.slots[1], -1);
    EXPECT_EQ(crlf.slots[255], 255);
}

TEST(Settings, BadAndShortFilesLeaveTheRestOff) {
    struct Case {
        const char* what;
        std::string text;
        int valuesRead;
        int slot4;
        int slot5;
    };
    // Reading stops at the first thing that is no number, and later numbers are lost. "7abc" still
    // counts as 7, giving five values, while a lone sign counts as none, giving four.
    const Case cases[] = {
        {"empty", "", 0, 0, 0},
        {"word only", "NLCONFIG\r\n", 0, 0, 0},
        {"short", "w 1 1 1 1 1", 5, 1, 0},
        {"stops at the first non-number", "w 1 1 1 1 x 1", 4, 0, 0},
        {"number run into text", "w 1 1 1 1 7abc 1", 5, 7, 0},
        {"lone sign", "w 1 1 1 1 - 1", 4, 0, 0},
        {"plus sign", "w 0 0 0 0 +2 +3", 6, 2, 3},
        {"huge values saturate", "w 0 0 0 0 99999999999 -99999999999", 6, 2147483647,
         -2147483647 - 1},
    };
    for (const Case& c : cases) {
        const GameSettings s = parseSettings(c.text);
        EXPECT_EQ(s.valuesRead, c.valuesRead) << c.what;
        EXPECT_EQ(s.slots[4], c.slot4) << c.what;
        EXPECT_EQ(s.slots[5], c.slot5) << c.what;
        EXPECT_EQ(s.slots[255], 0) << c.what;
    }
}

TEST(Settings, FlagsAndFont) {
    // Any value but 0 turns a flag on, so 2 and -1 both do. The 5 is the ninth number and lands in
    // slot 8, the font.
    GameSettings s = parseSettings("w 2 -1 0 0 0 0 0 0 5");
    EXPECT_TRUE(s.flag(slot::kWindowed));
    EXPECT_TRUE(s.flag(slot::kColour32));
    EXPECT_FALSE(s.flag(slot::kHardware3d));
    EXPECT_EQ(s.fontIndex(), 5);
    // The slot is set directly, which shows that the range is checked when the font is asked for,
    // with 0 as the fallback.
    for (int bad : {10, -1, 255}) {
        s.slots[slot::kFont] = bad;
        EXPECT_EQ(s.fontIndex(), 0) << bad;
    }
}

} // namespace
