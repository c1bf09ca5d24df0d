// Input: the keyboard and the first joypad, sampled once per frame into ten game buttons
// (held, newly pressed, auto-repeat) and a 256-key table, with the player's button
// assignment kept in keycast.ini.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace button {
constexpr int kUp = 0;
constexpr int kDown = 1;
constexpr int kRight = 2;
constexpr int kLeft = 3;
constexpr int kCircle = 4;   // ○ confirm
constexpr int kCross = 5;    // × cancel; run in the field
constexpr int kSquare = 6;   // □
constexpr int kTriangle = 7; // △ opens the camp menu
constexpr int kR = 8;
constexpr int kL = 9;
constexpr int kCount = 10;
} // namespace button

class Input {
public:
    static constexpr int kMapSize = 16; // entries 10..15 are only stored
    static constexpr size_t kKeyCastFileSize = 136;
    static constexpr size_t kKeyCastMapBytes = 64;
    static constexpr const char* kKeyCastFile = "keycast.ini";

    using KeyCastBytes = std::array<uint8_t, kKeyCastFileSize>;

    // Default assignment, no keys down.
    Input();
    // Default assignment, then whatever the key-cast file at gamePath holds.
    explicit Input(const char* keyCastPath);
    virtual ~Input();

    // Takes up to sixteen little-endian bindings from the start of a key-cast file; a short
    // file replaces only what it holds. The directions stay bound to their fixed bits.
    void applyKeyCast(const uint8_t* data, size_t size);
    KeyCastBytes keyCastBytes() const;
    bool loadKeyCast(const char* gamePath);
    bool saveKeyCast(const char* gamePath) const;

    // Samples the kit's keyboard and joypad; called once per frame by the end of frame.
    void poll();
    // One sample: keys[scanCode] = 1 while down, pad = the combined joypad/keyboard mask.
    void update(const uint8_t keys[256], int pad);

    bool isHeld(int b) const { return (buttonMap_[idx(b)] & padNow_) != 0; }
    bool isPressed(int b) const { return (buttonMap_[idx(b)] & padPressed_) != 0; }
    bool isRepeat(int b) const { return repeatFire_[idx(b)] != 0; }
    bool isKeyDown(int scanCode) const { return keyDown_[key(scanCode)] != 0; }
    bool isKeyPressed(int scanCode) const { return keyPressed_[key(scanCode)] != 0; }
    // Forgets the repeat state of every button, so that a held button neither fires nor
    // repeats until it is released and pressed again.
    void resetRepeat();

    int binding(int b) const { return buttonMap_[static_cast<size_t>(b) % kMapSize]; }
    void setBinding(int b, int bit) { buttonMap_[static_cast<size_t>(b) % kMapSize] = bit; }

    // The blocking key-cast screen: asks for the keys of ○ × □ △ Ｒ Ｌ through the print log and
    // saves the result to keycast.ini.
    void runKeyCastSetup();

    // The choice (1..8) the key-cast screen takes from a combined mask: the lowest joypad
    // button bit that is set; 0 when none is.
    static int keyCastChoice(int pad);

private:
    static size_t idx(int b) { return static_cast<size_t>(b) % button::kCount; }
    static size_t key(int scanCode) { return static_cast<size_t>(scanCode) & 0xFF; }
    void forceDirections();

    std::array<uint8_t, 256> keyDown_{};
    std::array<uint8_t, 256> keyPrev_{};
    std::array<uint8_t, 256> keyPressed_{};
    std::array<int32_t, kMapSize> buttonMap_{};
    int32_t padNow_ = 0;
    int32_t padPrev_ = 0;
    int32_t padPressed_ = 0;
    std::array<uint8_t, button::kCount> repeatPhase_{};
    std::array<uint8_t, button::kCount> repeatCounter_{};
    std::array<uint8_t, button::kCount> repeatFire_{};
};
