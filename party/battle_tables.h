// The battle's fixed tables: enemies, the random-encounter lists of the maps, crafting recipes,
// enemy pictures and hit-effect sheets, with the readers of their text files.
#pragma once

#include "party/table_tokens.h"

#include <array>
#include <cstdint>

// Words of an enemy record that the battle reads.
enum EnemyWord : int {
    kEnemyPicture = 0,
    kEnemyPictureTile = 1,
    kEnemyType = 2,
    kEnemyEspLevel = 3,
    kEnemyHp = 4,
    kEnemyPp = 5,
    kEnemyAttack = 6, // then defence, speed, spirit
    kEnemyFirstCommand = 10,
    kEnemyCommandCount = 11,
    kEnemyBehaviour = 21,
    kEnemyCommonDrop = 22,
    kEnemyRareDrop = 23,
    kEnemyMoney = 24,
};

struct EnemyRecord {
    char name[16] = {}; // glyph codes, zero-terminated
    std::array<int32_t, 64> words{};
};

struct EnemyTable {
    static constexpr int kCount = 800;
    std::array<EnemyRecord, kCount> records{};

    // Record of an enemy id; ids outside the table read as the empty record 0 would before
    // loading (all zero), never outside the table.
    const EnemyRecord& at(int id) const;
};

// One row per map: up to 24 enemy ids, the list ending at its first 0.
struct EncounterTable {
    static constexpr int kMaps = 512;
    static constexpr int kPerMap = 24;
    std::array<std::array<int32_t, kPerMap>, kMaps> rows{};

    // Number of enemies before the first 0 of a map's row; 0 for maps outside the table.
    int listLength(int mapId) const;
    int32_t entry(int mapId, int index) const;
};

struct Recipe {
    int8_t materials[3] = {-1, -1, -1}; // -1: no material, so the row never matches
    int32_t result = 1;
};

struct RecipeTable {
    static constexpr int kCount = 512;
    std::array<Recipe, kCount> rows{};
    // Every row back to "no materials, result 1".
    void reset();
    // Index of the first row made of these three materials in any order, or -1.
    int find(int a, int b, int c) const;
};

// A battle picture: a row of extraTiles + 1 tiles; tile 0 is the silhouette for tints.
struct EnemyGraphicDef {
    int32_t width = 0;
    int32_t height = 0;
    int32_t extraTiles = 0;
    char path[32] = {};
    bool defined = false;
};

struct EnemyGraphicDefs {
    static constexpr int kCount = 250;
    static constexpr int kMaxExtraTiles = 8; // the picture cache keeps 9 tiles per picture
    std::array<EnemyGraphicDef, kCount> defs{};
    bool read = false;
};

// A sheet of hit-animation tiles under img\effect\.
struct EffectDef {
    int32_t tileCount = 0;
    int32_t rows = 1;
    int32_t tileWidth = 0;
    int32_t tileHeight = 0;
    char file[32] = {};
    bool defined = false;
};

struct EffectDefs {
    static constexpr int kCount = 512;
    static constexpr int kMaxTiles = 16;
    std::array<EffectDef, kCount> defs{};
};

// Readers of the token layouts. Each stores what it can, reports what it rejected or shortened
// in `issues` and never writes outside its table.
void readEnemyTable(TokenReader& reader, TextEncoder encode, EnemyTable& table,
                    TableIssues& issues);
void readEncounterTable(TokenReader& reader, EncounterTable& table, TableIssues& issues);
void readRecipeTable(TokenReader& reader, RecipeTable& table, TableIssues& issues);
void readEnemyGraphicDefs(TokenReader& reader, EnemyGraphicDefs& table, TableIssues& issues);
void readEffectDefs(TokenReader& reader, EffectDefs& table, TableIssues& issues);
