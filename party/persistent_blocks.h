// The persistent blocks of the game state as bytes, in the order and layout a save payload
// holds them (after its 128-byte header, before the event flags).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class GameState;

// Bytes of the blocks: members, ailments, equipment, bag, ESP stock, materials, step timers,
// progress, map marks, jump points.
constexpr size_t kPersistentBlockBytes = 24392;

// Appends the blocks to out, field by field, little-endian.
void writePersistentBlocks(const GameState& state, std::vector<uint8_t>& out);
// Reads the blocks from bytes; false (and nothing changed) when fewer than
// kPersistentBlockBytes are given.
bool readPersistentBlocks(GameState& state, const uint8_t* bytes, size_t size);
