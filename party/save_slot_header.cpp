// Byte layout of a save-slot summary: one transfer function for both directions.
#include "party/save_slot_header.h"

#include "platform/byte_stream.h"

#include <climits>
#include <cstring>
#include <type_traits>

namespace {

// Header is const when writing and mutable when reading.
template <class Stream, class Header> void transfer(Stream& s, Header& h) {
    s.field(h.leaderCharId);
    s.field(h.hp);
    s.field(h.maxHp);
    s.field(h.pp);
    s.field(h.maxPp);
    s.field(h.playTime);
    s.field(h.placeName, sizeof h.placeName);
    s.field(h.dateText, sizeof h.dateText);
    for (auto& g : h.graphics) s.field(g);
}

} // namespace

void SaveSlotHeader::write(uint8_t* out) const {
    std::vector<uint8_t> bytes;
    bytes.reserve(kBytes);
    ByteWriter writer(bytes);
    transfer(writer, *this);
    std::memcpy(out, bytes.data(), bytes.size());
}

void SaveSlotHeader::read(const uint8_t* in) {
    ByteReader reader(in, kBytes);
    transfer(reader, *this);
    // Texts read from a file are kept terminated whatever the file holds.
    placeName[sizeof placeName - 1] = 0;
    dateText[sizeof dateText - 1] = 0;
}

bool SaveSlotHeader::mend() {
    bool changed = false;
    auto keep = [&changed](auto& v, int low, int high) {
        if (v >= low && v <= high) return;
        v = static_cast<std::remove_reference_t<decltype(v)>>(v < low ? low : high);
        changed = true;
    };
    // A leader the game does not know still names a slot that holds a save.
    if (leaderCharId < -1 || leaderCharId > 3) {
        leaderCharId = 0;
        changed = true;
    }
    keep(playTime, 0, INT32_MAX);
    for (auto& g : graphics) keep(g, 0, 63);
    return changed;
}
