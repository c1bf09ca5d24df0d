// Glyph codes of the game's 8x8 font: which Shift-JIS character draws with which tile.
// TODO(party): forward to MessageSystem::encodeText once the message system is in the tree, so
// that one table serves the whole game.
#include "party/stored_text.h"

#include "ui/sjis.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Splits UTF-8 text into its characters.
std::vector<std::string> characters(std::string_view utf8) {
    std::vector<std::string> out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.emplace_back(utf8.substr(i, length));
        i += length;
    }
    return out;
}

struct GlyphTables {
    // Shift-JIS double-byte character → one or two codes (a voicing mark first).
    std::unordered_map<uint16_t, std::string> doubles;
    // Single byte → code (0 = nothing).
    std::array<uint8_t, 256> singles{};
    // Code (or mark + code) → UTF-8 text, for reading back.
    std::unordered_map<std::string, std::string> reverse;

    void addDouble(const std::string& utf8, std::string codes, bool preferred = true) {
        const std::string sjis = toSjis(utf8);
        if (sjis.size() != 2) return;
        const uint16_t key = static_cast<uint16_t>((static_cast<unsigned char>(sjis[0]) << 8) |
                                                   static_cast<unsigned char>(sjis[1]));
        doubles[key] = codes;
        if (preferred && !codes.empty() && codes[0] != 0) reverse.emplace(codes, utf8);
    }

    // A row of characters with consecutive codes starting at `first`.
    void addRow(std::string_view utf8, int first, std::string_view mark = {}) {
        int code = first;
        for (const std::string& ch : characters(utf8)) {
            addDouble(ch, std::string(mark) + static_cast<char>(code));
            ++code;
        }
    }

    // Voiced kana: each character of `voiced` draws as `mark` + the code of the same position in
    // `plain`.
    void addVoiced(std::string_view voiced, std::string_view plain, char mark) {
        const auto v = characters(voiced);
        const auto p = characters(plain);
        for (size_t i = 0; i < v.size() && i < p.size(); ++i) {
            const std::string sjis = toSjis(p[i]);
            const uint16_t key = static_cast<uint16_t>((static_cast<unsigned char>(sjis[0]) << 8) |
                                                       static_cast<unsigned char>(sjis[1]));
            auto it = doubles.find(key);
            if (it != doubles.end()) addDouble(v[i], std::string(1, mark) + it->second);
        }
    }

    GlyphTables() {
        // ASCII.
        for (int c = 1; c < 0x80; ++c) singles[static_cast<size_t>(c)] = 1;
        singles['\n'] = 5;
        singles[' '] = 125;
        for (int c = '0'; c <= '9'; ++c)
            singles[static_cast<size_t>(c)] = static_cast<uint8_t>(48 + c - '0');
        for (int c = 'A'; c <= 'Z'; ++c) {
            singles[static_cast<size_t>(c)] = static_cast<uint8_t>(74 + c - 'A');
            singles[static_cast<size_t>(c - 'A' + 'a')] = static_cast<uint8_t>(74 + c - 'A');
        }
        const std::pair<char, int> ascii[] = {
            {'!', 62},  {'?', 63},  {'@', 64},  {':', 67},  {';', 68},  {',', 69},  {'.', 70},
            {'<', 71},  {'>', 72},  {'/', 73},  {'+', 163}, {'-', 164}, {'"', 165}, {'*', 166},
            {'=', 167}, {'#', 168}, {'&', 169}, {'[', 171}, {'{', 171}, {']', 172}, {'}', 172}};
        for (auto [c, code] : ascii)
            singles[static_cast<unsigned char>(c)] = static_cast<uint8_t>(code);

        // Reading back: ASCII forms for the single-byte codes (preferred over the full-width ones).
        for (int c = 0x21; c < 0x7F; ++c) {
            const uint8_t code = singles[static_cast<size_t>(c)];
            if (code > 1 && !(c >= 'a' && c <= 'z'))
                reverse.emplace(std::string(1, static_cast<char>(code)),
                                std::string(1, static_cast<char>(c)));
        }
        reverse[std::string(1, '\1')] = "＿";
        reverse[std::string(1, '\5')] = "\n";
        reverse[std::string(1, static_cast<char>(125))] = " ";

        // Kana.
        addRow("あいうえおかきくけこさしすせそたちつてとなにぬねの", 100);
        addRow("はひふへほまみむめも", 126);
        addRow("らりるれろ", 141);
        const std::pair<const char*, int> single[] = {
            {"や", 136}, {"ゆ", 138}, {"よ", 140}, {"わ", 146}, {"を", 150}, {"ん", 152},
            {"っ", 153}, {"ゃ", 154}, {"ゅ", 155}, {"ょ", 156}, {"ー", 157}, {"ぁ", 158},
            {"ぃ", 159}, {"ぅ", 160}, {"ぇ", 161}, {"ぉ", 162}, {"ヤ", 214}, {"ユ", 216},
            {"ヨ", 218}, {"ワ", 224}, {"ヲ", 228}, {"ン", 229}, {"ッ", 230}, {"ャ", 231},
            {"ュ", 232}, {"ョ", 233}, {"ァ", 235}, {"ィ", 236}, {"ゥ", 237}, {"ェ", 238},
            {"ォ", 239}, {"、", 60},  {"。", 61},  {"！", 62},  {"？", 63},  {"著", 64},
            {"終", 65},  {"「", 66},  {"○", 137},  {"×", 139},  {"剣", 147}, {"盾", 148},
            {"靴", 149}, {"魔", 151}, {"Ⅲ", 170},  {"離", 173}, {"押", 174}, {"～", 175},
            {"・", 176}, {"□", 215},  {"△", 217},  {"…", 234},  {"体", 240}, {"賽", 241},
            {"膿", 242}, {"渥", 243}, {"　", 125}, {"＿", 1},   {"￥", 5}};
        for (auto [ch, code] : single) addDouble(ch, std::string(1, static_cast<char>(code)));
        addRow("アイウエオカキクケコサシスセソタチツテトナニヌネノ", 178);
        // Code 203 sits between ノ and ハ and is made by no character.
        addRow("ハヒフヘホマミムメモ", 204);
        addRow("ラリルレロ", 219);
        addDouble("ヵ", std::string(1, static_cast<char>(183)), false);
        addDouble("ヶ", std::string(1, static_cast<char>(186)), false);
        addRow("０１２３４５６７８９", 48);
        addRow("ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ", 74);
        addVoiced("がぎぐげござじずぜぞだぢづでどばびぶべぼ",
                  "かきくけこさしすせそたちつてとはひふへほ", 58);
        addVoiced("ぱぴぷぺぽ", "はひふへほ", 59);
        addVoiced("ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ",
                  "カキクケコサシスセソタチツテトハヒフヘホウ", 58);
        addVoiced("パピプペポ", "ハヒフヘホ", 59);
        for (const char* ending : {"ゎ", "ゐ", "ゑ", "ヮ", "ヰ", "ヱ"})
            addDouble(ending, std::string(1, '\0'), false);
    }
};

const GlyphTables& tables() {
    static const GlyphTables kTables;
    return kTables;
}

bool isLeadByte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

} // namespace

std::string encodeStoredText(std::string_view sjis) {
    const GlyphTables& t = tables();
    std::string out;
    out.reserve(sjis.size());
    for (size_t i = 0; i < sjis.size();) {
        const unsigned char c = static_cast<unsigned char>(sjis[i]);
        if (c == 0) break;
        if (isLeadByte(c) && i + 1 < sjis.size()) {
            const uint16_t key =
                static_cast<uint16_t>((c << 8) | static_cast<unsigned char>(sjis[i + 1]));
            i += 2;
            auto it = t.doubles.find(key);
            if (it == t.doubles.end()) continue;
            if (!it->second.empty() && it->second[0] == '\0') break; // ゐ and friends end the text
            out += it->second;
            continue;
        }
        ++i;
        if (isLeadByte(c)) break; // a lead byte cut off by the end
        if (t.singles[c] != 0) out += static_cast<char>(t.singles[c]);
    }
    return out;
}

std::string decodeStoredText(std::string_view codes) {
    const GlyphTables& t = tables();
    std::string out;
    for (size_t i = 0; i < codes.size() && codes[i] != 0; ++i) {
        const unsigned char c = static_cast<unsigned char>(codes[i]);
        if ((c == 58 || c == 59) && i + 1 < codes.size()) {
            auto it = t.reverse.find(std::string(codes.substr(i, 2)));
            if (it != t.reverse.end()) {
                out += it->second;
                ++i;
                continue;
            }
        }
        auto it = t.reverse.find(std::string(1, static_cast<char>(c)));
        if (it != t.reverse.end())
            out += it->second;
        else
            out += "{" + std::to_string(c) + "}";
    }
    return out;
}
