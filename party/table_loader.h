// The start-up load of every fixed table into the game state, in the game's order.
#pragma once

#include "party/game_state.h"
#include "party/table_tokens.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

// How the loader reaches the game folder. The game's access unscrambles packed tables through
// the temporary file and opens files through the kit; tests and tools may read plain folders.
class TableFileAccess {
public:
    virtual ~TableFileAccess() = default;
    // An open text stream of a packed table, or nullptr when it cannot be had.
    virtual std::FILE* openPacked(const char* gamePath) = 0;
    // An ordinary file of the game folder, or nullptr.
    virtual std::FILE* openPlain(const char* gamePath, const char* mode) = 0;
    // Removes the temporary file the packed tables were read through.
    virtual void finishPacked() {}
    // The save-slot icon store (system\package16.grp).
    virtual void loadSlotIcons() {}
    // Cuts `count` tiles from an image; false when it cannot be loaded.
    virtual bool loadTiles(const char* /*gamePath*/, int /*count*/, int /*perRow*/, int /*rows*/,
                           int /*width*/, int /*height*/, int* /*handles*/) {
        return false;
    }
};

struct TableLoadReport {
    TableIssues issues;
    std::vector<std::string> missing; // game paths of tables that could not be opened
};

// Loads every table, then starts a new game and builds the catalogue order. Missing files leave
// their tables as they were; nothing is shown to the player.
TableLoadReport loadTables(GameState& state, TableFileAccess& files);

// The map-name table: groups of map number, file name, comment; at most 512 groups.
void readTextTable(TokenReader& reader, std::array<std::array<char, 48>, 512>& texts,
                   TableIssues& issues);
// The 16 save-slot summaries; a short file leaves the rest as they were.
void readSlotSummaries(std::FILE* file, std::array<SaveSlotHeader, SaveSlotHeader::kSlots>& out);

// Game paths of the tables.
inline constexpr const char* kItemTablePath = "system\\joker.orz";
inline constexpr const char* kTextTablePath = "system\\filter.orz";
inline constexpr const char* kEnemyTablePath = "system\\spread.orz";
inline constexpr const char* kRecipeTablePath = "system\\scare.orz";
inline constexpr const char* kEncounterTablePath = "ene\\party.txt";
inline constexpr const char* kSlotSummaryPath = "save\\nightlark.sav";
inline constexpr const char* kMaterialIconPath = "system\\fruit.png";
inline constexpr const char* kEnemyPicturePath = "ene\\enemydef.txt";
inline constexpr const char* kEffectTablePath = "system\\effect.txt";
