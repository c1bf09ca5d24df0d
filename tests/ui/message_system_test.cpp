// The message buffer and the number fields of MessageSystem.
#include "ui/message_system.h"
#include "ui/sjis.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Checks how MessageSystem turns numbers into digits and a drawing position, and how its message
// buffer gathers text, ready-made codes and numbers. clearMessage starts a message, the append
// calls add to its end, and takeMessage copies it out without emptying it.
TEST(NumberField, PadsClampsAndRightAligns) {
    struct Case {
        int value, width, max, min;
        bool zeroPad;
        std::string codes;
        int x;
    };
    // Cells are 8 wide. Zero padding follows the digits of max, not the width: 5 with max 99 is
    // "05", and in a width of 4 it starts at 100 + (4 - 2) * 8 = 116. A max of 0 sets no upper
    // limit, and a width of 0 leaves x alone.
    const Case cases[] = {
        {5, 2, 99, 0, true, "05", 100},       {5, 4, 99, 0, true, "05", 116},
        {5, 2, 99, 0, false, "5", 108},       {120, 0, 99, 0, false, "99", 100},
        {120, 0, 0, 0, false, "120", 100},    {-3, 0, 99, 0, false, "0", 100},
        {12345, 3, 0, 0, false, "12345", 84}, // wider than its field: extends to the left
    };
    for (const Case& c : cases) {
        const MessageSystem::NumberField field =
            MessageSystem::numberField(100, c.value, c.width, c.max, c.min, c.zeroPad);
        EXPECT_EQ(field.codes, c.codes) << c.value << " width " << c.width;
        EXPECT_EQ(field.x, c.x) << c.value << " width " << c.width;
    }
}

// The returned x counts the decimal digits, and a single cell for any n below 10, negative
// numbers included.
TEST(MessageSystem, DrawNumberAdvancesByItsDigits) {
    const MessageSystem messages;
    const struct {
        int n, advance;
    } cases[] = {{0, 8}, {7, 8}, {10, 16}, {123, 24}, {-1, 8}, {-123, 8}, {-2147483647, 8}};
    for (const auto& c : cases) EXPECT_EQ(messages.drawNumber(40, 0, c.n), 40 + c.advance) << c.n;
}

TEST(MessageBuffer, AssemblesTextCodesAndNumbers) {
    MessageSystem messages;
    messages.clearMessage();
    messages.appendText(toSjis("が＿").c_str());
    const char name[] = {char(178), char(183), 0};
    messages.appendCodes(name);
    messages.appendNumber(120);
    char out[MessageSystem::kMessageCapacity];
    // The count includes the closing zero: two codes for が, one for the blank, two for the name,
    // three digits and the zero make 9. An empty message therefore counts 1.
    EXPECT_EQ(messages.takeMessage(out), 9);
    EXPECT_EQ(std::string(out), std::string("\x3A\x69\x01\xB2\xB7"
                                            "120"));
    messages.clearMessage();
    EXPECT_EQ(messages.takeMessage(out), 1);
    EXPECT_EQ(out[0], 0);
}

TEST(MessageBuffer, OverlongMessagesAreCutAtTheBufferSize) {
    MessageSystem messages;
    const std::string hundred(100, 'A');
    for (int i = 0; i < 10; ++i) messages.appendText(hundred.c_str());
    char out[MessageSystem::kMessageCapacity];
    EXPECT_EQ(messages.takeMessage(out), 812);
    EXPECT_EQ(std::string(out).size(), 811u);
    // A smaller destination gets a terminated prefix.
    char small[4];
    // Four bytes hold three codes and the closing zero; 74 is the code of A.
    messages.takeMessage(small, sizeof small);
    EXPECT_EQ(std::string(small), std::string(3, char(74)));
}

// An index outside 1 to 9 falls back to the same file as 0.
TEST(MessageSystem, FontFilesAndFallbackIndex) {
    EXPECT_EQ(MessageSystem::fontFile(0), "system\\letter.bmp");
    EXPECT_EQ(MessageSystem::fontFile(1), "system\\font_01.png");
    EXPECT_EQ(MessageSystem::fontFile(9), "system\\font_09.png");
    EXPECT_EQ(MessageSystem::fontFile(10), "system\\letter.bmp");
    EXPECT_EQ(MessageSystem::fontFile(-1), "system\\letter.bmp");
}

} // namespace
