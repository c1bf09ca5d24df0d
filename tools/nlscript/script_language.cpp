// Compiling and decompiling the event-script language, line by line.
#include "tools/nlscript/script_language.h"

#include "party/stored_text.h"
#include "tools/nlscript/script_commands.h"
#include "ui/glyph_codes.h"
#include "ui/prompt_box.h"
#include "ui/sjis.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace script {

bool CompileResult::ok() const {
    for (const auto& d : diagnostics)
        if (d.error) return false;
    return true;
}

namespace {

constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kReturn = 13;
constexpr uint8_t kSectionMark = '*';
constexpr uint8_t kSubSectionMark = '+';
constexpr uint8_t kCommandMark = '@';

// A carriage return is not a blank here; trimRight deals with it by itself.
bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// Returns a view into the caller's text, so that text has to outlive the result. The same goes for
// trimRight and splitWords.
std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && (isSpace(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The whole of s must be the number. std::from_chars takes a minus but no plus and no leading
// blanks, so "+3", " 3" and "12x" give nullopt, as does a number too big for long long. The result
// may still be outside int, which is for the caller to check.
std::optional<long long> parseInteger(std::string_view s) {
    long long value = 0;
    if (s.empty()) return std::nullopt;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// "{n}" at the front of s: the raw byte n and the escape's length.
std::optional<std::pair<uint8_t, size_t>> escapeAt(std::string_view s) {
    // The shortest escape is "{0}", three characters.
    if (s.size() < 3 || s[0] != '{') return std::nullopt;
    const size_t close = s.find('}');
    // Three digits at most: "{255}" closes at index 4, while "{1000}" closes at 5 and stays plain
    // text.
    if (close == std::string_view::npos || close > 4) return std::nullopt;
    const auto value = parseInteger(s.substr(1, close - 1));
    // "{256}" or "{-1}" is no escape either, and its characters are then read one by one.
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    return std::pair{static_cast<uint8_t>(*value), close + 1};
}

// Goes by the first byte alone and checks nothing after it; a kana starts with 0xE3 and gives 3.
// The loops that walk a source line cap the result at the bytes left, so a character cut off at
// the end does not reach past the line.
size_t utf8Length(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Bytes written back as themselves where they are plain ASCII, as "{n}" otherwise.
std::string escapeBytes(std::string_view bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        const bool trailingSpace = c == ' ' && i + 1 == bytes.size(); // editors drop those
        // The brace itself is escaped so that "{5}" in the game's bytes does not come back as byte
        // 5: it is written "{123}5}". Of the blanks only the last one of the line is escaped, so
        // "A B " becomes "A B{32}".
        if (c >= 0x20 && c < 0x7F && c != '{' && !trailingSpace)
            out += static_cast<char>(c);
        else
            out += "{" + std::to_string(c) + "}";
    }
    return out;
}

// The way back from escapeBytes: "{n}" is byte n, everything else stands for itself.
std::string unescapeBytes(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        // A brace that starts no valid escape is copied like any other character.
        if (auto escape = escapeAt(text)) {
            out += static_cast<char>(escape->first);
            text.remove_prefix(escape->second);
        } else {
            out += text.front();
            text.remove_prefix(1);
        }
    }
    return out;
}

// Label text: characters become Shift-JIS, "{n}" stays the raw byte n.
std::string sjisWithEscapes(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        if (auto escape = escapeAt(text)) {
            out += static_cast<char>(escape->first);
            text.remove_prefix(escape->second);
            continue;
        }
        // Takes one character at a time, so that an escape directly after it is still seen.
        const size_t length =
            std::min(utf8Length(static_cast<unsigned char>(text.front())), text.size());
        out += toSjis(text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}

// The font's ASCII has capitals only, and some signs have no glyph: the game would show a
// small letter as its capital and those signs as a blank cell ("_" is the blank itself), and
// "@" as 著. Empty when the character shows as written.
std::string asciiProblem(const std::string& ch, const std::string& glyphs) {
    // Only single bytes are looked at; kana and kanji pass without a check here.
    if (ch.size() != 1) return {};
    const char c = ch[0];
    if (c >= 'a' && c <= 'z') {
        return "the glyph set has no small letters: \"" + ch + "\" would show as \"" +
               static_cast<char>(c - 'a' + 'A') + "\" (write capitals)";
    }
    if (c == '@') return "the glyph set has no \"@\": the game would show 著";
    // glyphs must not be empty, which encodeTextLine makes sure of before it calls.
    if (static_cast<uint8_t>(glyphs[0]) == glyph::kBlank && c != '_') {
        // A control character would not be visible in the message, so a tab is named as "{9}".
        const std::string shown = static_cast<unsigned char>(c) < 0x20
                                      ? "{" + std::to_string(static_cast<int>(c)) + "}"
                                      : ch;
        return "the glyph set cannot draw \"" + shown + "\": the game would show a blank";
    }
    return {};
}

// A text line as the game shows it: UTF-8 → glyph codes, with "{n}" for a raw code.
std::string encodeTextLine(std::string_view utf8, std::string& error) {
    // On failure the result is empty and error is set. An empty result alone proves nothing, so
    // callers look at error, or compare the result with the codes they expect.
    std::string codes;
    while (!utf8.empty()) {
        if (auto escape = escapeAt(utf8)) {
            const uint8_t code = escape->first;
            // These raw codes mean something to the game wherever they stand: 0 ends the text, 10
            // the line, and 42 and 43 are the marks * and + that begin a section.
            if (code == 0 || code == kLineFeed || code == kSectionMark || code == kSubSectionMark) {
                error = "code {" + std::to_string(code) +
                        "} would end the text or the section in the game; use @raw for such a line";
                return {};
            }
            codes += static_cast<char>(code);
            utf8.remove_prefix(escape->second);
            continue;
        }
        const size_t length =
            std::min(utf8Length(static_cast<unsigned char>(utf8.front())), utf8.size());
        const std::string ch(utf8.substr(0, length));
        utf8.remove_prefix(length);
        const std::string sjis = toSjis(ch);
        // A "?" that comes from any other character is taken to mean that Shift-JIS has no such
        // character. A "?" the modder wrote is let through.
        const std::string glyphs =
            (sjis == "?" && ch != "?") ? std::string() : encodeGlyphCodes(sjis);
        if (glyphs.empty()) {
            error = "the glyph set cannot draw \"" + ch + "\"";
            return {};
        }
        if (const std::string problem = asciiProblem(ch, glyphs); !problem.empty()) {
            error = problem;
            return {};
        }
        codes += glyphs;
    }
    // Looks at the finished codes, not at the source. compileScript sends lines starting with @
    // elsewhere, so this catches 著 and the escape "{64}", which both give the code of the command
    // mark.
    if (!codes.empty() && static_cast<uint8_t>(codes.front()) == kCommandMark) {
        error = "a text line starting with @ or 著 is read as a command line by the game";
        return {};
    }
    // Counts glyph codes, not the bytes of the UTF-8 source, where one kana takes three.
    if (codes.size() > kMaxTextLine) {
        error = "the text line has " + std::to_string(codes.size()) +
                " characters; the game shows at most " + std::to_string(kMaxTextLine) +
                " in one line and would split it";
        return {};
    }
    return codes;
}

// A text line of the game written back as the modder reads it; nullopt when it holds bytes no
// text line may hold (then it is written as @raw).
std::optional<std::string> decodeTextLine(std::string_view codes) {
    for (unsigned char c : codes)
        if (c == 0 || c == kSectionMark || c == kSubSectionMark) return std::nullopt;
    std::string text = decodeStoredText(codes);
    // A line break code reads back as "\n"; in the language it is written ￥.
    for (size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, "￥");
    // Keep what the language would otherwise read differently at the ends of the line.
    const unsigned char first = static_cast<unsigned char>(codes.front());
    const char lead = text.front();
    // compileScript would drop leading blanks, skip a line starting with # as a comment and read *
    // or + as a label. The first character is therefore replaced by the escape of the first code,
    // which the compiler takes as text.
    if (lead == '#' || lead == '*' || lead == '+' || lead == ' ' || lead == '\t') {
        text = "{" + std::to_string(first) + "}" +
               text.substr(utf8Length(static_cast<unsigned char>(lead)));
    }
    // Counts the blanks at the end that are blanks both in the codes and in the decoded text, so a
    // character that merely decodes to something similar is not cut off.
    size_t trailing = 0;
    while (trailing < codes.size() && codes[codes.size() - 1 - trailing] == glyph::kSpace &&
           trailing < text.size() && text[text.size() - 1 - trailing] == ' ')
        ++trailing;
    // An editor that strips line ends would lose these blanks, so each becomes an escape. A line
    // of nothing but blanks had its first one escaped above, which keeps the count below the
    // length of the text.
    if (trailing > 0 && trailing < text.size()) {
        text.resize(text.size() - trailing);
        for (size_t i = 0; i < trailing; ++i) text += "{" + std::to_string(glyph::kSpace) + "}";
    }
    std::string error;
    // The text is used only when the compiler would make exactly the same codes of it. This also
    // covers characters that share a glyph or do not encode at all.
    if (encodeTextLine(text, error) != codes || !error.empty()) {
        // Not expressible as characters: every code as an escape.
        text.clear();
        for (unsigned char c : codes) text += "{" + std::to_string(c) + "}";
        // With every code escaped, a line longer than kMaxTextLine still fails here, and the
        // caller writes it as @raw.
        if (encodeTextLine(text, error) != codes) return std::nullopt;
    }
    return text;
}

// Writes all fifteen values, zeros included, so each command line the compiler makes has the code
// and fifteen commas after it.
std::string canonicalCommand(int code, const std::array<int, kCommandValues>& p) {
    std::string line = "@" + std::to_string(code);
    for (int v : p) line += "," + std::to_string(v);
    return line;
}

// "@code,p1,...,p15" exactly as the compiler writes it.
bool parseCanonicalCommand(std::string_view line, int& code, std::array<int, kCommandValues>& p) {
    if (line.empty() || line.front() != kCommandMark) return false;
    std::string_view rest = line.substr(1);
    std::array<long long, kCommandValues + 1> numbers{};
    for (int i = 0; i <= kCommandValues; ++i) {
        const size_t comma = rest.find(',');
        const bool last = i == kCommandValues;
        // Each number but the last must be followed by a comma and the last must not, so a line
        // with fewer or more than fifteen values is turned down.
        if (last != (comma == std::string_view::npos)) return false;
        auto value = parseInteger(rest.substr(0, comma));
        // Checked while the number is still a long long, since the cast to int below would change
        // a larger one.
        if (!value || *value < INT32_MIN || *value > INT32_MAX) return false;
        numbers[i] = *value;
        rest = last ? std::string_view{} : rest.substr(comma + 1);
    }
    code = static_cast<int>(numbers[0]);
    for (int i = 0; i < kCommandValues; ++i) p[i] = static_cast<int>(numbers[i + 1]);
    // Writing the command again and comparing turns down spellings that parse but would not come
    // back as the same bytes, such as "-0" or "007". Such a line is then kept as @raw.
    return canonicalCommand(code, p) == line;
}

// With the kind None there is no word to find, so the digits are written.
std::string valueText(Words words, int value) {
    std::string word = valueWord(words, value);
    return word.empty() ? std::to_string(value) : word;
}

// One command of the game in the language.
std::string decompileCommand(int code, const std::array<int, kCommandValues>& p) {
    const CommandSpec* spec = commandByCode(code);
    // Marks the values already written, so that the last loop adds only what the steps before it
    // left over.
    std::array<bool, kCommandValues> written{};
    std::string out;
    if (spec == nullptr) {
        out = "@code " + std::to_string(code);
        // Zeros at the end may go because the compiler starts from zeros, but those in between
        // hold their place: 5, 0, 3, 0 ... is written as "5 0 3".
        int last = kCommandValues;
        while (last > 0 && p[last - 1] == 0) --last;
        for (int i = 0; i < last; ++i) out += " " + std::to_string(p[i]);
        return out;
    }
    out = std::string("@") + spec->name;
    // 82 is the give command, whose id is p2 and kind p3. The values 0, 7, 2, 3 become "@give
    // material 7 count 3". A kind outside 0 to 2 has no word, and the loops below then write id
    // and kind by their keys.
    if (code == 82) {
        static const char* kKinds[] = {"item", "money", "material"};
        if (p[2] >= 0 && p[2] <= 2) {
            out += std::string(" ") + kKinds[p[2]] + " " + std::to_string(p[1]);
            written[1] = written[2] = true;
        }
    }
    int positional = spec->positional;
    // A shop with the items 5, 0, 9 and zeros after them is written as "@shop 5 0 9".
    if (spec->list) {
        while (positional > 0 && p[positional - 1] == 0) --positional;
    }
    for (int i = 0; i < positional; ++i) {
        out += " " + valueText(spec->values[i].words, p[i]);
        written[i] = true;
    }
    for (int i = 0; i < kCommandValues; ++i) {
        const ValueSpec& v = spec->values[i];
        // Values without a name, and those of a list past its positional ones, are left to the pN
        // loop below.
        if (written[i] || v.key == nullptr || spec->list) continue;
        if (v.always || p[i] != 0) out += std::string(" ") + v.key + " " + valueText(v.words, p[i]);
        written[i] = true;
    }
    // Last resort, so that no value other than 0 is lost: a ninth item of a shop comes out as "p9
    // N", which compileCommand takes for lists as well.
    for (int i = 0; i < kCommandValues; ++i) {
        if (!written[i] && p[i] != 0)
            out += " p" + std::to_string(i + 1) + " " + std::to_string(p[i]);
    }
    return out;
}

// Runs of blanks count as one gap and never make an empty word, so "@ warp 34" gives the same
// words as "@warp 34".
std::vector<std::string_view> splitWords(std::string_view s) {
    std::vector<std::string_view> words;
    while (true) {
        s = trimLeft(s);
        if (s.empty()) break;
        size_t end = 0;
        while (end < s.size() && !isSpace(s[end])) ++end;
        words.push_back(s.substr(0, end));
        s.remove_prefix(end);
    }
    return words;
}

std::optional<int> parseValue(Words words, std::string_view word, std::string& error,
                              std::string_view what) {
    // A number is tried before a word. One that does not fit an int is no word either, so it ends
    // in the error message below.
    if (auto n = parseInteger(word)) {
        if (*n >= INT32_MIN && *n <= INT32_MAX) return static_cast<int>(*n);
    }
    if (auto v = wordValue(words, word)) return v;
    error = std::string(what) + " is a number";
    if (words != Words::None) error += " or one of " + wordList(words);
    error += ", not \"" + std::string(word) + "\"";
    return std::nullopt;
}

// The values a command line leaves out that it needs, as a warning; empty when it has them.
std::string missingValues(const CommandSpec& spec, const std::array<bool, kCommandValues>& given) {
    const std::string name = "@" + std::string(spec.name);
    // For a list one value is enough, in whichever place it stands.
    if (spec.list) {
        for (bool g : given)
            if (g) return {};
        return name + " names no " + spec.values[0].key + ": it does nothing useful";
    }
    // -1 in the table means that the positional values are the required ones. The keys of these
    // values go into the message, so a row must name each value it requires.
    const int required = spec.required >= 0 ? spec.required : spec.positional;
    std::string missing, all;
    for (int i = 0; i < required; ++i) {
        const char* key = spec.values[i].key;
        all += std::string(all.empty() ? "" : " ") + key;
        if (!given[i]) missing += std::string(missing.empty() ? "" : ", ") + key;
    }
    // "@warp 34 10" gives map and x but not y, so the warning reads "@warp has no y: the game
    // reads 0 there (it takes map x y)".
    if (missing.empty()) return {};
    return name + " has no " + missing + ": the game reads 0 there (it takes " + all + ")";
}

// A named command line → "@code,p1,...,p15"; a warning when it leaves out values it needs.
std::optional<std::string> compileCommand(std::string_view line, std::string& error,
                                          std::string& warning) {
    const auto words = splitWords(line.substr(1));
    if (words.empty()) {
        error = "a command name is missing after @";
        return std::nullopt;
    }
    std::array<int, kCommandValues> p{};
    std::array<bool, kCommandValues> given{};
    // Every value of a named command goes through here, so a place filled twice is caught however
    // it was named: in "@warp 34 10 5 x 3" the 10 has already filled x.
    auto give = [&](int index, int value, std::string_view what) {
        if (given[index]) {
            error = std::string(what) + " is given twice";
            return false;
        }
        given[index] = true;
        p[index] = value;
        return true;
    };
    int code = 0;
    const CommandSpec* spec = nullptr;
    size_t w = 1;
    // This way round the table gives no names, words or warnings, which lets a code without a row
    // be written too.
    if (words[0] == "code") {
        // A command by its number: "@code N v1 v2 ...".
        std::optional<int> n;
        if (words.size() < 2 || !(n = parseValue(Words::None, words[1], error, "the command code")))
            return std::nullopt;
        code = *n;
        // Stops after fifteen values; a word left over is then a sixteenth and refused below.
        for (w = 2; w < words.size() && w - 2 < kCommandValues; ++w) {
            auto v = parseValue(Words::None, words[w], error, "a value");
            if (!v) return std::nullopt;
            p[w - 2] = *v;
        }
        if (w < words.size()) {
            error = "a command has at most 15 values";
            return std::nullopt;
        }
        return canonicalCommand(code, p);
    }
    spec = commandByName(words[0]);
    if (spec == nullptr) {
        error = "unknown command @" + std::string(words[0]);
        if (const std::string near = nearestCommandName(words[0]); !near.empty())
            error += " (did you mean @" + near + "?)";
        return std::nullopt;
    }
    code = spec->code;
    // Counts only the values written without a key, so keyed ones may stand anywhere: "@warp
    // facing up 34 10 5" still fills map, x and y in that order.
    int positional = 0;
    while (w < words.size()) {
        const std::string_view word = words[w];
        int index = -1;
        std::string_view key = word;
        int kindValue = -1;
        // Names are left out for lists, because all their places share one key.
        for (int i = 0; i < kCommandValues && !spec->list; ++i)
            if (spec->values[i].key != nullptr && word == spec->values[i].key) index = i;
        // The word gives the kind and the number after it the id: "@give money 100" sets p2 to 100
        // and p3 to 1.
        if (code == 82 && (word == "item" || word == "money" || word == "material")) {
            index = 1;
            kindValue = word == "item" ? 0 : word == "money" ? 1 : 2;
        }
        // p1 to p15 reach any place, named or not: "p5" is index 4. "p16" or "p" alone is not
        // taken as a place and is treated as a value without a key.
        if (index < 0 && word.size() >= 2 && word[0] == 'p') {
            if (auto n = parseInteger(word.substr(1)); n && *n >= 1 && *n <= kCommandValues)
                index = static_cast<int>(*n - 1);
        }
        if (index >= 0) {
            if (w + 1 >= words.size()) {
                error = "a value is missing after " + std::string(key);
                return std::nullopt;
            }
            const Words kind = spec->values[index].words;
            auto value = parseValue(kind, words[w + 1], error, key);
            if (!value || !give(index, *value, key)) return std::nullopt;
            // Marks the kind as given too, so "@give item 3 kind 2" is refused instead of one kind
            // silently replacing the other.
            if (kindValue >= 0 && !give(2, kindValue, "the kind of gift")) return std::nullopt;
            w += 2;
            continue;
        }
        // A command without positional values, such as "step", comes here with the first word that
        // is no key.
        if (positional >= spec->positional) {
            error = "@" + std::string(spec->name) + " does not take \"" + std::string(word) + "\"";
            if (const std::string near = nearestValueName(*spec, word); !near.empty())
                error += " (did you mean " + near + "?)";
            return std::nullopt;
        }
        const ValueSpec& v = spec->values[positional];
        auto value = parseValue(v.words, word, error, v.key != nullptr ? v.key : "a value");
        if (!value || !give(positional, *value, v.key != nullptr ? v.key : "a value"))
            return std::nullopt;
        ++positional;
        ++w;
    }
    // The table requires no value of give, so missingValues would not notice. An id or a kind
    // written by its key is enough to pass.
    if (code == 82 && !given[1] && !given[2]) {
        error = "@give needs what it gives: item N, money N or material N";
        return std::nullopt;
    }
    warning = missingValues(*spec, given);
    return canonicalCommand(code, p);
}

// The mark is at index 0 and is not checked here. The digits must follow it directly: "*12abc"
// gives 12, while "*" and "* 12" give nullopt.
std::optional<int> labelNumber(std::string_view line) {
    size_t digits = 1;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    if (digits == 1) return std::nullopt;
    const auto value = parseInteger(line.substr(1, digits - 1));
    if (!value || *value > INT32_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

// A label line written back: the mark and number as they are, the rest as readable text where
// it reads back exactly, else with escapes.
std::string decompileLabelLine(std::string_view line) {
    size_t digits = 1;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
    const std::string_view rest = line.substr(digits);
    std::string readable = sjisToUtf8(rest);
    // Readable text is used only when it turns into the same bytes again, holds no brace that
    // might be read as an escape, and does not end in blanks, which compileScript trims off a
    // label line.
    bool clean = toSjis(readable) == rest && readable.find('{') == std::string::npos &&
                 trimRight(readable).size() == readable.size();
    // A control character would be unreadable or break the line in the source, so the rest of the
    // label is escaped instead.
    for (unsigned char c : readable)
        if (c < 0x20) clean = false;
    return std::string(line.substr(0, digits)) + (clean ? readable : escapeBytes(rest));
}

// One for each * line, not for each number: a label that occurs twice has two of these.
// subSections takes the numbers of the + lines up to the next * line.
struct SectionParts {
    int label;
    int line; // of the label line in the source
    std::set<int> subSections;
};

// The rows a text takes in the message window, laid out as the window lays it out; with
// width kNoWrap only the rows its own line breaks make.
constexpr int kNoWrap = 10000;

// Returns 0 when nothing is drawn. The codes are passed as a C string and would end at a 0 byte,
// which encodeTextLine does not let into a line.
int messageRows(const std::string& codes, int width) {
    int rows = 0;
    // Raised marks sit 8 pixels above their row.
    layoutGlyphCodes(0, glyph::kCellSize, width, kNoWrap, codes.c_str(),
                     [&](int, int, int y) { rows = std::max(rows, y / glyph::kLineHeight + 1); });
    return rows;
}

// What of a text line the message window would not show as written.
std::vector<std::string> messageWindowWarnings(const std::string& codes) {
    std::vector<std::string> warnings;
    constexpr size_t kKept = PromptBox::kTextCapacity - 1;
    if (codes.size() > kKept) {
        warnings.push_back("the message window keeps " + std::to_string(kKept) +
                           " characters of a text line; the last " +
                           std::to_string(codes.size() - kKept) + " are not shown");
    }
    // The rows are counted on the part the window keeps, so characters already reported as cut off
    // cause no second warning.
    const std::string kept = codes.substr(0, kKept);
    const int rows = messageRows(kept, PromptBox::kTextWidth);
    // More rows at the window's width than without a limit means that the window broke a line
    // itself. A text with one ￥ has two rows of its own; three in the window give the warning.
    if (rows > messageRows(kept, kNoWrap)) {
        warnings.push_back("a line is wider than the message window (" +
                           std::to_string(PromptBox::kTextWidth + 1) +
                           " characters, one more for 、。,.): the game breaks it at the edge; "
                           "break it with ￥ where it reads well");
    }
    if (rows > PromptBox::kTextLines) {
        warnings.push_back("the text takes " + std::to_string(rows) +
                           " lines; the message window shows " +
                           std::to_string(PromptBox::kTextLines) + " and the rest is not seen");
    }
    return warnings;
}

} // namespace

// Either set may be null, which skips the checks that need it. Compiling goes on after a bad line,
// so one run reports the errors of the whole script, and the text is filled in even then.
CompileResult compileScript(std::string_view source, const std::set<int>* eventLabels,
                            const std::set<int>* talkLabels) {
    CompileResult result;
    std::vector<std::string> lines;
    // Runs parallel to lines: the source line each compiled line came from. Both must grow
    // together, as the section check below reports through it.
    std::vector<int> sourceLines;
    bool noFinalNewline = false;
    std::set<int> sections;
    int lineNumber = 0;
    // Only records the message under the current line; leaving out the bad line is up to the
    // caller's continue.
    auto fail = [&](const std::string& message) {
        result.diagnostics.push_back({lineNumber, true, message});
    };
    auto warn = [&](const std::string& message) {
        result.diagnostics.push_back({lineNumber, false, message});
    };
    std::vector<SectionParts> parts; // every section label line, with its sub-sections
    while (!source.empty()) {
        const size_t end = source.find('\n');
        std::string_view raw = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);
        ++lineNumber;
        // Takes off the carriage return of a source saved with Windows line ends, so it does not
        // end up in a text line or @raw.
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        const std::string_view line = trimLeft(raw);
        // Blank lines and comments leave nothing in the output but have been counted above, so
        // line numbers in messages stay right. An empty line for the game has to be written as
        // @empty.
        if (trimRight(line).empty() || line.front() == '#') continue;
        // Reached only by a line that is neither blank nor a comment. The flag is cleared so that
        // the lines after it do not repeat the error.
        if (noFinalNewline) {
            fail("@no-final-newline must be the last line");
            noFinalNewline = false;
        }
        std::string out;
        if (line.front() == kSectionMark || line.front() == kSubSectionMark) {
            const auto label = labelNumber(line);
            if (!label) {
                fail(std::string("a ") + (line.front() == '*' ? "section" : "sub-section") +
                     " label is a number, as in " + (line.front() == '*' ? "*12" : "+1"));
                continue;
            }
            // A + line before the first * belongs to no section and is compiled without being
            // recorded.
            if (line.front() == kSectionMark) {
                sections.insert(*label);
                parts.push_back({*label, lineNumber, {}});
            } else if (!parts.empty()) {
                parts.back().subSections.insert(*label);
            }
            const std::string_view rest = trimRight(line);
            size_t digits = 1;
            while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
            // The digits are copied as written, so "*007" keeps its zeros in the file although the
            // checks know it as 7.
            out = std::string(rest.substr(0, digits)) + sjisWithEscapes(rest.substr(digits));
        } else if (line.front() == kCommandMark) {
            const std::string_view command = trimRight(line);
            if (command.rfind("@raw ", 0) == 0) {
                // Taken from line and not from command, so blanks at the end stay part of the raw
                // bytes. The 5 is the length of "@raw " with its blank.
                out = unescapeBytes(line.substr(5));
                // A line feed would make two lines of one for the game, and the count of lines in
                // a section would no longer be right.
                if (out.find('\n') != std::string::npos) {
                    fail("@raw cannot hold a line feed {10}");
                    continue;
                }
            } else if (command == "@empty") {
                out.clear();
            } else if (command == "@no-final-newline") {
                // Makes no line of its own; it only decides about the last line feed when the
                // lines are joined.
                noFinalNewline = true;
                continue;
            } else {
                std::string error, warning;
                auto compiled = compileCommand(command, error, warning);
                if (!compiled) {
                    fail(error);
                    continue;
                }
                // A warning does not hold the line back; it is compiled with 0 for the values left
                // out.
                if (!warning.empty()) warn(warning);
                out = *compiled;
            }
        } else {
            std::string error;
            // The line is trimmed on the left only, so blanks at the end of a text line are
            // encoded too.
            out = encodeTextLine(line, error);
            if (!error.empty()) {
                fail(error);
                continue;
            }
            for (const std::string& w : messageWindowWarnings(out)) warn(w);
        }
        lines.push_back(std::move(out));
        sourceLines.push_back(lineNumber);
    }

    // Sections and sub-sections the game would cut short.
    for (size_t start = 0; start < lines.size();) {
        // Here a section runs from one label line, * or +, to the next, so each sub-section has a
        // limit of its own. The check reads the compiled bytes, so a label written with @raw
        // counts as well.
        size_t next = start + 1;
        while (next < lines.size() && (lines[next].empty() || (lines[next][0] != kSectionMark &&
                                                               lines[next][0] != kSubSectionMark)))
            ++next;
        const bool isSection = !lines[start].empty() && (lines[start][0] == kSectionMark ||
                                                         lines[start][0] == kSubSectionMark);
        // The label line counts too: a label at index 0 with the next one at 5 makes five lines.
        // Lines before the first label are not limited.
        if (isSection && static_cast<int>(next - start) > kMaxSectionLines) {
            result.diagnostics.push_back({sourceLines[start], true,
                                          "this section has " + std::to_string(next - start) +
                                              " lines with its label; the game runs at most " +
                                              std::to_string(kMaxSectionLines) +
                                              " and would cut it short"});
        }
        start = next;
    }

    // Talking starts a section's +1: a section talked to without one does nothing. Which
    // sections are talked to is known from the map; without it, a section with other
    // sub-sections but no +1 is plainly missing it.
    std::set<int> checked;
    for (const SectionParts& section : parts) {
        // insert() reports false for a number seen before, so of several sections with the same
        // label only the first is looked at. Section 0 needs no +1.
        if (section.label == 0 || !checked.insert(section.label).second) continue;
        if (section.subSections.contains(1)) continue;
        const std::string name = "section *" + std::to_string(section.label);
        if (talkLabels != nullptr && talkLabels->contains(section.label)) {
            result.diagnostics.push_back(
                {section.line, false, name + " has no +1: talking to its event does nothing"});
        } else if (talkLabels == nullptr && !section.subSections.empty()) {
            result.diagnostics.push_back(
                {section.line, false,
                 name + " has sub-sections but no +1: talking to its events does nothing"});
        }
    }

    if (eventLabels != nullptr) {
        for (int label : sections)
            if (label != 0 && !eventLabels->contains(label))
                result.diagnostics.push_back(
                    {0, false,
                     "section *" + std::to_string(label) + " is used by no event of the map"});
        for (int label : *eventLabels)
            if (!sections.contains(label))
                result.diagnostics.push_back({0, false,
                                              "an event uses label " + std::to_string(label) +
                                                  " but the script has no section *" +
                                                  std::to_string(label)});
    }

    for (size_t i = 0; i < lines.size(); ++i) {
        result.text.insert(result.text.end(), lines[i].begin(), lines[i].end());
        if (i + 1 < lines.size() || !noFinalNewline) result.text.push_back(kLineFeed);
    }
    return result;
}

std::string decompileScript(std::span<const uint8_t> text) {
    std::string out;
    std::string_view all(reinterpret_cast<const char*>(text.data()), text.size());
    const bool finalNewline = all.empty() || all.back() == '\n';
    // The last line feed ends a line and does not start another. Without this step "A" and a line
    // feed would be read as two lines, with an @empty at the end.
    if (!all.empty() && finalNewline) all.remove_suffix(1);
    if (text.empty()) return out;
    // Runs at least once, so a file that is a single line feed still gives one @empty, which
    // compiles back to that line feed.
    while (true) {
        const size_t end = all.find('\n');
        const std::string_view line = all.substr(0, end);
        int code = 0;
        std::array<int, kCommandValues> p{};
        if (line.empty()) {
            out += "@empty";
        } else if ((line[0] == kSectionMark || line[0] == kSubSectionMark) && labelNumber(line) &&
                   line.find('\r') == std::string_view::npos) {
            // The blank line before a section is there for the reader; compileScript skips it.
            if (line[0] == kSectionMark && !out.empty()) out += "\n";
            out += decompileLabelLine(line);
        } else if (line[0] == kCommandMark) {
            // A command line that is not in the exact form of the compiler, for example with fewer
            // than fifteen values, keeps its bytes as @raw.
            out += parseCanonicalCommand(line, code, p) ? decompileCommand(code, p)
                                                        : "@raw " + escapeBytes(line);
        } else if (auto decoded = decodeTextLine(line)) {
            out += *decoded;
        } else {
            // Also takes a label line with a carriage return in it, which the first branch turns
            // down and decodeTextLine refuses because of its mark.
            out += "@raw " + escapeBytes(line);
        }
        out += "\n";
        if (end == std::string_view::npos) break;
        all.remove_prefix(end + 1);
    }
    // Without this line the compiler would add a line feed that the file did not have.
    if (!finalNewline) out += "@no-final-newline\n";
    return out;
}

} // namespace script
