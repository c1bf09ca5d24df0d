// The game's scene links hand a battle start to the battle scene, which takes over the frame,
// and, until the title is in the game, a way back to the title to a new game in the town; a
// loaded slot puts the party where it was saved.
#include "app/game_scene_links.h"
#include "battle/battle_scene.h"
#include "data/pack_codec.h"
#include "data/slot_icon_pack.h"
#include "field/field_scene.h"
#include "party/game_state.h"
#include "party/save_files.h"
#include "platform/service.h"
#include "tests/support/unique_temp_folder.h"
#include "ui/frame.h"
#include "ui/message_system.h"
#include "ui/play_clock.h"

#include <cstring>
#include <filesystem>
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

TEST(GameSceneLinks, LoadingASlotPutsThePartyWhereItWasSaved) {
    UniqueTempFolder scratch("load_link");
    std::filesystem::create_directories(scratch / "save");
    std::filesystem::create_directories(scratch / "system");
    const GameFolder folder(scratch.path().string());
    EventFlags flags;
    Service<EventFlags>::Scope flagsScope(flags);
    FieldScene field;
    Service<FieldScene>::Scope fieldScope(field);
    Service<FieldLink>::Scope fieldLinkScope(field);
    SeededRandom random(1);
    GameState state(flags, random);
    Service<GameState>::Scope stateScope(state);
    std::strcpy(state.texts[33].data(), "town.map");
    PlayClock clock;
    Service<PlayClock>::Scope clockScope(clock);
    ProgramState program;
    Service<ProgramState>::Scope programScope(program);
    PackCodec codec(folder);
    SlotIconPack icons(folder);
    SaveFiles saves(state, flags, random, codec, icons, folder);
    Service<SaveFiles>::Scope savesScope(saves);

    ::testing::internal::CaptureStderr(); // the town's map file is not in the scratch folder
    field.enterMap(33, TilePos{100, 90}, 0, false);
    state.progress[kMoney] = 777;
    ASSERT_TRUE(saves.save(6, 5000).slotWritten);
    GameSceneLinks links;
    links.startNewGame();
    ASSERT_EQ(field.actor(kPlayerActor).tile(), (TilePos{115, 132}));

    program.gameMode = GameMode::Menu;
    links.loadSlot(6);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(program.gameMode, GameMode::Field);
    EXPECT_EQ(field.actor(kPlayerActor).tile(), (TilePos{100, 90}));
    EXPECT_EQ(state.progress[kMoney], 777);
    EXPECT_EQ(state.progress[kPlayTime], 5000);
    EXPECT_EQ(clock.totalSeconds(), 5000);

    // A slot without a save changes nothing.
    state.progress[kMoney] = 1;
    links.loadSlot(7);
    EXPECT_EQ(state.progress[kMoney], 1);
}

} // namespace
