// Glyph codes: the one-byte form in which the game keeps and draws all of its text, turned
// from Shift-JIS by encodeGlyphCodes and laid out in 8 x 8 cells by layoutGlyphCodes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace glyph {
constexpr int kEnd = 0;
constexpr int kBlank = 1;     // an empty cell, dropped at the start of a line
constexpr int kLineBreak = 5; // "\n" and "￥"
constexpr int kFirstDrawn = 48;
constexpr int kVoicedMark = 58;     // ゛ drawn raised over the following kana
constexpr int kSemiVoicedMark = 59; // ゜
constexpr int kComma = 60;          // 、
constexpr int kFullStop = 61;       // 。
constexpr int kOpenQuote = 66;      // 「 switches on the speech indent
constexpr int kAsciiComma = 69;
constexpr int kAsciiPeriod = 70;
constexpr int kSpace = 125;
constexpr int kMinus = 164;
constexpr int kRaisedMarkA = 242; // two further raised marks, drawn straight above the next cell
constexpr int kRaisedMarkB = 243;

constexpr int kTileCount = 208; // 26 x 8 tiles of 8 x 8 in a glyph image
constexpr int kTilesPerRow = 26;
constexpr int kTileRows = 8;
constexpr int kCellSize = 8;
constexpr int kLineHeight = 16; // glyphs on the lower 8 pixels, raised marks on the upper 8
} // namespace glyph

// Tile index drawn for a code, or -1 for codes that draw no tile (0..47).
// Codes 48..228 use tiles 0..180; tile 181 is skipped, so 229..255 use 182..208 (the last has
// no tile in a 208-tile image and so draws nothing).
int glyphTileForCode(int code);

// Shift-JIS in, zero-terminated glyph codes out. At most outCapacity bytes are written
// (terminator included); the result is never longer than the input. Returns the number of
// codes written before the terminator.
size_t encodeGlyphCodes(const char* sjis, char* out, size_t outCapacity);
std::string encodeGlyphCodes(std::string_view sjis);

// Lays out a zero-terminated code string in cells 8 pixels wide on lines 16 pixels apart.
// A line holds width + 1 cells (one more when that one is 、 。 , or .); layout stops after
// maxLines lines. Every tile to draw is handed to place(tile, x, y).
using GlyphPlacer = std::function<void(int tile, int x, int y)>;
void layoutGlyphCodes(int x, int y, int width, int maxLines, const char* codes,
                      const GlyphPlacer& place);

// Decimal text of n as glyph codes (digits are their own codes; a minus sign for negatives).
std::string numberGlyphCodes(int n);
