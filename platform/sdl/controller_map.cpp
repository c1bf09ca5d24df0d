// Turns one controller reading into joypad bits; see controller_map.h for the layout.
#include "platform/sdl/controller_map.h"

#include "platform/scan_codes.h"

#include <SDL2/SDL_gamecontroller.h>

namespace {

// Buttons go through a table, while the stick and triggers are compared with thresholds, and all
// results are ORed into one mask. Different inputs can therefore raise the same bit without
// disturbing each other, and nothing is remembered between readings.
struct ButtonBit {
    SDL_GameControllerButton button;
    int bit;
};

constexpr ButtonBit kButtonBits[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, pad::kDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, pad::kLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, pad::kRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, pad::kUp},
    {SDL_CONTROLLER_BUTTON_Y, pad::kButton1},
    {SDL_CONTROLLER_BUTTON_A, pad::kButton2},
    {SDL_CONTROLLER_BUTTON_B, pad::kButton3},
    {SDL_CONTROLLER_BUTTON_X, pad::kButton4},
    {SDL_CONTROLLER_BUTTON_BACK, pad::kButton5},
    {SDL_CONTROLLER_BUTTON_START, pad::kButton6},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, pad::kButton7},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, pad::kButton8},
};

// The enum value is the bit position, so button must be a real button: SDL's invalid value, -1,
// would make the shift count out of range.
bool isDown(const ControllerSnapshot& state, SDL_GameControllerButton button) {
    return (state.buttons >> static_cast<unsigned>(button)) & 1u;
}

} // namespace

int controllerPadBits(const ControllerSnapshot& state) {
    int bits = 0;
    for (const ButtonBit& b : kButtonBits) {
        if (isDown(state, b.button)) bits |= b.bit;
    }
    // Thresholds are inclusive: -12000 sets kLeft, -11999 does not. The axes are tested
    // separately, so a diagonal push sets two bits.
    if (state.leftX <= -kStickDeadZone) bits |= pad::kLeft;
    if (state.leftX >= kStickDeadZone) bits |= pad::kRight;
    if (state.leftY <= -kStickDeadZone) bits |= pad::kUp;
    if (state.leftY >= kStickDeadZone) bits |= pad::kDown;
    // Shares its bit with the left shoulder, so releasing one while the other is held leaves the
    // bit set.
    if (state.leftTrigger >= kTriggerThreshold) bits |= pad::kButton7;
    if (state.rightTrigger >= kTriggerThreshold) bits |= pad::kButton8;
    return bits;
}
