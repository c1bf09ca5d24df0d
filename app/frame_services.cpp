// The program frame's calls into the scenes and services, with the table from game mode to
// scene. Until a scene exists its mode runs nothing, except the title, which keeps showing the
// boot picture so that the game runs until Esc.
#include "app/frame_services.h"

#include "app/program_frame.h"
#include "app/runner_start.h"
#include "battle/battle_scene.h"
#include "battle/enemy_graphics.h"
#include "data/data_scrambler.h"
#include "data/file_problems.h"
#include "data/slot_icon_pack.h"
#include "field/field_scene.h"
#include "menu/menu_scene.h"
#include "music/music_player.h"
#include "party/game_links.h"
#include "party/game_state.h"
#include "party/game_table_files.h"
#include "party/save_files.h"
#include "party/scene_links.h"
#include "party/table_loader.h"
#include "platform/kit.h"
#include "platform/kit_sound.h"
#include "platform/service.h"
#include "ui/frame.h"
#include "ui/hand_cursor.h"
#include "ui/message_system.h"
#include "ui/portraits.h"
#include "ui/screen_transition.h"
#include "ui/sound_effects.h"
#include "ui/window_frames.h"

#include <cstdio>

namespace frame_services {

namespace {
// A battle from the runner's command line waits for the field's first picture.
bool runnerBattlePending = false;
} // namespace

void loadSoundEffects() {
    Service<SoundEffects>::get().load();
}
void loadWindowFramesAndCursor() {
    Service<WindowFrames>::get().load();
    Service<HandCursor>::get().load();
}
void loadScreenTransition() {
    Service<ScreenTransition>::get().load();
}
void loadPortraits() {
    Service<Portraits>::get().load();
}
void loadFieldToMasterTables() {
    Service<FieldScene>::get().startUp();
    // The program tests start the frame with only the scenes and caches they look at.
    if (MenuScene* menu = Service<MenuScene>::tryGet()) menu->loadStartUp();
    if (EnemyGraphics* pictures = Service<EnemyGraphics>::tryGet()) pictures->loadDefinitions();
    loadMasterTables();
    // The program tests start the frame without the save files; the game always has them.
    if (SaveFiles* saves = Service<SaveFiles>::tryGet()) saves->fileCursor = saves->readCursor();
    if (BattleScene* battle = Service<BattleScene>::tryGet()) battle->loadStartUp();
    // The battle's normal numbers start from the kit's clock: the real time in the game, the
    // virtual clock headless, so a headless battle replays the same every time.
    if (GameState* state = Service<GameState>::tryGet())
        state->gauss().seed(static_cast<uint32_t>(DxGetNowCount()));
}

void loadMasterTables() {
    GameTableFiles files(Service<DataScrambler>::get(), &Service<SlotIconPack>::get(), GameFolder{},
                         &loadTilesWithKit);
    const TableLoadReport report = loadTables(Service<GameState>::get(), files);
    // The player sees nothing of a damaged table (the game goes on with what it has); a
    // modder finds the reasons here and in nldata.
    for (const std::string& path : report.missing) {
        if (path == kSlotSummaryPath) continue; // written by the first save, absent before it
        // A picture among the tables (the material icons) is there but not a picture more often
        // than it is gone; say which.
        reportFileProblem(path, missingOr(path, path == kMaterialIconPath
                                                    ? "could not be read as the picture of the "
                                                      "material icons"
                                                    : "could not be read"));
    }
    if (!report.issues.empty()) {
        std::fprintf(stderr,
                     "nightlark: %zu table records were rejected or shortened "
                     "(nldata lists them)\n",
                     report.issues.size());
    }
}
void loadMusicList() {
    Service<MusicPlayer>::get().loadList(DxGetDirectSound());
}

void musicFrame() {
    Service<MusicPlayer>::get().frame();
}
void transitionFrameStep() {
    Service<ScreenTransition>::get().frameStep();
}
void playSoundEffect(int effect) {
    Service<SoundEffects>::get().play(effect);
}

void openFirstScene() {
    // Until the title screen is in the game every start-up goes where its new game leads, as
    // the runner's --new-game, --start and --battle ask for (startUpNewGame()) in any case.
    Service<SceneLinks>::get().startNewGame();

    // A battle chosen on the runner's command line, with the new game's party.
    const std::optional<BattleOption>& battle = startUpBattle();
    if (!battle) return;
    GameState& state = Service<GameState>::get();
    if (battle->members > 0) {
        for (int p = 0; p < kPositions; ++p)
            state.members[static_cast<size_t>(p)][kMemberPresent] = p < battle->members ? 1 : 0;
        state.recomputeStats();
    }
    runnerBattlePending = true;
}

namespace {

// The runner's battle starts over the town as soon as the field has drawn it with the map's
// cut-in over, like an encounter in the field.
void startRunnerBattle() {
    // Without the transition (a test of the runner's switches) there is no cut-in to wait for.
    const ScreenTransition* transition = Service<ScreenTransition>::tryGet();
    if (transition != nullptr && transition->catchCounter() > 0) return;
    runnerBattlePending = false;
    const std::optional<BattleOption>& battle = startUpBattle();
    if (!battle) return;
    BattleParams params{};
    params.opening = battle->opening;
    Service<SceneLinks>::get().startBattle(battle->group, 1, params);
    if (Service<ProgramState>::get().gameMode != GameMode::Battle)
        std::fprintf(stderr, "nightlark: the chosen battle could not start\n");
}

void fieldFrame() {
    Service<FieldScene>::get().frame();
    if (runnerBattlePending) startRunnerBattle();
}

void menuFrame() {
    Service<MenuScene>::get().frame();
}

void battleFrame() {
    Service<BattleScene>::get().frame();
}

// Until the title screen is in the game, the last boot picture stands in for it.
void titleStandInFrame() {
    Service<MessageSystem>::get().drawText(0, 0, Service<ProgramFrame>::get().bootText().c_str());
}

// The one table from game mode to scene: each runs one frame of its scene per call.
struct SceneEntry {
    GameMode mode;
    void (*frame)();
};
constexpr SceneEntry kScenes[] = {
    {GameMode::Field, fieldFrame},
    {GameMode::Menu, menuFrame},
    {GameMode::Battle, battleFrame},
    {GameMode::Title, titleStandInFrame},
};

} // namespace

void runSceneFrame(GameMode mode) {
    for (const SceneEntry& scene : kScenes)
        if (scene.mode == mode && scene.frame != nullptr) scene.frame();
}

void fieldShutDown() {
    Service<FieldScene>::get().shutDown();
}
void unloadSoundEffects() {
    Service<SoundEffects>::get().unloadAll();
}
void stopMusic() {
    Service<MusicPlayer>::get().stopAndRelease();
}
void writeFileCursor() {
    // Without the save files (program tests) there is no cursor to keep.
    if (SaveFiles* saves = Service<SaveFiles>::tryGet()) saves->writeCursor(saves->fileCursor);
}

} // namespace frame_services
