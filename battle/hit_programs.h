// The frame programs of the hit animations: for each animation number, which effect sheets are
// drawn how, when the number popup appears, when the animation ends and what else it does to
// the screen (shakes, a full-screen flash, a sound). Every program shows its popup exactly once
// and ends; numbers without a program of their own play their sheet's tiles 0..7 on the target.
#pragma once

#include "battle/battle_view.h"

#include <array>

class BattleEffects;

// One running animation on a fighter or a display target.
struct HitAnimation {
    int number = 0;
    BattleColour colour{};
    int frame = 0;
    bool running = false;
    bool popupShown = false;
    bool doubled = false; // animation 17 under a doubled hit: the long form
    std::array<int, 30> randoms{};
};

enum class HitMotion {
    Centre,   // the sheet's tiles in turn on the target
    Rising,   // the main tile plus pieces that rise from below
    Falling,  // the tile drops onto the target, then plays out there
    Scatter,  // three impacts at random places around the target, one after the other
    Sweep,    // the tile crosses the target from left to right
    Layered,  // two tiles of the sheet at once, a half cycle apart
    Teleport, // the tile rises away from the target
};

struct HitProgram {
    int sheet = -1; // -1: the sheet with the animation's own number
    HitMotion motion = HitMotion::Centre;
    int popupFrame = 4;
    int endFrame = 7; // the last frame drawn
    int shakeKind = 0, shakeFrame = -1, shakeFrames = 0;
    int flashFrame = -1, flashFrames = 0;
    int sound = -1, soundFrame = -1;
};

// Animation numbers the battle starts by itself.
constexpr int kDrainAnimation = 10;
constexpr int kExtraHitAnimationNumber = 11;
constexpr int kRevengeAnimation = 12;
constexpr int kTeleportAnimation = 22;
constexpr int kWaterAnimation = 17;
constexpr int kDrainHealAnimation = 47;
constexpr int kChargeSheet = 13;
constexpr int kFlashSheet = 50;
// How much later animation 17 shows its popup in its long form.
constexpr int kDoubledPopupDelay = 7;

// The program of an animation number (the long form of 17 when doubled).
HitProgram hitProgram(int number, bool doubled);

// Draws one frame of an animation centred on (cx, cy) under the caller's blend mode.
void drawHitFrame(BattleEffects& effects, const HitAnimation& a, const HitProgram& p, int cx,
                  int cy);
