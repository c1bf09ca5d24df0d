// Many battles in a row without a screen, with automatic choices on both sides and one seed,
// for balancing content with numbers: win rate, turns and damage taken per fighter.
#pragma once

#include "battle/battle_core.h"
#include "party/battle_params.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class GameState;

struct SimulationSetup {
    int mapId = -1;    // a random group from this map's encounter list, or
    EnemyList group{}; // this group (a scripted battle) when mapId is -1
    int members = 0;   // 0: the party as the game state holds it; 1..4: positions 0..n-1
    int battles = 1000;
    uint32_t seed = 1;
    int frameLimit = 20000; // a battle still running after this many frames is a draw
};

struct SimulationReport {
    int battles = 0, wins = 0, losses = 0, escapes = 0, draws = 0;
    int64_t cycles = 0, actions = 0; // over the battles that ended (not the draws)
    std::array<int64_t, kPartyFighters> damageTaken{}; // per party position, all battles
    std::array<int64_t, kPartyFighters> faints{};      // battles a position ended fainted
    int64_t enemyDamageTaken = 0;
    int64_t moneyFound = 0;
    std::array<std::string, kPartyFighters> names; // UTF-8, empty for absent positions
};

class BattleSimulator {
public:
    // The game state with its tables loaded; its party is put back before every battle.
    explicit BattleSimulator(GameState& state);
    virtual ~BattleSimulator() = default;

    // Runs the battles; `log` (when given) receives every message of the first battle (UTF-8).
    SimulationReport run(const SimulationSetup& setup,
                         const std::function<void(const std::string&)>& log = {});

private:
    GameState& state_;
};
