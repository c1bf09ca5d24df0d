// Table text in its stored glyph-code form, and the way back to readable text for tools.
#include "party/stored_text.h"

#include "ui/glyph_codes.h"
#include "ui/sjis.h"

#include <string>
#include <unordered_map>

namespace {

// Every character the glyph set draws, ASCII first so that reading back prefers it over the
// full-width forms that share a code.
constexpr const char* kCharacters =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!?@:;,./<>+-\"*=#&[]"
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん"
    "っゃゅょぁぃぅぇぉがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ"
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"
    "ッャュョァィゥェォガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポヴ"
    "、。「○×剣盾靴魔ー～・□△…体賽膿渥著終Ⅲ離押";

// Glyph codes of one character (one code, or a mark and a code) → the character.
const std::unordered_map<std::string, std::string>& readBack() {
    static const std::unordered_map<std::string, std::string> kTable = [] {
        std::unordered_map<std::string, std::string> table;
        const std::string all = kCharacters;
        for (size_t i = 0; i < all.size();) {
            const unsigned char c = static_cast<unsigned char>(all[i]);
            const size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            const std::string ch = all.substr(i, length);
            i += length;
            const std::string codes = encodeGlyphCodes(toSjis(ch));
            if (!codes.empty()) table.emplace(codes, ch);
        }
        table[std::string(1, '\1')] = "＿";
        table[std::string(1, '\5')] = "\n";
        table[std::string(1, static_cast<char>(125))] = " ";
        return table;
    }();
    return kTable;
}

} // namespace

std::string encodeStoredText(std::string_view sjis) {
    return encodeGlyphCodes(sjis);
}

std::string decodeStoredText(std::string_view codes) {
    const auto& table = readBack();
    std::string out;
    for (size_t i = 0; i < codes.size() && codes[i] != 0; ++i) {
        const unsigned char c = static_cast<unsigned char>(codes[i]);
        if ((c == 58 || c == 59) && i + 1 < codes.size()) {
            auto it = table.find(std::string(codes.substr(i, 2)));
            if (it != table.end()) {
                out += it->second;
                ++i;
                continue;
            }
        }
        auto it = table.find(std::string(1, static_cast<char>(c)));
        if (it != table.end())
            out += it->second;
        else
            out += "{" + std::to_string(c) + "}";
    }
    return out;
}
