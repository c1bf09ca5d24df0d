// Readers and lookups of the battle's fixed tables.
#include "party/battle_tables.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace {

// Turns the tokens of the battle's text files into fixed-size tables and answers lookups in them.
// The readers share one pattern: take a whole record, check it, then store it or note an issue. A
// rejected record is still read to its end, so that the next one starts at the right token. A
// malformed value or a record cut short ends the reading, and what was stored before stays.
// Lookups bound their own indices, so callers may pass map and enemy ids unchecked.
constexpr int kItemIdLimit = 780;

// A record of -1 marks an issue that belongs to the table as a whole or to a record whose id could
// not be read.
void note(TableIssues& issues, const char* table, int record, std::string message) {
    issues.push_back(TableIssue{table, record, std::move(message)});
}

// Meant for a record that came up short: any result other than malformed is worded as the end of
// the file.
const char* stopReason(TokenReader::Result result) {
    return result == TokenReader::Result::malformed ? "a value is not a whole number; reading stops"
                                                    : "record cut short by the end of the file";
}

// One byte is kept for the terminator, so a 32-byte field takes at most 31 bytes. On false the
// field is untouched; on success the zero fill supplies the terminator and clears the tail.
bool copyPath(const std::string& path, char* field, size_t size) {
    if (path.size() > size - 1) return false;
    std::memset(field, 0, size);
    std::memcpy(field, path.data(), path.size());
    return true;
}

} // namespace

const EnemyRecord& EnemyTable::at(int id) const {
    // Static because the caller gets a reference, which must outlive this call.
    static const EnemyRecord kEmpty{};
    if (id < 0 || id >= kCount) return kEmpty;
    return records[static_cast<size_t>(id)];
}

// A row without a 0 counts as full: the bound is tested before the element, so the scan stops at
// 24 instead of reading past the row.
int EncounterTable::listLength(int mapId) const {
    if (mapId < 0 || mapId >= kMaps) return 0;
    const auto& row = rows[static_cast<size_t>(mapId)];
    int n = 0;
    while (n < kPerMap && row[static_cast<size_t>(n)] != 0) ++n;
    return n;
}

// Reads the raw slot, even one behind the terminating 0; use listLength to stay within the list.
int32_t EncounterTable::entry(int mapId, int index) const {
    if (mapId < 0 || mapId >= kMaps || index < 0 || index >= kPerMap) return 0;
    return rows[static_cast<size_t>(mapId)][static_cast<size_t>(index)];
}

void RecipeTable::reset() {
    rows.fill(Recipe{});
}

// Both triples are sorted before comparing, which makes the order irrelevant: a search for 9, 2, 5
// and a row of 5, 9, 2 both become 2, 5, 9. With duplicate rows the lowest index wins.
int RecipeTable::find(int a, int b, int c) const {
    int wanted[3] = {a, b, c};
    std::sort(wanted, wanted + 3);
    for (int i = 0; i < kCount; ++i) {
        const Recipe& r = rows[static_cast<size_t>(i)];
        int have[3] = {r.materials[0], r.materials[1], r.materials[2]};
        std::sort(have, have + 3);
        // After sorting, a -1 is always in front, so one test covers all three. Without it a
        // search containing -1 could match an unfilled row.
        if (have[0] < 0) continue; // a row with a missing material never matches
        if (std::equal(have, have + 3, wanted)) return i;
    }
    return -1;
}

void readEnemyTable(TokenReader& reader, TextEncoder encode, EnemyTable& table,
                    TableIssues& issues) {
    const char* kTable = "enemies";
    if (!reader.skipHeader()) {
        note(issues, kTable, -1, "no \"---\" line ends the header; no enemies read");
        return;
    }
    for (;;) {
        int32_t id = 0;
        const TokenReader::Result idResult = reader.integer(id);
        // Running out of tokens where an id would start is the normal end and raises no issue.
        if (idResult == TokenReader::Result::end) return;
        if (idResult == TokenReader::Result::malformed) {
            note(issues, kTable, -1, "an enemy id is not a whole number; reading stops");
            return;
        }
        const bool stored = id >= 0 && id < EnemyTable::kCount;
        EnemyRecord scratch;
        // An id outside the table gets a scratch record, so its name and words are consumed
        // without touching the table. Valid ids are filled in place: a repeated id overwrites the
        // earlier record, and a record cut short keeps the part already read.
        EnemyRecord& record = stored ? table.records[static_cast<size_t>(id)] : scratch;
        std::string name;
        if (!reader.word(name)) {
            note(issues, kTable, id, "record cut short by the end of the file");
            return;
        }
        if (!storeEncoded(encode, name, record.name, sizeof record.name))
            note(issues, kTable, id, "name longer than 15 glyphs; shortened");
        TokenReader::Result result;
        const int got = readIntegers(reader, record.words.data(), 64, result);
        if (!stored) {
            note(issues, kTable, id,
                 id >= EnemyTable::kCount ? "enemy id above 799; not stored, reading ends"
                                          : "negative enemy id; not stored");
        }
        if (got < 64) {
            note(issues, kTable, id, stopReason(result));
            return;
        }
        // Ids of 800 and up end the table once their record is consumed, while a negative id is
        // only skipped: -1 goes on to the next record, 800 does not.
        if (id >= EnemyTable::kCount) return;
    }
}

void readEncounterTable(TokenReader& reader, EncounterTable& table, TableIssues& issues) {
    const char* kTable = "encounters";
    if (!reader.skipHeader()) {
        note(issues, kTable, -1, "no \"---\" line ends the header; no lists read");
        return;
    }
    for (;;) {
        int32_t mapId = 0;
        const TokenReader::Result idResult = reader.integer(mapId);
        if (idResult == TokenReader::Result::end) return;
        if (idResult == TokenReader::Result::malformed) {
            note(issues, kTable, -1, "a map number is not a whole number; reading stops");
            return;
        }
        const bool stored = mapId >= 0 && mapId < EncounterTable::kMaps;
        std::array<int32_t, EncounterTable::kPerMap> scratch{};
        auto& row = stored ? table.rows[static_cast<size_t>(mapId)] : scratch;
        TokenReader::Result result;
        const int got = readIntegers(reader, row.data(), EncounterTable::kPerMap, result);
        if (stored) {
            for (int i = 0; i < got; ++i) {
                // Zeroing a bad id ends the list at that point, because listLength stops at the
                // first 0. A row starting 5, 900, 7 becomes 5, 0, 7 and has length 1.
                int32_t& enemy = row[static_cast<size_t>(i)];
                if (enemy < 0 || enemy >= EnemyTable::kCount) {
                    note(issues, kTable, mapId,
                         "enemy id " + std::to_string(enemy) +
                             " outside 0..799; the list ends there");
                    enemy = 0;
                }
            }
        } else {
            note(issues, kTable, mapId,
                 mapId >= 800 ? "map number 800 or above; not stored, reading ends"
                              : "map number outside 0..511; not stored");
        }
        if (got < EncounterTable::kPerMap) {
            note(issues, kTable, mapId, stopReason(result));
            return;
        }
        // Two limits apply: maps 512 to 799 are read and dropped but reading goes on, whereas 800
        // or above ends it.
        if (mapId >= 800) return;
    }
}

void readRecipeTable(TokenReader& reader, RecipeTable& table, TableIssues& issues) {
    const char* kTable = "recipes";
    // A recipe's index is its position in the file, counted from the first token since no header
    // is skipped. A rejected row still uses up its index, so later recipes keep theirs.
    for (int n = 0; n < RecipeTable::kCount; ++n) {
        // The defaults stand in for values a cut row does not supply; its missing materials stay
        // -1, so find passes over it.
        int32_t values[4] = {1, -1, -1, -1};
        TokenReader::Result result;
        const int got = readIntegers(reader, values, 4, result);
        if (got == 0 && result == TokenReader::Result::end) return;
        bool valid = values[0] >= 1 && values[0] < kItemIdLimit;
        for (int m = 1; m < 4; ++m) valid = valid && values[m] >= -1 && values[m] <= 31;
        if (!valid) {
            note(issues, kTable, n,
                 "result outside 1..779 or material outside 0..31; row left empty");
        } else {
            Recipe& row = table.rows[static_cast<size_t>(n)];
            row.result = values[0];
            // The check above limits materials to -1..31, so narrowing to int8_t loses nothing.
            for (int m = 0; m < 3; ++m) row.materials[m] = static_cast<int8_t>(values[m + 1]);
        }
        if (got < 4) {
            note(issues, kTable, n, stopReason(result));
            return;
        }
    }
    if (!reader.atEnd()) note(issues, kTable, -1, "more than 512 recipes; the rest are ignored");
}

void readEnemyGraphicDefs(TokenReader& reader, EnemyGraphicDefs& table, TableIssues& issues) {
    const char* kTable = "enemy pictures";
    // Set before the header check, so the table counts as read even when no picture could be
    // loaded.
    table.read = true;
    if (!reader.skipHeader()) {
        note(issues, kTable, -1, "no \"---\" line ends the header; no pictures read");
        return;
    }
    for (;;) {
        int32_t values[4] = {};
        TokenReader::Result result;
        const int got = readIntegers(reader, values, 4, result);
        if (got == 0 && result == TokenReader::Result::end) return;
        std::string path, comment;
        // The trailing comment word is read only to move past it; otherwise it would be taken for
        // the next picture's id.
        if (got < 4 || !reader.word(path) || !reader.word(comment)) {
            note(issues, kTable, got > 0 ? values[0] : -1,
                 got < 4 ? stopReason(result) : "definition cut short by the end of the file");
            return;
        }
        const int id = values[0];
        if (id < 0 || id >= EnemyGraphicDefs::kCount) {
            note(issues, kTable, id, "picture id outside 0..249; not stored");
            continue;
        }
        if (values[1] <= 0 || values[2] <= 0 || values[3] < 0 ||
            values[3] > EnemyGraphicDefs::kMaxExtraTiles) {
            note(issues, kTable, id, "size or tile count out of range; not stored");
            continue;
        }
        // Filled separately and copied into the table only once every check has passed, so a
        // rejected definition leaves an earlier one with the same id intact.
        EnemyGraphicDef def;
        if (!copyPath(path, def.path, sizeof def.path)) {
            note(issues, kTable, id, "picture path longer than 31 bytes; not stored");
            continue;
        }
        def.width = values[1];
        def.height = values[2];
        def.extraTiles = values[3];
        def.defined = true;
        table.defs[static_cast<size_t>(id)] = def;
    }
}

// Works like the picture reader with five numbers per record. Rows are tested for being positive
// before the remainder is taken, which avoids a division by zero. A sheet of 12 tiles in 3 rows
// passes with 4 columns; 12 tiles in 5 rows is rejected.
void readEffectDefs(TokenReader& reader, EffectDefs& table, TableIssues& issues) {
    const char* kTable = "effects";
    if (!reader.skipHeader()) {
        note(issues, kTable, -1, "no \"---\" line ends the header; no effects read");
        return;
    }
    for (;;) {
        int32_t values[5] = {};
        TokenReader::Result result;
        const int got = readIntegers(reader, values, 5, result);
        if (got == 0 && result == TokenReader::Result::end) return;
        std::string file, comment;
        if (got < 5 || !reader.word(file) || !reader.word(comment)) {
            note(issues, kTable, got > 0 ? values[0] : -1,
                 got < 5 ? stopReason(result) : "definition cut short by the end of the file");
            return;
        }
        const int id = values[0];
        if (id < 0 || id >= EffectDefs::kCount) {
            note(issues, kTable, id, "effect id outside 0..511; not stored");
            continue;
        }
        // The column count is tiles / rows, so rows must be at least 1 and divide evenly.
        if (values[1] <= 0 || values[1] > EffectDefs::kMaxTiles || values[2] <= 0 ||
            values[1] % values[2] != 0 || values[3] <= 0 || values[4] <= 0) {
            note(issues, kTable, id, "tile count, rows or size out of range; not stored");
            continue;
        }
        EffectDef def;
        if (!copyPath(file, def.file, sizeof def.file)) {
            note(issues, kTable, id, "file name longer than 31 bytes; not stored");
            continue;
        }
        def.tileCount = values[1];
        def.rows = values[2];
        def.tileWidth = values[3];
        def.tileHeight = values[4];
        def.defined = true;
        table.defs[static_cast<size_t>(id)] = def;
    }
}
