// The summary of one save slot shown by the file list, as kept in save\nightlark.sav.
#pragma once

#include <array>
#include <cstdint>

struct SaveSlotHeader {
    static constexpr int kBytes = 130;
    static constexpr int kSlots = 16;

    int16_t leaderCharId = -1; // -1 = empty slot
    int32_t hp = 0, maxHp = 0, pp = 0, maxPp = 0;
    int32_t playTime = 0;
    char placeName[64] = {};
    char dateText[36] = {}; // glyph codes
    std::array<int16_t, 4> graphics{};

    // Field by field, little-endian.
    void write(uint8_t* out) const;
    void read(const uint8_t* in);
    // Puts a damaged summary's numbers back where the file list can use them (leader -1..3,
    // graphics 0..63, play time not negative); false when nothing had to change.
    bool mend();
};
