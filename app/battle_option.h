// The runner's way into any battle: `--battle 26,26 [--members N] [--opening S]` starts that
// scripted group right after start-up instead of the title, with the new game's party (the
// first N positions present), so a battle can be watched, captured and timed headless with a
// chosen group, party and seed (--seed).
#pragma once

#include "party/battle_params.h"

#include <optional>
#include <string>
#include <vector>

struct BattleOption {
    EnemyList group{};
    int members = 0; // 0: the new game's party as it is
    int opening = 0; // opening style of the backdrop (BattleParams word 3)
};

// Takes the battle options out of the arguments, before or after "--" (they are the runner's,
// never the game's); the rest stay in order for the runner.
// False with a reason when one of them is malformed.
bool extractBattleOption(std::vector<std::string>& args, std::optional<BattleOption>& option,
                         std::string& error);

// The battle the program starts instead of the title (set by the runner before the run).
void setStartUpBattle(const std::optional<BattleOption>& option);
const std::optional<BattleOption>& startUpBattle();
