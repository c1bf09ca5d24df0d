// Hand-overs to the scenes the game has, and the one place that sets the game mode.
#include "app/game_scene_links.h"

#include "app/runner_start.h"
#include "battle/battle_scene.h"
#include "field/field_actor.h"
#include "field/field_scene.h"
#include "menu/menu_scene.h"
#include "party/game_state.h"
#include "party/save_files.h"
#include "platform/service.h"
#include "ui/frame.h"
#include "ui/notifier.h"
#include "ui/play_clock.h"
#include "ui/screen_transition.h"

namespace {

// Where a new game starts: the town, at the harbour road.
constexpr int kStartMap = 33;
constexpr TilePos kStartTile{115, 132};

void setMode(GameMode mode) {
    Service<ProgramState>::get().gameMode = mode;
}

} // namespace

void GameSceneLinks::startBattle(const EnemyList& enemies, int32_t useList,
                                 const BattleParams& params) {
    // Tests run the links with the scenes they need only; the base says the battle is missing.
    BattleScene* battle = Service<BattleScene>::tryGet();
    if (battle == nullptr) {
        SceneLinks::startBattle(enemies, useList, params);
        return;
    }
    if (battle->start(enemies, useList, params)) setMode(GameMode::Battle);
}

void GameSceneLinks::returnToField() {
    setMode(GameMode::Field);
    // A battle run on its own (tests, the simulator) has no field to stop the walker on.
    if (FieldScene* field = Service<FieldScene>::tryGet()) field->stopActor(kPlayerActor);
}

void GameSceneLinks::openCampMenu() {
    // Tests run the links with the scenes they need only.
    MenuScene* menu = Service<MenuScene>::tryGet();
    if (menu == nullptr) {
        SceneLinks::openCampMenu();
        return;
    }
    menu->openFromField();
    setMode(GameMode::Menu);
}

void GameSceneLinks::openRecords() {
    MenuScene* menu = Service<MenuScene>::tryGet();
    if (menu == nullptr) {
        SceneLinks::openRecords();
        return;
    }
    menu->openRecords();
    setMode(GameMode::Menu);
}

void GameSceneLinks::closeCampMenu() {
    // A menu tested on its own has no field to refresh.
    if (FieldScene* field = Service<FieldScene>::tryGet()) {
        field->activatePages(false);
        field->buildBlockMap();
    }
    setMode(GameMode::Field);
}

void GameSceneLinks::longJump(int map, int x, int y) {
    setMode(GameMode::Field);
    Service<ScreenTransition>::get().wipe();
    Service<FieldScene>::get().enterMap(map, TilePos{x, y}, kFaceDown, false);
}

void GameSceneLinks::openTitle(int /*form*/) {
    // Until the title screen is in the game, every way back to it (a give-up after a defeat,
    // the field's wipe-out, the closing sequence) goes where its NEW_GAME leads.
    startNewGame();
}

void GameSceneLinks::startNewGame() {
    setMode(GameMode::Field);
    GameState& state = Service<GameState>::get();
    state.newGame(false);
    // The runner may fill the bag (--bag), to try the camp menu's items at once.
    for (int id : startUpBag()) state.addItem(id);
    // The runner may begin elsewhere (--start), to try a place at once.
    const std::optional<StartPlace>& place = startUpPlace();
    const int map = place ? place->map : kStartMap;
    const TilePos tile = place ? TilePos{place->x, place->y} : kStartTile;
    Service<FieldScene>::get().enterMap(map, tile, kFaceDown, false);
    Service<PlayClock>::get().start(0);
}

void GameSceneLinks::loadSlot(int slot) {
    // Tests run the links with the scenes they need only; the base says the saves are missing.
    SaveFiles* saves = Service<SaveFiles>::tryGet();
    if (saves == nullptr) {
        SceneLinks::loadSlot(slot);
        return;
    }
    const SaveFiles::LoadResult loaded = saves->load(slot);
    for (const std::string& message : loaded.messages) notifyPlayer(message);
    if (!loaded.loaded) return;
    GameState& state = Service<GameState>::get();
    Service<PlayClock>::get().start(state.progress[kPlayTime]);
    const JumpPoint& here = state.jumpPoints[kCurrentPlaceJumpPoint];
    const int map = loaded.placeUsable ? here.mapId : kStartMap;
    const TilePos tile = loaded.placeUsable ? TilePos{here.x, here.y} : kStartTile;
    setMode(GameMode::Field);
    Service<FieldScene>::get().enterMap(map, tile, kFaceDown, true);
}
