// The battle screen: everything the player sees of a battle, drawn once per frame from what the
// battle rules expose. It keeps only what belongs to the picture: the opening backdrop and its
// streaks, where each fighter stands, shakes, hit animations and the number popups.
#pragma once

#include "battle/battle_popups.h"
#include "battle/battle_view.h"
#include "battle/fighter.h"
#include "battle/hit_programs.h"

#include <array>
#include <cstdint>
#include <random>

class BattleCore;
class BattleEffects;
class BattleImages;
class EnemyGraphics;
class FieldRedraw;
class GameState;
class HandCursor;
class MessageSystem;
class PromptBox;
class SoundEffects;
class WindowFrames;
struct GameOptions;

struct BattlePoint {
    int x = 0, y = 0;
};

class BattleScreen : public BattleView {
public:
    static constexpr int kStreaks = 128;
    static constexpr int kPartyY = 174;
    static constexpr int kEnemyMiddle = 128;
    static constexpr int kGaugeY = 231;

    BattleScreen(const GameState& state, BattleEffects& effects, const BattleImages& images);
    ~BattleScreen() override;
    BattleScreen(const BattleScreen&) = delete;
    BattleScreen& operator=(const BattleScreen&) = delete;

    // The rules whose battle this screen shows (set once, before the first battle).
    void attach(BattleCore& core) { core_ = &core; }

    // One frame: backdrop, shakes and flash, the state's windows with the enemies and the
    // party, hit animations, the hand cursor and the popups. The HP gauges show while □ is
    // held.
    void draw(bool gaugesHeld);

    // ---- What the rules tell the screen ---------------------------------------------------------
    void opening(int style) override;
    void requirePicture(int picture) override;
    void freePictures() override;
    void startHitAnimation(int target, int number, BattleColour colour) override;
    void stopHitAnimation(int target) override;
    bool hitAnimationsRunning() const override;
    void showPopup(int fighter, int amount, bool heal) override;
    void enemyChoseAction(int fighter) override;
    void partyFled() override;
    void notice(const std::string& sjis) override;

    // ---- For tests and tools --------------------------------------------------------------------
    BattlePoint position(int f) const { return position_[static_cast<size_t>(f)]; }
    BattlePoint centre(int f) const { return centre_[static_cast<size_t>(f)]; }
    const HitAnimation& animation(int f) const { return display_[static_cast<size_t>(f)].anim; }
    const BattlePopups& popups() const { return popups_; }
    BattlePopups& popups() { return popups_; }
    bool partyHidden() const { return partyHidden_; }
    int openingStyle() const { return openingStyle_; }
    // Lays out the enemy pictures of the current battle (done by the first draw after a start).
    void layOut();
    // Starts a shake (kind 5 is the full-screen flash) on a fighter or display target.
    void startShake(int target, int kind, int frames);
    BattlePoint shakeOffset(int target) const;

private:
    struct Display {
        int shakeKind = 0;
        int shakeFrames = 0;
        int shakeX = 0, shakeY = 0;
        HitAnimation anim;
    };
    struct Streak {
        double x = 0, speed = 0;
        int y = 0;
    };

    // The game's drawing pieces, looked up as the frame is drawn. Any of them may be missing:
    // tests and tools draw a battle without windows, text, a hand, sounds, enemy pictures or the
    // field behind it, and the picture then simply leaves that piece out.
    struct Pieces {
        WindowFrames* frames;
        MessageSystem* text;
        HandCursor* hand;
        PromptBox* prompt;
        FieldRedraw* field;
        const GameOptions* options;
        SoundEffects* sounds;
        EnemyGraphics* enemyGraphics;
    };
    static Pieces pieces();

    int random(int max); // 0..max, the screen's own draws
    EnemyGraphics* enemyGraphics() const { return pieces().enemyGraphics; }

    // battle_screen.cpp
    void buildBackdrop(int style);
    void drawBackdrop();
    void advanceShakes();
    void stepAnimations(bool drawThem);
    void showPopupsOf(int target);
    void popupFromResult(int f);
    BattlePoint fighterShake(int f) const;

    // battle_screen_fighters.cpp
    void drawEnemies();
    void drawParty(bool gaugesHeld);
    void drawPartyMember(int p);
    int enemyTint(const Fighter& f) const;

    // battle_screen_windows.cpp
    void drawMessageWindow(bool tall);
    void drawCommandWindow();
    void drawCursor();
    void drawRetryPrompt();
    void drawChargeUp();

    const GameState& state_;
    BattleEffects& effects_;
    const BattleImages& images_;
    BattleCore* core_ = nullptr;

    std::array<Display, kDisplayTargets> display_{};
    std::array<BattlePoint, kDisplayTargets> position_{};
    std::array<BattlePoint, kDisplayTargets> centre_{};
    std::array<BattlePoint, kDisplayTargets> size_{};
    std::array<Streak, kStreaks> streaks_{};
    BattlePopups popups_;

    int backdrop_ = -1;
    int capture_ = -1;
    int openingStyle_ = 0;
    bool needLayout_ = true;
    bool partyHidden_ = false;
    bool fledPending_ = false;
    int sharedShakeX_ = 0, sharedShakeY_ = 0;
    int glowCounter_ = 0;
    uint32_t battles_ = 0;
    std::minstd_rand rng_{1};
};
