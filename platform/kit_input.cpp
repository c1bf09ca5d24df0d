// Input, time and chance: key table, combined joypad mask, the millisecond clock, waiting with
// the window kept alive, and the game's random numbers.
#include "platform/kit.h"
#include "platform/kit_context.h"
#include "platform/scan_codes.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

constexpr int kDxInputKeyboard = 0x1000;
constexpr int kDxInputPad1 = 0x0001;

// The key table as of the last event pump; all up when no backend is there.
void readKeys(uint8_t keys[256]) {
    std::memset(keys, 0, 256);
    if (Backend* backend = kitBackend()) backend->keyboardState(keys);
}

} // namespace

int DxGetHitKeyStateAll(uint8_t* keys256) {
    if (!keys256) return -1;
    readKeys(keys256);
    return 0;
}

int DxCheckHitKey(int scanCode) {
    if (scanCode < 0 || scanCode > 255) return 0;
    uint8_t keys[256];
    readKeys(keys);
    return keys[scanCode] ? 1 : 0;
}

int DxGetJoypadInputState(int source) {
    int bits = 0;
    if (source & kDxInputKeyboard) {
        uint8_t keys[256];
        readKeys(keys);
        bits |= keyboardPadBits(keys);
    }
    if (source & kDxInputPad1) {
        if (Backend* backend = kitBackend()) bits |= backend->controllerBits();
    }
    return bits;
}

int DxGetNowCount() {
    if (Backend* backend = kitBackend()) return static_cast<int>(backend->nowMs() & 0x7FFFFFFF);
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<int>(ms & 0x7FFFFFFF);
}

// Sleeps in short steps and keeps pumping events, so the window stays responsive and a close
// is noticed (DxProcessMessage then reports it). Returns -1 once the window was closed.
int DxWaitTimer(int milliseconds) {
    constexpr int kStepMs = 5;
    const int start = DxGetNowCount();
    for (;;) {
        const int left = milliseconds - (DxGetNowCount() - start);
        if (left <= 0) break;
        DxSleep(std::min(left, kStepMs));
        if (kitContext().initialised && DxProcessMessage() == -1) return -1;
    }
    return 0;
}

// Uniform over 0..max by scaling one 32-bit draw: (u * (max + 1)) >> 32.
int DxRandom(int max) {
    if (max <= 0) return 0;
    const uint64_t u = kitContext().rng();
    return static_cast<int>((u * (static_cast<uint64_t>(max) + 1)) >> 32);
}

// Fixes the seed for this run and every later DxInit (the headless runner's repeatable runs).
void DxSeedRandom(uint32_t seed) {
    KitContext& kit = kitContext();
    kit.seedFixed = true;
    kit.fixedSeed = seed;
    kit.rng.seed(seed);
}
