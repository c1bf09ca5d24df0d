// One description of the byte layout of the game state's persistent blocks, written against a
// stream's field(): the reader and the writer of a save (and the tests) go through the same
// functions, so the two directions cannot drift apart. Block and State are const when writing
// and mutable when reading.
#pragma once

#include "party/party_blocks.h"

namespace block_transfer {

template <class Stream, class Block> void member(Stream& s, Block& m) {
    for (auto& v : m.words) s.field(v);
}
template <class Stream, class Block> void ailments(Stream& s, Block& a) {
    s.field(a.bytes.data(), a.bytes.size());
}
template <class Stream, class Entry> void pair(Stream& s, Entry& e) {
    s.field(e.itemId);
    s.field(e.value);
}
template <class Stream, class Entry> void material(Stream& s, Entry& m) {
    s.field(m.materialId);
    s.field(m.count);
}
template <class Stream, class Mark> void mapMark(Stream& s, Mark& m) {
    s.field(m.key);
    s.field(m.x);
    s.field(m.y);
    s.field(m.key2);
}
template <class Stream, class Point> void jumpPoint(Stream& s, Point& j) {
    s.field(j.mapId);
    s.field(j.x);
    s.field(j.y);
    s.field(j.name, sizeof j.name);
}

// The blocks in save order: members, ailments, equipment, bag, ESP stock, materials, step
// timers, progress, map marks, jump points.
template <class Stream, class State> void blocks(Stream& s, State& state) {
    for (auto& m : state.members) member(s, m);
    for (auto& a : state.ailments) ailments(s, a);
    for (auto& slots : state.equipment)
        for (auto& e : slots) pair(s, e);
    for (auto& e : state.bag) pair(s, e);
    for (auto& e : state.espStock) pair(s, e);
    for (auto& m : state.materials) material(s, m);
    for (auto& v : state.stepTimers) s.field(v);
    for (auto& v : state.progress) s.field(v);
    for (auto& m : state.mapMarks) mapMark(s, m);
    for (auto& j : state.jumpPoints) jumpPoint(s, j);
}

} // namespace block_transfer
