// The payload of a save slot: 32 header words (filler, with the save marker in word 24), the
// persistent blocks, the event flags, the header words again and a tail of 0 to 31 of them.
// The filler and the tail make two saves of one game differ byte for byte. A payload without
// the marker is of the older layout: it carried only the first 160 flag words after the blocks.
#pragma once

#include "party/event_flags.h"
#include "party/persistent_blocks.h"
#include "party/random_source.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class GameState;

constexpr int kPayloadHeaderWords = 32;
constexpr int kSaveMarkerWord = 24;
constexpr int32_t kSaveMarker = 12801;
constexpr int kMaxTailWords = 31;
constexpr size_t kPayloadHeaderBytes = 4 * kPayloadHeaderWords;
constexpr size_t kPayloadFlagsOffset = kPayloadHeaderBytes + kPersistentBlockBytes; // 24520
// A current payload without its tail, and the longest one.
constexpr size_t kPayloadBytes =
    kPayloadFlagsOffset + 4 * EventFlags::kWordCount + kPayloadHeaderBytes; // 28744
constexpr size_t kMaxPayloadBytes = kPayloadBytes + 4 * kMaxTailWords;
// An older payload ends after its flag words.
constexpr size_t kOlderPayloadBytes = kPayloadFlagsOffset + 4 * EventFlags::kShortLayoutWords;

using PayloadHeader = std::array<int32_t, kPayloadHeaderWords>;

// Filler words 0..65535, each 0 in 6 cases of 11, and the marker in word 24.
PayloadHeader drawPayloadHeader(RandomSource& random);

// Appends the whole payload: the header, the blocks, 1024 flag words, the header again and its
// first tailWords (0..31) words.
void writeSavePayload(const GameState& state, const EventFlags& flags, const PayloadHeader& header,
                      int tailWords, std::vector<uint8_t>& out);

struct PayloadReading {
    bool currentLayout = false; // word 24 held the marker
    bool complete = false;      // every block and flag word of its layout was there
};

// Reads a payload into the state and the flags. What the bytes do not reach keeps the value
// it had (a new game's, as the load starts one), so a cut-off save loads as far as it goes.
// Nothing here checks the values: see loaded_state_checks.h.
PayloadReading readSavePayload(std::span<const uint8_t> bytes, GameState& state, EventFlags& flags);
