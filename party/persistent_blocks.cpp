// Byte layout of the game state's persistent blocks.
#include "party/persistent_blocks.h"

#include "party/game_state.h"

#include <cstring>

namespace {

class Writer {
public:
    explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
    void i16(int16_t v) {
        const auto u = static_cast<uint16_t>(v);
        out_.push_back(static_cast<uint8_t>(u));
        out_.push_back(static_cast<uint8_t>(u >> 8));
    }
    void i32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        out_.insert(out_.end(), b, b + n);
    }

private:
    std::vector<uint8_t>& out_;
};

class Reader {
public:
    explicit Reader(const uint8_t* p) : p_(p) {}
    int16_t i16() {
        const auto v = static_cast<uint16_t>(p_[0] | (p_[1] << 8));
        p_ += 2;
        return static_cast<int16_t>(v);
    }
    int32_t i32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p_[i]) << (8 * i);
        p_ += 4;
        return static_cast<int32_t>(v);
    }
    void bytes(void* out, size_t n) {
        std::memcpy(out, p_, n);
        p_ += n;
    }

private:
    const uint8_t* p_;
};

template <class Entry> void writePairs(Writer& w, const Entry* entries, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        w.i16(entries[i].itemId);
        w.i16(entries[i].value);
    }
}

template <class Entry> void readPairs(Reader& r, Entry* entries, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        entries[i].itemId = r.i16();
        entries[i].value = r.i16();
    }
}

} // namespace

void writePersistentBlocks(const GameState& s, std::vector<uint8_t>& out) {
    Writer w(out);
    for (const PartyMember& m : s.members)
        for (int32_t v : m.words) w.i32(v);
    for (const AilmentFlags& a : s.ailments) w.bytes(a.bytes.data(), a.bytes.size());
    for (const auto& slots : s.equipment) writePairs(w, slots.data(), slots.size());
    writePairs(w, s.bag.data(), s.bag.size());
    writePairs(w, s.espStock.data(), s.espStock.size());
    for (const MaterialEntry& m : s.materials) {
        w.i16(m.materialId);
        w.i16(m.count);
    }
    for (int32_t v : s.stepTimers) w.i32(v);
    for (int32_t v : s.progress) w.i32(v);
    for (const MapMark& m : s.mapMarks) {
        w.i16(m.key);
        w.i16(m.x);
        w.i16(m.y);
        w.i16(m.key2);
    }
    for (const JumpPoint& j : s.jumpPoints) {
        w.i32(j.mapId);
        w.i16(j.x);
        w.i16(j.y);
        w.bytes(j.name, sizeof j.name);
    }
}

bool readPersistentBlocks(GameState& s, const uint8_t* bytes, size_t size) {
    if (bytes == nullptr || size < kPersistentBlockBytes) return false;
    Reader r(bytes);
    for (PartyMember& m : s.members)
        for (int32_t& v : m.words) v = r.i32();
    for (AilmentFlags& a : s.ailments) r.bytes(a.bytes.data(), a.bytes.size());
    for (auto& slots : s.equipment) readPairs(r, slots.data(), slots.size());
    readPairs(r, s.bag.data(), s.bag.size());
    readPairs(r, s.espStock.data(), s.espStock.size());
    for (MaterialEntry& m : s.materials) {
        m.materialId = r.i16();
        m.count = r.i16();
    }
    for (int32_t& v : s.stepTimers) v = r.i32();
    for (int32_t& v : s.progress) v = r.i32();
    for (MapMark& m : s.mapMarks) {
        m.key = r.i16();
        m.x = r.i16();
        m.y = r.i16();
        m.key2 = r.i16();
    }
    for (JumpPoint& j : s.jumpPoints) {
        j.mapId = r.i32();
        j.x = r.i16();
        j.y = r.i16();
        r.bytes(j.name, sizeof j.name);
        j.name[sizeof j.name - 1] = 0; // a place name read from a file always ends
    }
    return true;
}
