// Game controller to the joypad half of the combined mask. Pure, so it is tested without a device.
//
// Buttons, named by position on an Xbox-style pad (SDL's naming), and what the game makes of
// them with the default key assignment:
//   A (bottom)      -> button 2 (bit 5)   = X key, confirm (○)
//   B (right)       -> button 3 (bit 6)   = C key, cancel / run (×)
//   X (left)        -> button 4 (bit 7)   = A key, □
//   Y (top)         -> button 1 (bit 4)   = Z key, camp menu (△)
//   Back / Select   -> button 5 (bit 8)   = S key
//   Start           -> button 6 (bit 9)   = D key
//   left shoulder   -> button 7 (bit 10)  = Q key, Ｌ   (the left trigger too)
//   right shoulder  -> button 8 (bit 11)  = W key, Ｒ   (the right trigger too)
//   d-pad and left stick -> the four directions.
// No controller button stands for Esc: Esc ends the game at once, so it stays on the keyboard.
#pragma once

#include <cstdint>

struct ControllerSnapshot {
    uint32_t buttons = 0;    // bit n set while SDL_GameControllerButton n is down
    int16_t leftX = 0;       // -32768 (left) .. 32767 (right)
    int16_t leftY = 0;       // -32768 (up) .. 32767 (down)
    int16_t leftTrigger = 0; // 0 .. 32767
    int16_t rightTrigger = 0;
};

// The stick must leave the centre by this much before it counts as a direction: a worn stick
// rests a little off centre, and a half-way push reads as intended.
constexpr int kStickDeadZone = 12000;
constexpr int kTriggerThreshold = 16000;

int controllerPadBits(const ControllerSnapshot& state);
