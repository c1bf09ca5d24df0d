// The runner's ways into the game. `--new-game` begins a new game right after start-up. `--start
// MAP,X,Y` begins the new game at that map and tile instead of the town's plaza, so a place (a
// modder's own, too) can be tried and captured at once. The way into any battle: `--battle 26,26
// [--members N] [--opening S]` starts that scripted group right after start-up instead of the
// title, with the new game's party (the first N positions present), so a battle can be watched,
// captured and timed headless with a chosen group, party and seed (--seed).
#pragma once

#include "party/battle_params.h"

#include <optional>
#include <string>
#include <vector>

struct BattleOption {
    EnemyList group{};
    int members = 0; // 0: the new game's party as it is
    int opening = 0; // opening style of the backdrop (BattleParams::opening)
};

// Takes the battle options out of the arguments, before or after "--" (they are the runner's,
// never the game's); the rest stay in order for the runner.
// False with a reason when one of them is malformed.
bool extractBattleOption(std::vector<std::string>& args, std::optional<BattleOption>& option,
                         std::string& error);

// The battle the program starts instead of the title (set by the runner before the run).
void setStartUpBattle(const std::optional<BattleOption>& option);
const std::optional<BattleOption>& startUpBattle();

// Where the new game begins instead of the town's plaza (map number 0..511, tile 0..255).
struct StartPlace {
    int map = 0;
    int x = 0;
    int y = 0;
};

// Takes `--start MAP,X,Y` out of the arguments, before or after "--"; false with a reason when
// it is malformed.
bool extractStartOption(std::vector<std::string>& args, std::optional<StartPlace>& place,
                        std::string& error);
void setStartUpPlace(const std::optional<StartPlace>& place);
const std::optional<StartPlace>& startUpPlace();

// Takes `--bag ID[,ID...]` out of the arguments, before or after "--": the new game's bag
// starts with these items (ids 1..779, up to 64), one entry each as a chest gives them, so that
// a scene can use, sort or throw away items without first walking to them. False with a
// reason when it is malformed.
bool extractBagOption(std::vector<std::string>& args, std::vector<int>& items, std::string& error);
void setStartUpBag(const std::vector<int>& items);
const std::vector<int>& startUpBag();

// Takes `--new-game` out of the arguments, before or after "--": the run begins a new game
// right after start-up, whatever the first screen of the game is, so scene tests that play
// the game do not depend on the way in. --start and --battle do so too.
bool extractNewGameSwitch(std::vector<std::string>& args);
void setStartUpNewGame(bool newGame);
// Whether the run begins a new game at once (--new-game, --start or --battle).
bool startUpNewGame();
