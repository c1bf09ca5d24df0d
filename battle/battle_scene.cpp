// The battle scene: buttons in, hand-overs out.
#include "battle/battle_scene.h"

#include "music/music_player.h"
#include "party/game_state.h"
#include "party/scene_links.h"
#include "platform/service.h"
#include "ui/input.h"
#include "ui/menu_buttons.h"
#include "ui/sound_effects.h"

namespace {

constexpr int kClosingSequenceTitle = 3;

} // namespace

BattleScene::BattleScene(GameState& state, RandomSource& random, MessageSystem& messages)
    : screen_(state, effects_, images_),
      core_(state, random, state.gauss(), messages, screen_, *this) {
    screen_.attach(core_);
}

void BattleScene::loadStartUp() {
    effects_.loadDefinitions();
    images_.load();
}

bool BattleScene::start(const EnemyList& enemies, int32_t useList, const BattleParams& params) {
    if (!dropListsBuilt_) {
        core_.buildEspDropLists();
        dropListsBuilt_ = true;
    }
    if (!core_.start(enemies, useList, params)) return false;
    lastState_ = -1;
    return true;
}

void BattleScene::frame() {
    // A test or a tool may run the battle without the game's input: then nothing is pressed.
    Input* input = Service<Input>::tryGet();
    const BattleButtons buttons = input != nullptr ? readMenuButtons(*input) : BattleButtons{};
    core_.frame(buttons);
    if (core_.running()) screen_.draw(input != nullptr && input->isHeld(button::kSquare));
    // Buttons held into the command list do not start repeating there.
    if (core_.state() != lastState_ && core_.state() == kStateChooseCommand && input != nullptr)
        input->resetRepeat();
    lastState_ = core_.state();
    if (!core_.running()) handOver();
}

void BattleScene::handOver() {
    // The links are made after the scenes (app/globals.h), so they are found at the hand-over;
    // a test without them just sees the battle end.
    SceneLinks* links = Service<SceneLinks>::tryGet();
    switch (core_.exit()) {
    case BattleExit::Field:
        if (links != nullptr) links->returnToField();
        break;
    case BattleExit::Title:
        if (links != nullptr) links->openTitle(0);
        break;
    case BattleExit::ClosingSequence:
        if (links != nullptr) links->openTitle(kClosingSequenceTitle);
        break;
    case BattleExit::None:
        break;
    }
}

void BattleScene::playSound(int effect) {
    playSoundEffect(effect);
}

namespace {

// Without the game's music player (tests, tools) the battle goes on in silence.
MusicPlayer* music() {
    return Service<MusicPlayer>::tryGet();
}

} // namespace

void BattleScene::battleSongStart(int song) {
    if (MusicPlayer* player = music()) player->battleStart(song);
}

void BattleScene::playSong(int song) {
    if (MusicPlayer* player = music()) player->play(song);
}

void BattleScene::battleSongEnd() {
    if (MusicPlayer* player = music()) player->battleEnd();
}
