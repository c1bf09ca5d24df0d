// Shift-JIS conversion of the texts the game writes in its sources.
#include "ui/sjis.h"

#include <gtest/gtest.h>

namespace {

TEST(Sjis, ConvertsKanaKanjiAndFullWidthBothWays) {
    struct Case {
        const char* utf8;
        const char* sjis;
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"\xE3\x81\x82", "\x82\xA0"}, // あ
        {"\xE3\x82\xA2", "\x83\x41"}, // ア
        {"\xEF\xBC\xBF", "\x81\x51"}, // ＿
        {"\xE6\xBC\xA2", "\x8A\xBF"}, // 漢
        {"\xEF\xBD\xB1", "\xB1"},     // half-width ｱ
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toSjis(c.utf8), c.sjis) << c.utf8;
        EXPECT_EQ(sjisToUtf8(c.sjis), c.utf8) << c.utf8;
    }
}

TEST(Sjis, UnconvertibleCharactersBecomeOneMarkEach) {
    EXPECT_EQ(toSjis("a\xF0\x9F\x98\x80z"), "a?z");  // an emoji has no Shift-JIS form
    EXPECT_EQ(sjisToUtf8("a\x82"), "a\xEF\xBF\xBD"); // a lead byte cut off at the end
}

} // namespace
