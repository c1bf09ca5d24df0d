// The bounded fuzz loop of the keycast.ini target for the ordinary test suite, and its seeds
// (--seeds DIR): the file the game writes for the default keys and for changed ones, cut
// short, and followed by a frame of keys.
#include "fuzz/smoke_main.h"
#include "ui/input.h"

#include <cstdint>
#include <vector>

namespace {

std::vector<uint8_t> saved(const Input& input) {
    const Input::KeyCastBytes bytes = input.keyCastBytes();
    return {bytes.begin(), bytes.end()};
}

std::vector<std::vector<uint8_t>> startingFiles() {
    Input changed;
    for (int b = button::kCircle; b < button::kCount; ++b) changed.setBinding(b, 1 << (13 - b));
    const std::vector<uint8_t> keys = saved(Input());
    std::vector<uint8_t> withFrame(keys.begin(), keys.begin() + 64);
    for (const int b : {0x30, 0, 0, 0, 0x2D, 0x2C, 0x1C})
        withFrame.push_back(static_cast<uint8_t>(b));
    return {
        {}, keys, saved(changed), std::vector<uint8_t>(keys.begin(), keys.begin() + 22), withFrame};
}

} // namespace

int main(int argc, char** argv) {
    return fuzz::smokeMain(argc, argv, "keycast", 3, 1122, startingFiles(), fuzz::randomBytes(160));
}
