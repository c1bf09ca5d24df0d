// Byte layout of a save-slot summary: one transfer function for both directions.
#include "party/save_slot_header.h"

#include "platform/byte_stream.h"

#include <cstring>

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
