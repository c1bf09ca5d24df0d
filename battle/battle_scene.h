// BattleScene: the game's one battle. It owns the battle rules, feeds them the buttons of each
// frame, sends their sounds and music to the game's players, and hands over to the field or the
// title when a battle ends. What the battle looks like is drawn by the battle screen it owns,
// with the effect sheets and the battle images.
#pragma once

#include "battle/battle_core.h"
#include "battle/battle_images.h"
#include "battle/battle_screen.h"
#include "battle/battle_view.h"
#include "battle/effect_sheets.h"

class GameState;
class MessageSystem;
class RandomSource;

class BattleScene : public BattleAudio {
public:
    BattleScene(GameState& state, RandomSource& random, MessageSystem& messages);
    ~BattleScene() override = default;
    BattleScene(const BattleScene&) = delete;
    BattleScene& operator=(const BattleScene&) = delete;

    // Sets up a battle to run from the next frame (the scene links then switch to the battle
    // mode). A group without enemies is refused (false): the caller goes on as if the battle
    // had been won.
    bool start(const EnemyList& enemies, int32_t useList, const BattleParams& params);
    // The per-frame operation while the game is in the battle mode: the rules, then the
    // screen.
    void frame();
    // Start-up: the effect sheet definitions and the battle images.
    void loadStartUp();

    BattleScreen& screen() { return screen_; }
    BattleEffects& effects() { return effects_; }

    BattleCore& core() { return core_; }
    const BattleCore& core() const { return core_; }

    // Sounds and music go to the game's players (when they are installed).
    void playSound(int effect) override;
    void battleSongStart(int song) override;
    void playSong(int song) override;
    void battleSongEnd() override;

private:
    void handOver();

    BattleEffects effects_;
    BattleImages images_;
    BattleScreen screen_;
    BattleCore core_;
    bool dropListsBuilt_ = false;
    int lastState_ = -1;
};
