// The game's scene links hand a battle start to the battle scene, which takes over the frame.
#include "app/game_scene_links.h"
#include "battle/battle_scene.h"
#include "party/game_state.h"
#include "platform/service.h"
#include "ui/frame.h"
#include "ui/message_system.h"

#include <gtest/gtest.h>

namespace {

TEST(GameSceneLinks, BattleStartGoesToTheBattleScene) {
    EventFlags flags;
    SeededRandom random(1);
    GameState state(flags, random);
    state.enemies.records[5].words[kEnemyHp] = 10;
    MessageSystem messages;
    BattleScene battle(state, random, messages);
    Service<BattleScene>::Scope scope(battle);
    ProgramState program;
    Service<ProgramState>::Scope programScope(program);
    program.gameMode = GameMode::Field;
    GameSceneLinks links;
    links.startBattle(EnemyList{5}, 1, BattleParams{});
    EXPECT_EQ(program.gameMode, GameMode::Battle);
    EXPECT_TRUE(battle.core().running());
    EXPECT_EQ(battle.core().fighter(4)[1], 5);

    program.gameMode = GameMode::Field; // an empty group leaves the caller where it was
    links.startBattle(EnemyList{}, 1, BattleParams{});
    EXPECT_EQ(program.gameMode, GameMode::Field);
}

} // namespace
