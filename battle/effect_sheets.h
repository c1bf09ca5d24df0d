// BattleEffects: the hit-animation sheets of system\effect.txt under img\effect\. A sheet is
// loaded the first time it is drawn and stamped with a load number; once more than 80 loads
// have happened, every new load frees the sheet loaded longest ago, so memory stays bounded
// however long the game runs.
#pragma once

#include "party/battle_tables.h"

#include <array>

class BattleEffects {
public:
    static constexpr int kLoadLimit = 80;
    static constexpr const char* kDefinitionFile = "system\\effect.txt";

    BattleEffects();
    virtual ~BattleEffects();
    BattleEffects(const BattleEffects&) = delete;
    BattleEffects& operator=(const BattleEffects&) = delete;

    // Reads the definitions (nothing is loaded yet). A missing file leaves every sheet
    // undefined; animations then show only their numbers.
    void loadDefinitions(const char* file = kDefinitionFile);
    void setDefinitions(const EffectDefs& defs);
    const EffectDef* definition(int id) const;

    // Loads a sheet when it is not loaded.
    void ensure(int id);
    // Tile `tile` of sheet `id` with transparency at (x, y), or centred on it. A tile outside
    // the sheet draws nothing (and loads nothing).
    void draw(int x, int y, int id, int tile);
    void drawCentred(int x, int y, int id, int tile);
    // Frees every loaded sheet.
    void freeAll();

    // -1 when the sheet is not loaded, else its load number.
    int stamp(int id) const;
    int loadCounter() const { return counter_; }
    int loadedCount() const;

private:
    struct Sheet {
        int stamp = -1;
        std::array<int, EffectDefs::kMaxTiles> tiles{};
    };
    bool validTile(int id, int tile) const;
    void unload(Sheet& sheet);

    EffectDefs defs_{};
    std::array<Sheet, EffectDefs::kCount> sheets_{};
    int counter_ = 1;
};
