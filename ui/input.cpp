// Input: the per-frame button state machine and the key-cast file's byte layout.
#include "ui/input.h"

#include "platform/byte_stream.h"
#include "ui/sjis.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Directions are fixed to the stick/arrow bits whatever the key-cast file says.
constexpr int32_t kDirectionBits[4] = {8, 1, 4, 2};
constexpr int32_t kDefaultButtons[6] = {32, 64, 128, 16, 2048, 1024};

// The first repeat comes 13 frames after the press, then one every 2 frames.
constexpr int kFirstRepeatDelay = 14;
constexpr int kRepeatInterval = 2;

} // namespace

Input::Input() {
    std::copy(std::begin(kDefaultButtons), std::end(kDefaultButtons), buttonMap_.begin() + 4);
    forceDirections();
}

Input::~Input() = default;

void Input::forceDirections() {
    std::copy(std::begin(kDirectionBits), std::end(kDirectionBits), buttonMap_.begin());
}

void Input::applyKeyCast(const uint8_t* data, size_t size) {
    // Only whole bindings count; a short file keeps the defaults for the rest.
    ByteReader reader(data, std::min(size, kKeyCastMapBytes));
    for (size_t i = 0; i < buttonMap_.size() && reader.has(4); ++i) buttonMap_[i] = reader.i32();
    forceDirections();
}

Input::KeyCastBytes Input::keyCastBytes() const {
    KeyCastBytes bytes{};
    std::vector<uint8_t> map;
    ByteWriter writer(map);
    for (int32_t binding : buttonMap_) writer.i32(binding);
    std::memcpy(bytes.data(), map.data(), std::min(map.size(), kKeyCastMapBytes));
    // A note for people who open the file; only the bindings are ever read back.
    const std::string note =
        toSjis("\nこのファイルを消去しますと、キーキャストの設定がデフォルトに戻ります。");
    const size_t room = kKeyCastFileSize - kKeyCastMapBytes - 1;
    std::memcpy(bytes.data() + kKeyCastMapBytes, note.data(), std::min(note.size(), room));
    return bytes;
}

void Input::update(const uint8_t keys[256], int pad) {
    for (size_t k = 0; k < 256; ++k) {
        const uint8_t down = keys[k] ? 1 : 0;
        keyDown_[k] = down;
        keyPressed_[k] = (down && !keyPrev_[k]) ? 1 : 0;
        keyPrev_[k] = down;
    }
    padNow_ = pad;
    padPressed_ = padNow_ & ~padPrev_;
    padPrev_ = padNow_;

    for (int b = 0; b < button::kCount; ++b) {
        const size_t i = static_cast<size_t>(b);
        repeatFire_[i] = 0;
        if (!isHeld(b)) {
            repeatPhase_[i] = 0;
            continue;
        }
        if (isPressed(b)) {
            repeatPhase_[i] = 1;
            repeatFire_[i] = 1;
            repeatCounter_[i] = 0;
        }
        // A button still held after resetRepeat sits in phase 0: it counts but never fires.
        ++repeatCounter_[i];
        if (repeatPhase_[i] == 1 && repeatCounter_[i] == kFirstRepeatDelay) {
            repeatPhase_[i] = 2;
            repeatCounter_[i] = 1;
            repeatFire_[i] = 1;
        }
        if (repeatPhase_[i] == 2 && repeatCounter_[i] == kRepeatInterval) {
            repeatCounter_[i] = 0;
            repeatFire_[i] = 1;
        }
    }
}

void Input::resetRepeat() {
    repeatPhase_.fill(0);
    repeatCounter_.fill(0);
    repeatFire_.fill(0);
}

int Input::keyCastChoice(int pad) {
    for (int choice = 1; choice <= 8; ++choice) {
        if (pad & (1 << (3 + choice))) return choice;
    }
    return 0;
}
