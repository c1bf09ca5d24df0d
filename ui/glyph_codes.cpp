// The character table of the glyph font (Shift-JIS → glyph codes) and the cell layout rules.
#include "ui/glyph_codes.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Entry of the double-byte table: 0 = the character draws nothing; otherwise the low byte is
// the glyph code and the high byte the voicing mark that goes in front of it (0 for none).
// kEndsText marks the few old kana the font lacks: they end the text where they stand.
constexpr uint16_t kEndsText = 0xFFFF;

// Decodes one UTF-8 character of our own table strings (always well-formed).
char32_t nextCodePoint(const char*& s) {
    const auto b = static_cast<unsigned char>(*s);
    char32_t cp;
    int extra;
    if (b < 0x80) {
        cp = b;
        extra = 0;
    } else if (b < 0xE0) {
        cp = b & 0x1F;
        extra = 1;
    } else if (b < 0xF0) {
        cp = b & 0x0F;
        extra = 2;
    } else {
        cp = b & 0x07;
        extra = 3;
    }
    ++s;
    for (int i = 0; i < extra; ++i, ++s) cp = (cp << 6) | (static_cast<unsigned char>(*s) & 0x3F);
    return cp;
}

// Shift-JIS of a hiragana (ぁ..ん) or katakana (ァ..ヶ); both rows are contiguous apart from
// the katakana row skipping trail byte 0x7F.
uint16_t kanaToSjis(char32_t cp) {
    if (cp >= 0x3041 && cp <= 0x3093) return static_cast<uint16_t>(0x829F + (cp - 0x3041));
    if (cp >= 0x30A1 && cp <= 0x30F6) {
        unsigned trail = 0x40 + (cp - 0x30A1);
        if (trail >= 0x7F) ++trail;
        return static_cast<uint16_t>(0x8300 | trail);
    }
    return 0;
}

struct KanaRun {
    int firstCode;
    const char* kana; // consecutive codes from firstCode
};

// The plain kana, in the order of their tiles.
constexpr KanaRun kPlainKana[] = {
    {100, "あいうえお"},
    {105, "かきくけこさしすせそたちつてと"},
    {120, "なにぬねの"},
    {126, "はひふへほ"},
    {131, "まみむめも"},
    {136, "や"},
    {138, "ゆ"},
    {140, "よ"},
    {141, "らりるれろ"},
    {146, "わ"},
    {150, "を"},
    {152, "ん"},
    {153, "っ"},
    {154, "ゃゅょ"},
    {158, "ぁぃぅぇぉ"},
    {178, "アイウエオ"},
    {183, "カキクケコサシスセソタチツテト"},
    {198, "ナニヌネノ"},
    {204, "ハヒフヘホ"},
    {209, "マミムメモ"},
    {214, "ヤ"},
    {216, "ユ"},
    {218, "ヨ"},
    {219, "ラリルレロ"},
    {224, "ワ"},
    {228, "ヲ"},
    {229, "ン"},
    {230, "ッ"},
    {231, "ャュョ"},
    {235, "ァィゥェォ"},
    {183, "ヵ"}, // small ka and ke draw as the full-size ones
    {186, "ヶ"},
};

// Voiced kana are the plain kana one code point below; half-voiced two below.
constexpr const char* kVoiced = "がぎぐげござじずぜぞだぢづでどばびぶべぼ"
                                "ガギグゲゴザジズゼゾダヂヅデドバビブベボ";
constexpr const char* kSemiVoiced = "ぱぴぷぺぽパピプペポ";
constexpr const char* kEndingKana = "ゎゐゑヮヰヱ";

struct SjisCode {
    uint16_t sjis;
    uint8_t code;
};

// The other double-byte characters of the font.
constexpr SjisCode kSymbols[] = {
    {0x8151, 1},   // ＿
    {0x818F, 5},   // ￥
    {0x8141, 60},  // 、
    {0x8142, 61},  // 。
    {0x8149, 62},  // ！
    {0x8148, 63},  // ？
    {0x9298, 64},  // 著
    {0x8F49, 65},  // 終
    {0x8175, 66},  // 「
    {0x8140, 125}, // full-width space
    {0x819B, 137}, // ○
    {0x817E, 139}, // ×
    {0x8C95, 147}, // 剣
    {0x8F82, 148}, // 盾
    {0x8C43, 149}, // 靴
    {0x9682, 151}, // 魔
    {0x815B, 157}, // ー
    {0x8756, 170}, // Ⅲ
    {0x97A3, 173}, // 離
    {0x899F, 174}, // 押
    {0x8160, 175}, // ～
    {0x8145, 176}, // ・
    {0x81A0, 215}, // □
    {0x81A2, 217}, // △
    {0x8163, 234}, // …
    {0x91CC, 240}, // 体
    {0xE6CE, 241}, // 賽
    {0x945E, 242}, // 膿
    {0x88AD, 243}, // 渥
};

using DoubleByteTable = std::array<uint16_t, 0x10000>;

DoubleByteTable buildDoubleByteTable() {
    DoubleByteTable table{};
    for (const KanaRun& run : kPlainKana) {
        int code = run.firstCode;
        for (const char* s = run.kana; *s != 0; ++code) {
            table[kanaToSjis(nextCodePoint(s))] = static_cast<uint16_t>(code);
        }
    }
    auto addMarked = [&](const char* list, int mark, int distance) {
        for (const char* s = list; *s != 0;) {
            const char32_t cp = nextCodePoint(s);
            const uint16_t plain = table[kanaToSjis(cp - static_cast<char32_t>(distance))];
            table[kanaToSjis(cp)] = static_cast<uint16_t>((mark << 8) | plain);
        }
    };
    addMarked(kVoiced, glyph::kVoicedMark, 1);
    addMarked(kSemiVoiced, glyph::kSemiVoicedMark, 2);
    table[kanaToSjis(U'ヴ')] =
        static_cast<uint16_t>((glyph::kVoicedMark << 8) | table[kanaToSjis(U'ウ')]);
    for (const char* s = kEndingKana; *s != 0;) table[kanaToSjis(nextCodePoint(s))] = kEndsText;
    for (int i = 0; i < 10; ++i) table[0x824F + i] = static_cast<uint16_t>(48 + i); // ０-９
    for (int i = 0; i < 26; ++i) table[0x8260 + i] = static_cast<uint16_t>(74 + i); // Ａ-Ｚ
    for (const SjisCode& s : kSymbols) table[s.sjis] = s.code;
    return table;
}

const DoubleByteTable& doubleByteTable() {
    static const DoubleByteTable table = buildDoubleByteTable();
    return table;
}

// Glyph code of a single-byte character (0x01..0x7F); 0 = draws nothing.
int asciiCode(unsigned char c) {
    if (c == '\n') return glyph::kLineBreak;
    if (c < 0x20 || c == 0x7F) return glyph::kBlank;
    if (c >= '0' && c <= '9') return 48 + (c - '0');
    if (c >= 'A' && c <= 'Z') return 74 + (c - 'A');
    if (c >= 'a' && c <= 'z') return 74 + (c - 'a');
    switch (c) {
    case ' ':
        return glyph::kSpace;
    case '$':
    case '%':
    case '\'':
    case '(':
    case ')':
    case '\\':
    case '^':
    case '_':
    case '`':
    case '|':
    case '~':
        return glyph::kBlank;
    case '!':
        return 62;
    case '?':
        return 63;
    case '@':
        return 64;
    case ':':
        return 67;
    case ';':
        return 68;
    case ',':
        return 69;
    case '.':
        return 70;
    case '<':
        return 71;
    case '>':
        return 72;
    case '/':
        return 73;
    case '+':
        return 163;
    case '-':
        return 164;
    case '"':
        return 165;
    case '*':
        return 166;
    case '=':
        return 167;
    case '#':
        return 168;
    case '&':
        return 169;
    case '[':
    case '{':
        return 171;
    case ']':
    case '}':
        return 172;
    default:
        return 0;
    }
}

bool isLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

} // namespace

int glyphTileForCode(int code) {
    if (code < glyph::kFirstDrawn || code > 255) return -1;
    return code <= 228 ? code - 48 : code - 47;
}

size_t encodeGlyphCodes(const char* sjis, char* out, size_t outCapacity) {
    if (outCapacity == 0) return 0;
    const DoubleByteTable& table = doubleByteTable();
    size_t n = 0;
    auto put = [&](int code) {
        if (n + 1 < outCapacity) out[n++] = static_cast<char>(code);
    };
    const auto* p = reinterpret_cast<const unsigned char*>(sjis);
    while (*p != 0 && n + 1 < outCapacity) {
        const unsigned char b = *p;
        if (b < 0x80) {
            if (int code = asciiCode(b); code != 0) put(code);
            ++p;
            continue;
        }
        if (!isLeadByte(b)) {
            ++p; // half-width katakana and stray bytes have no glyph
            continue;
        }
        if (p[1] == 0) break; // a lead byte cut off by the end of the text
        const uint16_t entry = table[static_cast<uint16_t>((b << 8) | p[1])];
        p += 2;
        if (entry == kEndsText) break;
        if (entry == 0) continue;
        if (entry >> 8) put(entry >> 8);
        put(entry & 0xFF);
    }
    out[n] = 0;
    return n;
}

std::string encodeGlyphCodes(std::string_view sjis) {
    std::string input(sjis);
    std::string out(input.size() + 1, '\0');
    out.resize(encodeGlyphCodes(input.c_str(), out.data(), out.size()));
    return out;
}

void layoutGlyphCodes(int x, int y, int width, int maxLines, const char* codes,
                      const GlyphPlacer& place) {
    int px = x;
    int py = y;
    int cells = 0;
    int indent = 0;
    int lines = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(codes);
    for (; *p != 0; ++p) {
        const int c = *p;
        if (c == glyph::kLineBreak) {
            cells = width + 5; // always breaks below
        } else if (c == glyph::kBlank) {
            if (!(cells == 0 || (cells == 1 && indent == 1))) {
                px += glyph::kCellSize;
                ++cells;
            }
        } else if (c >= glyph::kFirstDrawn) {
            const int tile = glyphTileForCode(c);
            if (c == glyph::kVoicedMark || c == glyph::kSemiVoicedMark) {
                place(tile, px + 2, py - glyph::kCellSize);
            } else if (c == glyph::kRaisedMarkA || c == glyph::kRaisedMarkB) {
                place(tile, px, py - glyph::kCellSize);
            } else {
                place(tile, px, py);
                px += glyph::kCellSize;
                ++cells;
                if (c == glyph::kOpenQuote) indent = 1;
            }
        }
        if (cells > width) {
            const int next = p[1];
            const bool closing = next == glyph::kComma || next == glyph::kFullStop ||
                                 next == glyph::kAsciiComma || next == glyph::kAsciiPeriod;
            if (closing && cells <= width + 1) continue;
            py += glyph::kLineHeight;
            cells = indent;
            px = x + glyph::kCellSize * indent;
            if (++lines >= maxLines) return;
        }
    }
}

std::string numberGlyphCodes(int n) {
    // Via the decimal text; digits and the minus sign have the same codes as their ASCII.
    const std::string text = std::to_string(n);
    return encodeGlyphCodes(text);
}
