// The game's scene links hand a battle start to the battle scene, which takes over the frame,
// and, until the title is in the game, a way back to the title to a new game in the town.
#include "app/game_scene_links.h"
#include "battle/battle_scene.h"
#include "field/field_scene.h"
#include "party/game_state.h"
#include "platform/service.h"
#include "ui/frame.h"
#include "ui/message_system.h"
#include "ui/play_clock.h"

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

TEST(GameSceneLinks, TheTitleStandsInForANewGameInTheTown) {
    EventFlags flags;
    Service<EventFlags>::Scope flagsScope(flags);
    FieldScene field;
    Service<FieldScene>::Scope fieldScope(field);
    Service<FieldLink>::Scope fieldLinkScope(field);
    SeededRandom random(1);
    GameState state(flags, random);
    Service<GameState>::Scope stateScope(state);
    PlayClock clock;
    Service<PlayClock>::Scope clockScope(clock);
    ProgramState program;
    Service<ProgramState>::Scope programScope(program);

    // The end of a lost game: the title mode set by the battle, money and a story flag won.
    for (int form : {0, 3}) {
        program.gameMode = GameMode::Title;
        state.progress[kMoney] = 500;
        flags.set(1010);
        clock.start(4000);
        GameSceneLinks().openTitle(form);
        EXPECT_EQ(program.gameMode, GameMode::Field) << form;
        EXPECT_EQ(state.progress[kMoney], 0) << form;
        EXPECT_EQ(flags.test(1010), 0) << form;
        EXPECT_EQ(state.progress[kMapId], 33) << form;
        EXPECT_EQ(field.actor(kPlayerActor).tile(), (TilePos{115, 132})) << form;
        EXPECT_EQ(clock.totalSeconds(), 0) << form;
    }
}

} // namespace
