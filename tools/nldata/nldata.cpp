// nldata: loads the tables of a game folder exactly as the game does at start-up and prints
// one of them as readable JSON, for modders and for tests.
//
//   nldata items|enemies|recipes|maps|encounters|pictures|effects [GAME_DIR]
//   nldata save N [GAME_DIR] [--json]
//
// Records the game would reject or shorten are listed under "issues". A table whose own file
// is missing is an error; files it only borrows names from are listed under "missing".
#include "data/data_scrambler.h"
#include "data/game_folder.h"
#include "party/battle_tables.h"
#include "party/event_flags.h"
#include "party/game_state.h"
#include "party/game_table_files.h"
#include "party/item_vocabulary.h"
#include "party/random_source.h"
#include "party/stored_text.h"
#include "party/table_loader.h"
#include "platform/executable_folder.h"
#include "platform/tool_guard.h"
#include "tools/nldata/save_report.h"
#include "ui/sjis.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

using nlohmann::ordered_json;

namespace {

// Names and descriptions of items and enemies are held in the stored-text coding and come through
// here; map files, material names and picture paths go through sjisToUtf8 instead. The JSON
// library's dump throws on a string that is not UTF-8, so table bytes cannot be put into a record
// undecoded.
std::string text(const char* codes) {
    return decodeStoredText(codes);
}

// Does no bounds check: the caller must see to it that count words can be read from w. The callers
// pass an offset into a 64-word record, so offset plus count must stay within 64.
ordered_json words(const int32_t* w, int count) {
    ordered_json a = ordered_json::array();
    for (int i = 0; i < count; ++i) a.push_back(w[i]);
    return a;
}

bool allZero(const std::array<int32_t, 64>& w) {
    return std::all_of(w.begin(), w.end(), [](int32_t v) { return v == 0; });
}

// Blank records are left out, so the position in the array is not the item id and readers must go
// by "id": if records 1 and 2 are blank, the second element has id 3. Record 0 is shown even when
// it is blank.
ordered_json items(const GameState& s) {
    ordered_json out = ordered_json::array();
    for (int id = 0; id < ItemTable::kCount; ++id) {
        const ItemRecord& r = s.items.at(id);
        // Every record the table gave a name, a description or a number is shown, also those
        // with only words (the names a property scan reads).
        if (id != 0 && r.name[0] == 0 && r.description[0] == 0 && allZero(r.words)) continue;
        ordered_json j;
        j["id"] = id;
        j["name"] = text(r.name);
        j["description"] = text(r.description);
        j["kind"] = r.kind();
        j["kindName"] = kindName(r.kind());
        j["maxValue"] = r.maxValue();
        j["price"] = r.price();
        j["ppCost"] = r.ppCost();
        j["range"] = r.range();
        j["rangeName"] = rangeName(r.range());
        j["power"] = r.words[kItemPower];
        j["ap"] = r.ap();
        j["battleEffect"] = r.battleEffect();
        j["element"] = elementName(r.words[kItemElement]);
        j["fieldEffect"] = r.words[kItemFieldEffect];
        // Relies on the six bonus words standing next to each other from kItemAttackBonus on; the
        // three specials below are read in the same way. Moving one of those word indexes would
        // shift what is printed without any error.
        j["bonuses"] = words(r.words.data() + kItemAttackBonus, 6);
        j["specials"] = words(r.words.data() + kItemSpecial, 3);
        // The raw words repeat the named fields above on purpose of completeness: a word that has
        // no name here can still be looked up by its index.
        j["words"] = words(r.words.data(), 64);
        out.push_back(j);
    }
    return out;
}

// Works like items(), but a blank record 0 is skipped too, and an enemy with no name is still
// listed if one of its words is not zero.
ordered_json enemies(const GameState& s) {
    ordered_json out = ordered_json::array();
    for (int id = 0; id < EnemyTable::kCount; ++id) {
        const EnemyRecord& r = s.enemies.at(id);
        if (r.name[0] == 0 && allZero(r.words)) continue;
        ordered_json j;
        j["id"] = id;
        j["name"] = text(r.name);
        j["picture"] = r.words[kEnemyPicture];
        j["type"] = r.words[kEnemyType];
        j["espLevel"] = r.words[kEnemyEspLevel];
        j["hp"] = r.words[kEnemyHp];
        j["pp"] = r.words[kEnemyPp];
        j["stats"] = words(r.words.data() + kEnemyAttack, 4);
        ordered_json commands = ordered_json::array();
        // Commands refer to items by id, and the names come from the item table, which must
        // therefore be loaded as well. 0 is an empty command and is left out, so commands 0, 12,
        // 0, 7 are printed as 12 and 7 and their positions are lost.
        for (int k = 0; k < kEnemyCommandCount; ++k) {
            const int item = r.words[static_cast<size_t>(kEnemyFirstCommand + k)];
            if (item != 0)
                commands.push_back({{"id", item}, {"name", text(s.items.at(item).name)}});
        }
        j["commands"] = commands;
        j["behaviour"] = r.words[kEnemyBehaviour];
        j["commonDrop"] = r.words[kEnemyCommonDrop];
        j["rareDrop"] = r.words[kEnemyRareDrop];
        j["money"] = r.words[kEnemyMoney];
        j["words"] = words(r.words.data(), 64);
        out.push_back(j);
    }
    return out;
}

ordered_json recipes(const GameState& s) {
    ordered_json out = ordered_json::array();
    for (int n = 0; n < RecipeTable::kCount; ++n) {
        const Recipe& r = s.recipes.rows[static_cast<size_t>(n)];
        // A row counts as blank only if its three materials are negative and its result is exactly
        // 1. A row that makes item 1 from some material is printed, and so is one without
        // materials whose result is another item.
        if (r.materials[0] < 0 && r.materials[1] < 0 && r.materials[2] < 0 && r.result == 1)
            continue;
        ordered_json materials = ordered_json::array();
        // Negative entries are not filtered out, so the list keeps the order and positions of the
        // row: materials 4, -1, 2 give three elements, the middle one with id -1.
        for (int8_t m : r.materials)
            materials.push_back({{"id", m}, {"name", sjisToUtf8(GameState::materialName(m))}});
        out.push_back({{"row", n},
                       {"result", r.result},
                       {"resultName", text(s.items.at(r.result).name)},
                       {"materials", materials}});
    }
    return out;
}

ordered_json maps(const GameState& s) {
    ordered_json out = ordered_json::array();
    // A map whose text starts with a zero byte has no file and is skipped; "map" carries the
    // number, since the array has no gaps.
    for (int m = 0; m < 512; ++m)
        if (s.texts[static_cast<size_t>(m)][0] != 0)
            out.push_back(
                {{"map", m}, {"file", sjisToUtf8(s.texts[static_cast<size_t>(m)].data())}});
    return out;
}

ordered_json encounters(const GameState& s) {
    ordered_json out = ordered_json::array();
    for (int m = 0; m < EncounterTable::kMaps; ++m) {
        const int n = s.encounters.listLength(m);
        if (n == 0) continue;
        ordered_json list = ordered_json::array();
        // The list is printed in table order and without merging, so an enemy entered twice for a
        // map appears twice.
        for (int i = 0; i < n; ++i) {
            const int e = s.encounters.entry(m, i);
            list.push_back({{"id", e}, {"name", text(s.enemies.at(e).name)}});
        }
        out.push_back({{"map", m}, {"enemies", list}});
    }
    return out;
}

// Enemy pictures and effect sheets belong to the battle, which reads them from plain files.
ordered_json pictures(const GameFolder& folder, TableIssues& issues,
                      std::vector<std::string>& missing) {
    ordered_json out = ordered_json::array();
    std::FILE* f = folder.open(kEnemyPicturePath, "r");
    if (f == nullptr) {
        // This must be the same path that kTables gives as the table's own file: runTool looks for
        // it in the missing list and then ends with status 1 instead of printing an empty table.
        missing.emplace_back(kEnemyPicturePath);
        return out;
    }
    // The file is closed before anything is parsed, so the reader has to work from what fromFile
    // took in and cannot go back to the file.
    TokenReader reader = TokenReader::fromFile(f);
    std::fclose(f);
    // Static keeps the table off the stack. It is one object for the whole process, which suits a
    // tool that builds one table in a run.
    static EnemyGraphicDefs defs;
    readEnemyGraphicDefs(reader, defs, issues);
    for (int id = 0; id < EnemyGraphicDefs::kCount; ++id) {
        const EnemyGraphicDef& d = defs.defs[static_cast<size_t>(id)];
        if (!d.defined) continue;
        out.push_back({{"id", id},
                       {"width", d.width},
                       {"height", d.height},
                       {"extraTiles", d.extraTiles},
                       {"path", sjisToUtf8(d.path)}});
    }
    return out;
}

// Follows the same steps as pictures(): a file that cannot be opened goes to missing, rows the
// reader objects to go to issues, and ids that were not defined are skipped.
ordered_json effects(const GameFolder& folder, TableIssues& issues,
                     std::vector<std::string>& missing) {
    ordered_json out = ordered_json::array();
    std::FILE* f = folder.open(kEffectTablePath, "r");
    if (f == nullptr) {
        missing.emplace_back(kEffectTablePath);
        return out;
    }
    TokenReader reader = TokenReader::fromFile(f);
    std::fclose(f);
    static EffectDefs defs;
    readEffectDefs(reader, defs, issues);
    for (int id = 0; id < EffectDefs::kCount; ++id) {
        const EffectDef& d = defs.defs[static_cast<size_t>(id)];
        if (!d.defined) continue;
        out.push_back({{"id", id},
                       {"tiles", d.tileCount},
                       {"rows", d.rows},
                       {"tileWidth", d.tileWidth},
                       {"tileHeight", d.tileHeight},
                       {"file", sjisToUtf8(d.file)}});
    }
    return out;
}

// The game unpacks each scrambled table into a temporary file of its folder; a tool that only
// looks must not write there (two runs at once would delete each other's file, and the folder
// may be read-only), so it unpacks into a private temporary file instead.
class LookingTableFiles : public GameTableFiles {
public:
    LookingTableFiles(const DataScrambler& scrambler, const GameFolder& folder)
        : GameTableFiles(scrambler, nullptr, folder, nullptr), scrambler_(scrambler),
          folder_(folder) {}

    // Gives the loader a stream of the unscrambled table, or nullptr on any failure, whether in
    // reading, in making the temporary file or in writing it. The C library deletes a tmpfile when
    // it is closed, which is why finishPacked has nothing to remove.
    std::FILE* openPacked(const char* gamePath) override {
        // A file longer than any table (an endless device in its place) counts as unreadable.
        std::vector<uint8_t> bytes;
        std::string reason;
        if (folder_.readWhole(gamePath, DataScrambler::kMaxTableBytes, bytes, reason) !=
            WholeFileRead::Ok)
            return nullptr;
        scrambler_.apply(bytes);
        std::FILE* text = std::tmpfile();
        if (text == nullptr) return nullptr;
        // A short write, for instance on a full disk, is treated like an unreadable table;
        // otherwise the loader would take the cut-off text for the whole table.
        if (std::fwrite(bytes.data(), 1, bytes.size(), text) != bytes.size()) {
            std::fclose(text);
            return nullptr;
        }
        // After the write the position is at the end, so without this the loader would find no
        // text. C also demands a repositioning or a flush between writing and reading the same
        // stream.
        std::rewind(text);
        return text;
    }
    void finishPacked() override {} // nothing was left in the game folder

private:
    // Held by reference, so the scrambler must outlive this object; both runSave and runTool
    // declare it before the files object. The folder is held by value.
    const DataScrambler& scrambler_;
    GameFolder folder_;
};

// Which files each table is made from: its own file first, then those it takes names from.
struct TableFiles {
    const char* table;
    std::vector<const char*> files;
};

// The order within files matters: if the first one is missing the run fails, while a later one is
// only listed. Without the item file, "enemies" still prints and names that file under "missing".
// A new row here also needs its own branch in runTool, where the last else stands for "effects".
const TableFiles kTables[] = {
    {"items", {kItemTablePath}},
    {"enemies", {kEnemyTablePath, kItemTablePath}},
    {"recipes", {kRecipeTablePath, kItemTablePath}},
    {"maps", {kTextTablePath}},
    {"encounters", {kEncounterTablePath, kEnemyTablePath}},
    {"pictures", {kEnemyPicturePath}},
    {"effects", {kEffectTablePath}},
};

const char kUsage[] =
    "usage: nldata items|enemies|recipes|maps|encounters|pictures|effects [GAME_DIR]\n"
    "       nldata save N [GAME_DIR] [--json]\n"
    "Prints one table of the game folder (default: the folder nldata lives in) as JSON, as\n"
    "the game loads it, with an \"issues\" list of records the game would reject or shorten.\n"
    "save N prints save slot N (1..16, as the file list numbers them): its summary, the party,\n"
    "bag, ESP stock, money, place and the flags set, as text or with --json as JSON.\n"
    "Exit status: 0 done, 1 the game folder, the table's file or the slot cannot be read,\n"
    "2 wrong arguments.\n";

// A game path as the host writes it, inside the folder.
std::string shownPath(const GameFolder& folder, const char* gamePath) {
    return folder.nativePath(gamePath);
}

// The file list numbers slots 1..16.
// Whether root is a folder to read the game from; says so when it is not.
bool isGameFolder(const std::string& root) {
    // The error_code form does not throw, so a path that cannot be examined ends in the same
    // message as one that does not exist.
    std::error_code error;
    if (std::filesystem::is_directory(root, error)) return true;
    std::cerr << "nldata: no game folder " << root << "\n";
    return false;
}

bool parseSlotNumber(const std::string& text, int& number) {
    // The length and digit checks come before stoi, which would throw on text without digits or on
    // a number too large. "7" and "07" both give 7, while "+7", "007" and an empty text are
    // refused. For "17" number is set although the result is false, so callers must use it only
    // after true.
    if (text.empty() || text.size() > 2 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    number = std::stoi(text);
    return number >= 1 && number <= 16;
}

// nldata save N [GAME_DIR] [--json]
int runSave(const std::vector<std::string>& args) {
    bool json = false;
    std::vector<std::string> rest;
    // The switch is accepted at any position, so "3 --json DIR" and "3 DIR --json" mean the same.
    // Anything else counts as a plain argument: a misspelt switch after the slot number is taken
    // for the folder and ends in the "no game folder" message.
    for (const std::string& a : args) {
        if (a == "--json")
            json = true;
        else
            rest.push_back(a);
    }
    int number = 0;
    if (rest.empty() || rest.size() > 2 || !parseSlotNumber(rest[0], number)) {
        std::cerr << "nldata: save wants a slot number 1..16\n" << kUsage;
        return 2;
    }
    const std::string root = rest.size() == 2 ? rest[1] : executableFolder().string();
    if (!isGameFolder(root)) return 1;
    const GameFolder folder(root);
    EventFlags flags;
    // A fixed seed, so that whatever is drawn from it comes out the same in each run and outputs
    // can be compared.
    SeededRandom random(1);
    static GameState state(flags, random);
    DataScrambler scrambler(folder);
    LookingTableFiles files(scrambler, folder);
    // Must come before reportSave, which takes the slot summary, the item names and the map files
    // from the loaded state. The load report is not used here, so table issues do not show up in
    // the output of "save".
    loadTables(state, files);
    // The user counts slots from 1 and the state from 0, so slot 16 becomes index 15.
    const SaveReport report = reportSave(folder, state, flags, number - 1);
    if (json)
        std::cout << report.json.dump(2) << "\n";
    else
        std::cout << saveReportText(report.json);
    // Output may still sit in the buffer, so a full disk or closed pipe can show only after a
    // flush; testing the stream earlier could report success for lost output.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "nldata: cannot write the output\n";
        return 1;
    }
    // Checked after printing: for a slot that cannot be read, standard output still gets the
    // summary and the reason, and the status tells scripts that there was no save.
    if (!report.found) {
        std::cerr << "nldata: no save in " << report.json["file"].get<std::string>() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

static int runTool(int argc, char** argv) {
    // Has to come before the argument count is checked, because "save N DIR --json" is longer than
    // the table form allows.
    if (argc >= 2 && std::string_view(argv[1]) == "save")
        return runSave(std::vector<std::string>(argv + 2, argv + argc));
    // Help is recognised only as the sole argument and goes to standard output with status 0. With
    // a folder behind it, it is looked up as a table name and ends with status 2.
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc != 2 && argc != 3) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string what = argv[1];
    const TableFiles* table = nullptr;
    for (const TableFiles& t : kTables) {
        if (what == t.table) table = &t;
    }
    if (table == nullptr) {
        std::cerr << "nldata: unknown table " << what << "\n" << kUsage;
        return 2;
    }
    const std::string root = argc == 3 ? std::string(argv[2]) : executableFolder().string();
    if (!isGameFolder(root)) return 1;
    const GameFolder folder(root);

    EventFlags flags;
    SeededRandom random(1);
    static GameState state(flags, random);
    DataScrambler scrambler(folder);
    LookingTableFiles files(scrambler, folder);
    // Loads the game's tables whichever one was asked for, since they take names from each other.
    // Pictures and effects are read later by their own functions, which add to this same report.
    TableLoadReport report = loadTables(state, files);

    ordered_json out;
    out["table"] = what;
    if (what == "items") {
        out["records"] = items(state);
    } else if (what == "enemies") {
        out["records"] = enemies(state);
    } else if (what == "recipes") {
        out["records"] = recipes(state);
    } else if (what == "maps") {
        out["records"] = maps(state);
    } else if (what == "encounters") {
        out["records"] = encounters(state);
    } else if (what == "pictures") {
        out["records"] = pictures(folder, report.issues, report.missing);
    } else {
        out["records"] = effects(folder, report.issues, report.missing);
    }
    // Can only be asked once the records are built, because pictures() and effects() note their
    // missing file while they run. Nothing has been printed yet, so standard output stays empty on
    // this error.
    if (std::find(report.missing.begin(), report.missing.end(), table->files[0]) !=
        report.missing.end()) {
        std::cerr << "nldata: cannot read the " << what << " table "
                  << shownPath(folder, table->files[0]) << "\n";
        return 1;
    }
    ordered_json issues = ordered_json::array();
    // Unlike the missing files below, issues are not narrowed down to the requested table; "table"
    // in each entry tells where it belongs.
    for (const TableIssue& i : report.issues)
        issues.push_back({{"table", i.table}, {"record", i.record}, {"message", i.message}});
    out["issues"] = issues;
    // Only the files this table is made from: the others (and the save folder's slot list,
    // which a new game does not have yet) say nothing about it.
    ordered_json missing = ordered_json::array();
    for (const std::string& path : report.missing) {
        for (const char* file : table->files) {
            // One side is a std::string, so this compares the characters and not the pointers. The
            // game path is used for matching and the host's path for showing.
            if (path == file) missing.push_back(shownPath(folder, file));
        }
    }
    out["missing"] = missing;
    std::cout << out.dump(2) << "\n";
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "nldata: cannot write the output\n";
        return 1;
    }
    return 0;
}

int main(int argc, char** argv) {
    return runToolGuarded("nldata", argc, argv, runTool);
}
