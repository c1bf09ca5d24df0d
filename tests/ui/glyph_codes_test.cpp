// The glyph font's character table and its cell layout rules.
#include "ui/glyph_codes.h"
#include "ui/sjis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<int> codesOf(const std::string& utf8) {
    const std::string codes = encodeGlyphCodes(toSjis(utf8));
    std::vector<int> out;
    for (char c : codes) out.push_back(static_cast<unsigned char>(c));
    return out;
}

struct EncodeCase {
    const char* text;
    std::vector<int> codes;
};

class EncodeTable : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTable, GivesTheCodesOfTheCharacterTable) {
    EXPECT_EQ(codesOf(GetParam().text), GetParam().codes) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    EveryRow, EncodeTable,
    ::testing::Values(
        // blanks and line breaks
        EncodeCase{"＿_$%'()\\^`|~\t", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        EncodeCase{"\n￥", {5, 5}}, EncodeCase{" 　", {125, 125}},
        // digits, half and full width
        EncodeCase{"09０９", {48, 57, 48, 57}},
        // punctuation and symbols
        EncodeCase{"、。!！?？@著終「:;,.<>/",
                   {60, 61, 62, 62, 63, 63, 64, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73}},
        EncodeCase{"+-\"*=#&Ⅲ[{]}～・…",
                   {163, 164, 165, 166, 167, 168, 169, 170, 171, 171, 172, 172, 175, 176, 234}},
        EncodeCase{"○×□△", {137, 139, 215, 217}},
        // letters: lower case draws as upper case; full-width lower case has no glyph
        EncodeCase{"AZazＡＺ", {74, 99, 74, 99, 74, 99}}, EncodeCase{"ａｚ", {}},
        // hiragana rows
        EncodeCase{"あおかとなのはほまも", {100, 104, 105, 119, 120, 124, 126, 130, 131, 135}},
        EncodeCase{"やゆよらろわをんっ", {136, 138, 140, 141, 145, 146, 150, 152, 153}},
        EncodeCase{"ゃゅょーぁぉ", {154, 155, 156, 157, 158, 162}},
        // katakana rows (small ka and ke as the full-size ones)
        EncodeCase{"アオカトナノハホマモ", {178, 182, 183, 197, 198, 202, 204, 208, 209, 213}},
        EncodeCase{"ヤユヨラロワヲンッ", {214, 216, 218, 219, 223, 224, 228, 229, 230}},
        EncodeCase{"ャョァォヵヶ", {231, 233, 235, 239, 183, 186}},
        // kanji with a glyph of their own
        EncodeCase{"剣盾靴魔離押体賽膿渥", {147, 148, 149, 151, 173, 174, 240, 241, 242, 243}},
        // voiced and half-voiced kana: the mark first, then the plain kana
        EncodeCase{"がぞぢどばぼ", {58, 105, 58, 114, 58, 116, 58, 119, 58, 126, 58, 130}},
        EncodeCase{"ぱぽパポ", {59, 126, 59, 130, 59, 204, 59, 208}},
        EncodeCase{"ガヂボヴ", {58, 183, 58, 194, 58, 208, 58, 180}},
        // the old kana end the text where they stand
        EncodeCase{"あゐい", {100}}, EncodeCase{"あゎ", {100}}, EncodeCase{"アヱイ", {178}},
        EncodeCase{"ヰ", {}}, EncodeCase{"ヮア", {}},
        // characters outside the table are skipped
        EncodeCase{"あ漢字い", {100, 101}}, EncodeCase{"」", {}}));

TEST(EncodeText, SkipsStrayBytesAndStopsAtACutOffCharacter) {
    // Half-width katakana (single bytes) have no glyph and must not swallow the next letter.
    EXPECT_EQ(encodeGlyphCodes(std::string("\xB1"
                                           "A")),
              std::string(1, char(74)));
    // A lead byte right before the end is dropped, not read past.
    EXPECT_EQ(encodeGlyphCodes(std::string("A\x82")), std::string(1, char(74)));
}

TEST(EncodeText, NeverWritesPastTheOutputArea) {
    const std::string sjis = toSjis("ばばばば");
    char out[4] = {9, 9, 9, 9};
    EXPECT_EQ(encodeGlyphCodes(sjis.c_str(), out, sizeof out), 3u);
    EXPECT_EQ(out[3], 0);
}

TEST(GlyphTiles, SkipTile181) {
    EXPECT_EQ(glyphTileForCode(47), -1);
    EXPECT_EQ(glyphTileForCode(48), 0);
    EXPECT_EQ(glyphTileForCode(228), 180);
    EXPECT_EQ(glyphTileForCode(229), 182);
    EXPECT_EQ(glyphTileForCode(254), 207);
}

struct Placed {
    int tile, x, y;
    bool operator==(const Placed&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Placed& p) {
    return os << "{tile " << p.tile << " at " << p.x << "," << p.y << "}";
}

std::vector<Placed> layout(const std::string& utf8, int width, int maxLines = 999) {
    std::vector<Placed> placed;
    const std::string codes = encodeGlyphCodes(toSjis(utf8));
    layoutGlyphCodes(100, 50, width, maxLines, codes.c_str(), [&](int tile, int x, int y) {
        placed.push_back({tile, x, y});
    });
    return placed;
}

TEST(Layout, VoicingMarkSitsRaisedOverTheFollowingKana) {
    EXPECT_EQ(encodeGlyphCodes(toSjis("ばあ")), std::string("\x3A\x7E\x64"));
    EXPECT_THAT(layout("ばあ", 50), ::testing::ElementsAre(Placed{10, 102, 42}, Placed{78, 100, 50},
                                                           Placed{52, 108, 50}));
}

TEST(Layout, RaisedMarksDoNotAdvance) {
    const char codes[] = {char(242), char(100), char(243), char(101), 0};
    std::vector<Placed> placed;
    layoutGlyphCodes(0, 20, 50, 9, codes, [&](int t, int x, int y) {
        placed.push_back({t, x, y});
    });
    EXPECT_THAT(placed, ::testing::ElementsAre(Placed{195, 0, 12}, Placed{52, 0, 20},
                                               Placed{196, 8, 12}, Placed{53, 8, 20}));
}

TEST(Layout, BlanksAtTheStartOfALineAreDropped) {
    EXPECT_THAT(layout("＿＿あ", 50), ::testing::ElementsAre(Placed{52, 100, 50}));
    EXPECT_THAT(layout("あ＿い", 50),
                ::testing::ElementsAre(Placed{52, 100, 50}, Placed{53, 116, 50}));
    // After a forced break the next line starts clean as well.
    EXPECT_THAT(layout("あ\n_い", 50),
                ::testing::ElementsAre(Placed{52, 100, 50}, Placed{53, 100, 66}));
}

TEST(Layout, SpeechIndentsItsContinuationLines) {
    EXPECT_THAT(layout("「あいう", 2),
                ::testing::ElementsAre(Placed{18, 100, 50}, Placed{52, 108, 50},
                                       Placed{53, 116, 50}, Placed{54, 108, 66}));
    // A blank right after the indent is dropped like one at the line start.
    EXPECT_THAT(layout("「あい＿う", 2),
                ::testing::ElementsAre(Placed{18, 100, 50}, Placed{52, 108, 50},
                                       Placed{53, 116, 50}, Placed{54, 108, 66}));
}

TEST(Layout, WrapsAfterWidthPlusOneCellsWithRoomForClosingPunctuation) {
    const std::vector<Placed> twelve = layout("あいうえおかきくけこさし", 10);
    ASSERT_EQ(twelve.size(), 12u);
    EXPECT_EQ(twelve[10].y, 50);
    EXPECT_EQ(twelve[11], (Placed{63, 100, 66}));

    const std::vector<Placed> closing = layout("あいうえおかきくけこさ。", 10);
    ASSERT_EQ(closing.size(), 12u);
    EXPECT_EQ(closing[11], (Placed{13, 188, 50}));
    // Only one extra cell: the second closing mark goes to the next line.
    const std::vector<Placed> two = layout("あいうえおかきくけこさ。。", 10);
    EXPECT_EQ(two[12].y, 66);
}

TEST(Layout, StopsAfterMaxLines) {
    EXPECT_EQ(layout("あい\nうえ\nおか", 50, 2).size(), 4u);
    EXPECT_EQ(layout("あいうえ", 1, 1).size(), 2u);
}

TEST(Layout, IgnoresUnusedControlCodes) {
    const char codes[] = {2, 3, 4, 6, 47, 100, 0};
    std::vector<Placed> placed;
    layoutGlyphCodes(0, 0, 50, 9, codes, [&](int t, int x, int y) { placed.push_back({t, x, y}); });
    EXPECT_THAT(placed, ::testing::ElementsAre(Placed{52, 0, 0}));
}

} // namespace
