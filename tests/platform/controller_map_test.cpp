// Controller buttons and stick become the joypad bits the game's button map reads.
#include "platform/scan_codes.h"
#include "platform/sdl/controller_map.h"

#include <SDL2/SDL_gamecontroller.h>
#include <gtest/gtest.h>

namespace {

// Holds one button by using its SDL number as the bit index into buttons: A is 0 and gives 1, B is
// 1 and gives 2. SDL_CONTROLLER_BUTTON_INVALID (-1) must not be passed, since a shift by a
// negative count is undefined.
ControllerSnapshot pressing(SDL_GameControllerButton button) {
    ControllerSnapshot s;
    s.buttons = 1u << button;
    return s;
}

TEST(ControllerMap, ButtonsGiveTheirBits) {
    struct Case {
        SDL_GameControllerButton button;
        int bit;
    };
    // Rows with bit 0 are buttons that must do nothing. The comparison is for equality, so a stray
    // extra bit fails a row just as a missing one does.
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, pad::kUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, pad::kDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, pad::kLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, pad::kRight},
        {SDL_CONTROLLER_BUTTON_A, pad::kButton2},             // confirm, like X on the keyboard
        {SDL_CONTROLLER_BUTTON_B, pad::kButton3},             // cancel, like C
        {SDL_CONTROLLER_BUTTON_X, pad::kButton4},             // like A
        {SDL_CONTROLLER_BUTTON_Y, pad::kButton1},             // camp menu, like Z
        {SDL_CONTROLLER_BUTTON_BACK, pad::kButton5},          // like S
        {SDL_CONTROLLER_BUTTON_START, pad::kButton6},         // like D
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, pad::kButton7},  // L, like Q
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, pad::kButton8}, // R, like W
        {SDL_CONTROLLER_BUTTON_GUIDE, 0},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(controllerPadBits(pressing(c.button)), c.bit) << "button " << c.button;
    }
    EXPECT_EQ(controllerPadBits(ControllerSnapshot{}), 0);
}

TEST(ControllerMap, NoControllerButtonQuitsTheGame) {
    ControllerSnapshot all;
    // Every bit is set, including those SDL has no button for, so a later mapping to quit or space
    // would show up here.
    all.buttons = 0xFFFFFFFFu;
    all.leftTrigger = all.rightTrigger = 32767;
    EXPECT_EQ(controllerPadBits(all) & (pad::kEscape | pad::kSpace), 0);
}

TEST(ControllerMap, StickCountsOnlyBeyondTheDeadZone) {
    struct Case {
        int x, y, bits;
    };
    // The dead zone value itself already counts as a push and one less does not. SDL's vertical
    // axis grows downwards, so -32768 is up; that value has no positive counterpart in int16_t.
    const Case cases[] = {
        {0, 0, 0},
        {kStickDeadZone - 1, 0, 0},
        {-(kStickDeadZone - 1), kStickDeadZone - 1, 0},
        {kStickDeadZone, 0, pad::kRight},
        {-kStickDeadZone, 0, pad::kLeft},
        {0, -32768, pad::kUp},
        {0, 32767, pad::kDown},
        {32767, 32767, pad::kRight | pad::kDown},
        {-32768, -32768, pad::kLeft | pad::kUp},
    };
    for (const Case& c : cases) {
        ControllerSnapshot s;
        s.leftX = static_cast<int16_t>(c.x);
        s.leftY = static_cast<int16_t>(c.y);
        EXPECT_EQ(controllerPadBits(s), c.bits) << c.x << "," << c.y;
    }
}

TEST(ControllerMap, TriggersActAsShouldersAndCombineWithTheDpad) {
    ControllerSnapshot s = pressing(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    // The two triggers sit on either side of the threshold, so only the right one registers.
    s.leftTrigger = kTriggerThreshold - 1;
    s.rightTrigger = kTriggerThreshold;
    EXPECT_EQ(controllerPadBits(s), pad::kLeft | pad::kButton8);
    s.leftX = -32768; // stick and d-pad pointing the same way give one bit
    s.leftTrigger = 32767;
    // Bits have to be merged with OR: adding kLeft twice would carry into another bit.
    EXPECT_EQ(controllerPadBits(s), pad::kLeft | pad::kButton7 | pad::kButton8);
}

} // namespace
