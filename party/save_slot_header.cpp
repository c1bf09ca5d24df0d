// Byte layout of a save-slot summary.
#include "party/save_slot_header.h"

#include <cstring>

namespace {

void put16(uint8_t*& p, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    *p++ = static_cast<uint8_t>(u);
    *p++ = static_cast<uint8_t>(u >> 8);
}
void put32(uint8_t*& p, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>(u >> (8 * i));
}
int16_t get16(const uint8_t*& p) {
    const auto v = static_cast<uint16_t>(p[0] | (p[1] << 8));
    p += 2;
    return static_cast<int16_t>(v);
}
int32_t get32(const uint8_t*& p) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p[i]) << (8 * i);
    p += 4;
    return static_cast<int32_t>(v);
}

} // namespace

void SaveSlotHeader::write(uint8_t* out) const {
    put16(out, leaderCharId);
    for (int32_t v : {hp, maxHp, pp, maxPp, playTime}) put32(out, v);
    std::memcpy(out, placeName, sizeof placeName);
    out += sizeof placeName;
    std::memcpy(out, dateText, sizeof dateText);
    out += sizeof dateText;
    for (int16_t g : graphics) put16(out, g);
}

void SaveSlotHeader::read(const uint8_t* in) {
    leaderCharId = get16(in);
    hp = get32(in);
    maxHp = get32(in);
    pp = get32(in);
    maxPp = get32(in);
    playTime = get32(in);
    std::memcpy(placeName, in, sizeof placeName);
    in += sizeof placeName;
    std::memcpy(dateText, in, sizeof dateText);
    in += sizeof dateText;
    // Texts read from a file are kept terminated whatever the file holds.
    placeName[sizeof placeName - 1] = 0;
    dateText[sizeof dateText - 1] = 0;
    for (int16_t& g : graphics) g = get16(in);
}
