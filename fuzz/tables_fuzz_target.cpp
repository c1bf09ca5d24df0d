// Fuzz target for the master tables the game reads at start-up: the first byte of an input
// picks the table (items, map names, enemies, encounters, recipes, enemy pictures, hit
// effects), the rest is its text. Each reader stores only what fits its table: names and paths
// stay zero-terminated, counts and sizes in the ranges the battle and the field rely on, and
// every lookup stays inside the table. Stops the run (abort) on any broken promise.
#include "fuzz/fuzz_check.h"
#include "party/battle_tables.h"
#include "party/item_table.h"
#include "party/stored_text.h"
#include "party/table_loader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace {

const fuzz::Check check("tables fuzz");

bool terminated(const char* field, size_t size) {
    return strnlen(field, size) < size;
}

void items(TokenReader& reader, TableIssues& issues) {
    static auto* table = new ItemTable;
    *table = ItemTable();
    table->read(reader, encodeStoredText, issues);
    for (int id = -1; id <= ItemTable::kCount; ++id) {
        const ItemRecord& r = table->at(id);
        check(terminated(r.name, sizeof r.name), "item name");
        check(terminated(r.description, sizeof r.description), "item description");
    }
}

void mapNames(TokenReader& reader, TableIssues& issues) {
    static auto* texts = new std::array<std::array<char, 48>, 512>;
    *texts = {};
    readTextTable(reader, *texts, issues);
    for (const auto& t : *texts) check(terminated(t.data(), t.size()), "map file name");
}

void enemies(TokenReader& reader, TableIssues& issues) {
    static auto* table = new EnemyTable;
    *table = EnemyTable();
    readEnemyTable(reader, encodeStoredText, *table, issues);
    for (int id = -1; id <= EnemyTable::kCount; ++id)
        check(terminated(table->at(id).name, sizeof table->at(id).name), "enemy name");
}

void encounters(TokenReader& reader, TableIssues& issues) {
    static auto* table = new EncounterTable;
    *table = EncounterTable();
    readEncounterTable(reader, *table, issues);
    for (int map = -1; map <= EncounterTable::kMaps; ++map) {
        const int n = table->listLength(map);
        check(n >= 0 && n <= EncounterTable::kPerMap, "encounter list length");
        for (int i = 0; i < n; ++i) check(table->entry(map, i) != 0, "0 inside a list");
    }
}

void recipes(TokenReader& reader, TableIssues& issues) {
    static auto* table = new RecipeTable;
    table->reset();
    readRecipeTable(reader, *table, issues);
    // A row of three materials is found there or at an earlier row of the same three.
    for (int i = 0; i < 8; ++i) {
        const Recipe& r = table->rows[static_cast<size_t>(i)];
        if (r.materials[0] < 0 || r.materials[1] < 0 || r.materials[2] < 0) continue;
        const int found = table->find(r.materials[0], r.materials[1], r.materials[2]);
        check(found >= 0 && found <= i, "a recipe is not found");
    }
}

void enemyPictures(TokenReader& reader, TableIssues& issues) {
    static auto* table = new EnemyGraphicDefs;
    *table = EnemyGraphicDefs();
    readEnemyGraphicDefs(reader, *table, issues);
    for (const EnemyGraphicDef& d : table->defs) {
        check(terminated(d.path, sizeof d.path), "picture path");
        if (!d.defined) continue;
        check(d.width > 0 && d.height > 0, "picture size");
        check(d.extraTiles >= 0 && d.extraTiles <= EnemyGraphicDefs::kMaxExtraTiles,
              "picture tiles");
    }
}

void effects(TokenReader& reader, TableIssues& issues) {
    static auto* table = new EffectDefs;
    *table = EffectDefs();
    readEffectDefs(reader, *table, issues);
    for (const EffectDef& d : table->defs) {
        check(terminated(d.file, sizeof d.file), "effect file");
        if (!d.defined) continue;
        check(d.tileCount > 0 && d.tileCount <= EffectDefs::kMaxTiles, "effect tiles");
        check(d.rows > 0 && d.tileCount % d.rows == 0, "effect rows");
        check(d.tileWidth > 0 && d.tileHeight > 0, "effect tile size");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    TokenReader reader(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    TableIssues issues;
    using Reader = void (*)(TokenReader&, TableIssues&);
    constexpr Reader kTables[] = {items,   mapNames,      enemies, encounters,
                                  recipes, enemyPictures, effects};
    kTables[data[0] % std::size(kTables)](reader, issues);
    for (const TableIssue& issue : issues) check(!issue.message.empty(), "an issue says nothing");
    return 0;
}
