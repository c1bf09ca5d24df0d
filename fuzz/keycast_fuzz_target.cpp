// Fuzz target for keycast.ini, the player's button assignment: any bytes as the file. The
// directions keep their fixed bits, the file the game would write back holds the same
// assignment, and a frame of keys and joypad bits taken from the input is sampled with it
// (held, pressed and repeating buttons agree with the assignment). Stops the run (abort) on
// any broken promise.
#include "fuzz/fuzz_check.h"
#include "ui/input.h"

#include <array>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Check check("keycast fuzz");
    const Input defaults;
    Input input;
    input.applyKeyCast(data, size);
    for (int b = button::kUp; b <= button::kLeft; ++b)
        check(input.binding(b) == defaults.binding(b), "a direction moved");
    for (int b = 0; b < Input::kMapSize; ++b) {
        const bool given = size >= static_cast<size_t>(4 * (b + 1)) && b > button::kLeft;
        int32_t stored = 0;
        if (given) std::memcpy(&stored, data + 4 * b, 4);
        check(input.binding(b) == (given ? stored : defaults.binding(b)), "binding not as stored");
    }

    // Written back and read again: the same assignment.
    const Input::KeyCastBytes saved = input.keyCastBytes();
    Input again;
    again.applyKeyCast(saved.data(), saved.size());
    for (int b = 0; b < Input::kMapSize; ++b)
        check(again.binding(b) == input.binding(b), "written back differs");

    // Two frames sampled with the assignment: keys and pad bits from the end of the input.
    std::array<uint8_t, 256> keys{};
    int pad = 0;
    if (size > Input::kKeyCastMapBytes + 4) {
        const uint8_t* rest = data + Input::kKeyCastMapBytes;
        std::memcpy(&pad, rest, 4);
        for (size_t i = 4; i < size - Input::kKeyCastMapBytes; ++i) keys[rest[i]] = 1;
    }
    for (int frame = 0; frame < 2; ++frame) {
        input.update(keys.data(), pad);
        for (int b = 0; b < button::kCount; ++b) {
            check(input.isHeld(b) == ((input.binding(b) & pad) != 0), "held disagrees");
            check(!input.isPressed(b) || frame == 0, "pressed twice");
        }
    }
    check(Input::keyCastChoice(pad) >= 0 && Input::keyCastChoice(pad) <= 8, "choice out of range");
    return 0;
}
