// Byte layout of the game state's persistent blocks: one transfer function per block, used
// by both the reader and the writer.
#include "party/persistent_blocks.h"

#include "party/game_state.h"
#include "platform/byte_stream.h"

namespace {

// Block is const when writing and mutable when reading.
template <class Stream, class Block> void transferMember(Stream& s, Block& m) {
    for (auto& v : m.words) s.field(v);
}
template <class Stream, class Block> void transferAilments(Stream& s, Block& a) {
    s.field(a.bytes.data(), a.bytes.size());
}
template <class Stream, class Entry> void transferPair(Stream& s, Entry& e) {
    s.field(e.itemId);
    s.field(e.value);
}
template <class Stream, class Entry> void transferMaterial(Stream& s, Entry& m) {
    s.field(m.materialId);
    s.field(m.count);
}
template <class Stream, class Mark> void transferMapMark(Stream& s, Mark& m) {
    s.field(m.key);
    s.field(m.x);
    s.field(m.y);
    s.field(m.key2);
}
template <class Stream, class Point> void transferJumpPoint(Stream& s, Point& j) {
    s.field(j.mapId);
    s.field(j.x);
    s.field(j.y);
    s.field(j.name, sizeof j.name);
}

// The blocks in save order. State is const GameState when writing.
template <class Stream, class State> void transferBlocks(Stream& s, State& state) {
    for (auto& m : state.members) transferMember(s, m);
    for (auto& a : state.ailments) transferAilments(s, a);
    for (auto& slots : state.equipment)
        for (auto& e : slots) transferPair(s, e);
    for (auto& e : state.bag) transferPair(s, e);
    for (auto& e : state.espStock) transferPair(s, e);
    for (auto& m : state.materials) transferMaterial(s, m);
    for (auto& v : state.stepTimers) s.field(v);
    for (auto& v : state.progress) s.field(v);
    for (auto& m : state.mapMarks) transferMapMark(s, m);
    for (auto& j : state.jumpPoints) transferJumpPoint(s, j);
}

} // namespace

void writePersistentBlocks(const GameState& state, std::vector<uint8_t>& out) {
    ByteWriter writer(out);
    transferBlocks(writer, state);
}

bool readPersistentBlocks(GameState& state, const uint8_t* bytes, size_t size) {
    if (bytes == nullptr || size < kPersistentBlockBytes) return false;
    ByteReader reader(bytes, size);
    transferBlocks(reader, state);
    // A place name read from a file always ends.
    for (JumpPoint& j : state.jumpPoints) j.name[sizeof j.name - 1] = 0;
    return reader.ok();
}
