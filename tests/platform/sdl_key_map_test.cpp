// The host keyboard reaches the game under the DirectInput numbering it expects.
#include "platform/scan_codes.h"
#include "platform/sdl/sdl_key_map.h"

#include <SDL2/SDL_keyboard.h>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Checks the table that turns SDL scancodes into DirectInput key codes, from both ends. Fixed
// pairs pin single codes, and a second table carries some of them on through keyboardPadBits to
// the joypad mask. Two sweeps then run over the whole SDL range: one looks for clashes and codes
// outside a byte, the other searches backwards from script key names to a host key. Throughout,
// code 0 means that a host key has no counterpart. The tests share no state and can run in any
// order.
TEST(SdlKeyMap, EveryKeyTheGameReadsHasItsScanCode) {
    struct Case {
        SDL_Scancode sdl;
        int code;
    };
    // Keys with a twin elsewhere on the board differ from it by 0x80: keypad 2 is 0x50 and the
    // down arrow 0xD0, left Ctrl 0x1D and right Ctrl 0x9D. Losing that bit would merge the two.
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, 1},    {SDL_SCANCODE_TAB, 15},        {SDL_SCANCODE_RETURN, 28},
        {SDL_SCANCODE_HOME, 199},    {SDL_SCANCODE_END, 207},       {SDL_SCANCODE_UP, 0xC8},
        {SDL_SCANCODE_DOWN, 0xD0},   {SDL_SCANCODE_LEFT, 0xCB},     {SDL_SCANCODE_RIGHT, 0xCD},
        {SDL_SCANCODE_KP_2, 0x50},   {SDL_SCANCODE_KP_4, 0x4B},     {SDL_SCANCODE_KP_6, 0x4D},
        {SDL_SCANCODE_KP_8, 0x48},   {SDL_SCANCODE_Z, 0x2C},        {SDL_SCANCODE_X, 0x2D},
        {SDL_SCANCODE_C, 0x2E},      {SDL_SCANCODE_A, 0x1E},        {SDL_SCANCODE_S, 0x1F},
        {SDL_SCANCODE_D, 0x20},      {SDL_SCANCODE_Q, 0x10},        {SDL_SCANCODE_W, 0x11},
        {SDL_SCANCODE_SPACE, 0x39},  {SDL_SCANCODE_F1, 0x3B},       {SDL_SCANCODE_F12, 0x58},
        {SDL_SCANCODE_LSHIFT, 0x2A}, {SDL_SCANCODE_RSHIFT, 0x36},   {SDL_SCANCODE_LCTRL, 0x1D},
        {SDL_SCANCODE_RCTRL, 0x9D},  {SDL_SCANCODE_KP_ENTER, 0x9C}, {SDL_SCANCODE_1, 0x02},
        {SDL_SCANCODE_0, 0x0B},      {SDL_SCANCODE_PAGEUP, 0xC9},   {SDL_SCANCODE_DELETE, 0xD3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(directInputFromSdlScancode(c.sdl), c.code) << SDL_GetScancodeName(c.sdl);
    }
}

// Combined with the joypad mask: the physical keys of the default layout set the right bits.
TEST(SdlKeyMap, PhysicalKeysSetTheCombinedMask) {
    struct Case {
        SDL_Scancode sdl;
        int bit;
    };
    const Case cases[] = {
        {SDL_SCANCODE_DOWN, pad::kDown},     {SDL_SCANCODE_KP_2, pad::kDown},
        {SDL_SCANCODE_LEFT, pad::kLeft},     {SDL_SCANCODE_KP_4, pad::kLeft},
        {SDL_SCANCODE_RIGHT, pad::kRight},   {SDL_SCANCODE_KP_6, pad::kRight},
        {SDL_SCANCODE_UP, pad::kUp},         {SDL_SCANCODE_KP_8, pad::kUp},
        {SDL_SCANCODE_Z, pad::kButton1},     {SDL_SCANCODE_X, pad::kButton2},
        {SDL_SCANCODE_C, pad::kButton3},     {SDL_SCANCODE_A, pad::kButton4},
        {SDL_SCANCODE_S, pad::kButton5},     {SDL_SCANCODE_D, pad::kButton6},
        {SDL_SCANCODE_Q, pad::kButton7},     {SDL_SCANCODE_W, pad::kButton8},
        {SDL_SCANCODE_ESCAPE, pad::kEscape}, {SDL_SCANCODE_SPACE, pad::kSpace},
    };
    for (const Case& c : cases) {
        // A fresh array for each case keeps one key down at a time, so the equality below also
        // fails if a key sets an extra bit. For the down arrow, entry 0xD0 becomes 1 and the mask
        // must be exactly kDown.
        uint8_t keys[256] = {};
        keys[directInputFromSdlScancode(c.sdl)] = 1;
        EXPECT_EQ(keyboardPadBits(keys), c.bit) << SDL_GetScancodeName(c.sdl);
    }
}

// A key that two host keys share would make one press look like another: only the two
// positions of the backslash key (US and ISO) may meet.
TEST(SdlKeyMap, NoTwoHostKeysShareACode) {
    std::map<int, std::string> seen;
    for (int sdl = 0; sdl < SDL_NUM_SCANCODES; ++sdl) {
        const int code = directInputFromSdlScancode(sdl);
        if (code == 0) continue;
        // Only 0 was skipped above, so a negative code still arrives here. The bounds matter
        // because callers index a 256-entry key array with the result.
        EXPECT_GT(code, 0);
        EXPECT_LT(code, 256);
        const std::string name = SDL_GetScancodeName(static_cast<SDL_Scancode>(sdl));
        // emplace keeps the earlier entry on a clash, so the failure message can name both keys.
        auto [it, fresh] = seen.emplace(code, name);
        if (!fresh) {
            EXPECT_TRUE(sdl == SDL_SCANCODE_NONUSHASH && code == scan::kBackslash)
                << name << " and " << it->second << " both give " << code;
        }
    }
    // Unknown, and the values just outside either end of the range, must give 0 rather than read
    // past the table.
    EXPECT_EQ(directInputFromSdlScancode(SDL_SCANCODE_UNKNOWN), 0);
    EXPECT_EQ(directInputFromSdlScancode(-1), 0);
    EXPECT_EQ(directInputFromSdlScancode(SDL_NUM_SCANCODES), 0);
}

// Every key a runner script can name exists on a real keyboard, so a scripted run cannot test
// a key no player could press.
TEST(SdlKeyMap, EveryScriptKeyNameIsReachable) {
    const char* names[] = {
        "Esc",         "Tab",    "Enter",  "Space", "Backspace", "Home",    "End",     "PageUp",
        "PageDown",    "Insert", "Delete", "Up",    "Down",      "Left",    "Right",   "LShift",
        "RShift",      "LCtrl",  "RCtrl",  "LAlt",  "RAlt",      "Numpad0", "Numpad5", "Numpad9",
        "NumpadEnter", "F1",     "F11",    "A",     "M",         "Z",       "0",       "9"};
    for (const char* name : names) {
        const auto code = scanCodeFromName(name);
        // Stops the test here, since the search below dereferences the code.
        ASSERT_TRUE(code.has_value()) << name;
        bool found = false;
        for (int sdl = 0; sdl < SDL_NUM_SCANCODES && !found; ++sdl) {
            found = directInputFromSdlScancode(sdl) == *code;
        }
        EXPECT_TRUE(found) << name;
    }
}

} // namespace
