// nltables: compiles the default game's readable tables (UTF-8, the game's token layout) into
// the files the game reads: Shift-JIS with CR LF line ends, scrambled where the game expects a
// packed table. Every table is read back with the game's own reader; any record the game would
// reject or shorten, and any character the glyph set cannot draw, stops the build.
//
//   nltables items SOURCE OUTPUT          the item table (ids may be left out; the gaps become
//                                         empty records, since the game numbers records by place)
//   nltables KIND SOURCE OUTPUT [--pack]  KIND = maps, enemies, encounters, recipes, pictures,
//                                         effects
#include "data/data_scrambler.h"
#include "party/battle_tables.h"
#include "party/item_table.h"
#include "party/stored_text.h"
#include "party/table_loader.h"
#include "platform/file_replacement.h"
#include "platform/tool_guard.h"
#include "platform/whole_file.h"
#include "ui/sjis.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

// A table's source is UTF-8: a Shift-JIS character takes at most one and a half times its
// bytes there, so twice the largest table the game reads is more than any table's source.
constexpr size_t kMaxSource = 2 * TokenReader::kMaxTableBytes;

bool readFile(const std::string& path, std::string& out) {
    std::string why;
    if (readWholeFile(path, kMaxSource, out, why) == WholeFileRead::Ok) return true;
    std::cerr << "nltables: cannot read '" << path << "': " << why << "\n";
    return false;
}

// UTF-8 → Shift-JIS, refusing characters Shift-JIS lacks.
bool convert(const std::string& utf8, std::string& sjis, const std::string& source) {
    sjis = toSjis(utf8);
    if (sjisToUtf8(sjis) != utf8) {
        std::cerr << source << ": text holds characters without a Shift-JIS form\n";
        return false;
    }
    return true;
}

// CR LF line ends, as the game's tables are stored.
std::string withCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Every character of a name or description must have a glyph; the others would silently vanish.
bool checkGlyphs(const std::string& sjisWord, const std::string& where) {
    for (size_t i = 0; i < sjisWord.size();) {
        const unsigned char c = static_cast<unsigned char>(sjisWord[i]);
        const size_t width = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
        const std::string ch = sjisWord.substr(i, width);
        i += width;
        if (encodeStoredText(ch).empty()) {
            std::cerr << where << ": \"" << sjisToUtf8(ch) << "\" in \"" << sjisToUtf8(sjisWord)
                      << "\" has no glyph\n";
            return false;
        }
    }
    return true;
}

bool report(const TableIssues& issues, const std::string& source) {
    for (const TableIssue& i : issues)
        std::cerr << source << ": " << i.table << " record " << i.record << ": " << i.message
                  << "\n";
    return issues.empty();
}

// The output replaces the old file whole or not at all.
bool writeOutput(const std::string& path, std::string text, bool pack) {
    if (pack) {
        DataScrambler scrambler;
        scrambler.apply({reinterpret_cast<uint8_t*>(text.data()), text.size()});
    }
    std::string why;
    if (replaceFileWith(path, text.data(), text.size(), why)) return true;
    std::cerr << "nltables: cannot write '" << path << "': " << why << "\n";
    return false;
}

// Items: fills the gaps between ids so that record n is item n.
bool compileItems(const std::string& sjis, std::string& out, const std::string& source) {
    TokenReader reader(sjis);
    const size_t headerEnd = sjis.find("---");
    if (!reader.skipHeader() || headerEnd == std::string::npos) {
        std::cerr << source << ": no \"---\" ends the header\n";
        return false;
    }
    out = sjis.substr(0, headerEnd) + "---\n";
    int next = 0;
    bool ok = true;
    for (;;) {
        int32_t id = 0;
        const TokenReader::Result r = reader.integer(id);
        if (r == TokenReader::Result::end) break;
        if (r != TokenReader::Result::ok || id < next || id >= ItemTable::kCount) {
            std::cerr << source << ": item id " << id << " out of order or outside 0..779\n";
            return false;
        }
        std::string name, description;
        if (!reader.word(name) || !reader.word(description)) {
            std::cerr << source << ": item " << id << " cut short\n";
            return false;
        }
        ok = checkGlyphs(name, source + ": item " + std::to_string(id) + " name") && ok;
        ok = checkGlyphs(description, source + ": item " + std::to_string(id) + " description") &&
             ok;
        int32_t words[64];
        TokenReader::Result result;
        if (readIntegers(reader, words, 64, result) != 64) {
            std::cerr << source << ": item " << id << " needs 64 whole numbers\n";
            return false;
        }
        for (; next < id; ++next) {
            out += std::to_string(next) + " " + toSjis("＿") + " " + toSjis("＿");
            for (int k = 0; k < 64; ++k) out += " 0";
            out += "\n";
        }
        out += std::to_string(id) + " " + name + " " + description;
        for (int32_t w : words) out += " " + std::to_string(w);
        out += "\n";
        next = id + 1;
    }
    // Read back as the game does.
    ItemTable table;
    TableIssues issues;
    TokenReader check(out);
    table.read(check, encodeStoredText, issues);
    return report(issues, source) && ok;
}

// The other tables are already in the game's layout: check them with the game's readers.
bool checkTable(const std::string& kind, const std::string& sjis, const std::string& source) {
    TokenReader reader(sjis);
    TableIssues issues;
    if (kind == "maps") {
        static std::array<std::array<char, 48>, 512> texts;
        readTextTable(reader, texts, issues);
    } else if (kind == "enemies") {
        static EnemyTable table;
        readEnemyTable(reader, encodeStoredText, table, issues);
    } else if (kind == "encounters") {
        static EncounterTable table;
        readEncounterTable(reader, table, issues);
    } else if (kind == "recipes") {
        static RecipeTable table;
        readRecipeTable(reader, table, issues);
    } else if (kind == "pictures") {
        static EnemyGraphicDefs table;
        readEnemyGraphicDefs(reader, table, issues);
    } else if (kind == "effects") {
        static EffectDefs table;
        readEffectDefs(reader, table, issues);
    } else {
        std::cerr << "nltables: unknown table kind " << kind << "\n";
        return false;
    }
    return report(issues, source);
}

// Enemy names must be drawable too.
bool checkEnemyNames(const std::string& sjis, const std::string& source) {
    TokenReader reader(sjis);
    if (!reader.skipHeader()) return true;
    bool ok = true;
    for (;;) {
        int32_t id;
        if (reader.integer(id) != TokenReader::Result::ok) break;
        std::string name;
        if (!reader.word(name)) break;
        ok = checkGlyphs(name, source + ": enemy " + std::to_string(id)) && ok;
        int32_t words[64];
        TokenReader::Result r;
        if (readIntegers(reader, words, 64, r) != 64) break;
    }
    return ok;
}

const char kUsage[] =
    "usage: nltables items|maps|enemies|encounters|recipes|pictures|effects SOURCE OUTPUT "
    "[--pack]\n";

const char kHelp[] =
    "\n"
    "Compiles one readable table (UTF-8, the game's token layout, as in content/tables/) into\n"
    "the file the game reads: Shift-JIS with CR LF line ends, scrambled with --pack (the item\n"
    "table always is). Every record is read back with the game's own reader: a record the game\n"
    "would reject or shorten, or a character the glyph set cannot draw, is an error naming the\n"
    "record, and nothing is written.\n"
    "\n"
    "  nltables items tables/items.txt system/joker.orz\n"
    "  nltables enemies tables/enemies.txt system/spread.orz --pack\n"
    "\n"
    "content/README.md describes each table. Exit status: 0 done, 1 refused or a file could not\n"
    "be read or written, 2 wrong arguments.\n";

bool knownKind(const std::string& kind) {
    for (const char* k :
         {"items", "maps", "enemies", "encounters", "recipes", "pictures", "effects"})
        if (kind == k) return true;
    return false;
}

} // namespace

static int runTool(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kUsage << kHelp;
            return 0;
        }
    }
    const bool packFlag = argc == 5 && std::string(argv[4]) == "--pack";
    if (argc < 4 || (argc > 4 && !packFlag) || !knownKind(argv[1])) {
        if (argc >= 2 && !knownKind(argv[1]))
            std::cerr << "nltables: unknown table kind \"" << argv[1] << "\"\n";
        else if (argc > 4 && !packFlag)
            std::cerr << "nltables: unknown option \"" << argv[4] << "\"\n";
        std::cerr << kUsage;
        return 2;
    }
    const std::string kind = argv[1];
    const std::string source = argv[2];
    const std::string output = argv[3];
    const bool pack = packFlag;
    std::string utf8, sjis;
    if (!readFile(source, utf8)) return 1;
    if (!convert(utf8, sjis, source)) return 1;
    std::string text = sjis;
    if (kind == "items") {
        if (!compileItems(sjis, text, source)) return 1;
    } else {
        if (!checkTable(kind, sjis, source)) return 1;
        if (kind == "enemies" && !checkEnemyNames(sjis, source)) return 1;
    }
    return writeOutput(output, withCrLf(text), pack || kind == "items") ? 0 : 1;
}

int main(int argc, char** argv) {
    return runToolGuarded("nltables", argc, argv, runTool);
}
