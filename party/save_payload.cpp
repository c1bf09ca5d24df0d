// The save payload through the one description of the blocks' layout.
#include "party/save_payload.h"

#include "party/block_transfer.h"
#include "party/game_state.h"
#include "platform/byte_stream.h"

#include <algorithm>

namespace {

// The header, the blocks and `flagCount` flag words, in payload order; FlagWords is an array
// of the flag words, const when writing.
template <class Stream, class State, class Header, class FlagWords>
void transferPayload(Stream& s, State& state, Header& header, FlagWords& flagWords,
                     size_t flagCount) {
    for (auto& w : header) s.field(w);
    block_transfer::blocks(s, state);
    for (size_t i = 0; i < flagCount; ++i) s.field(flagWords[i]);
}

// A reader for a payload that may end anywhere: a field the bytes do not wholly hold keeps its
// value instead of becoming 0, and the reading stops being complete.
class KeepingReader {
public:
    explicit KeepingReader(std::span<const uint8_t> bytes) : reader_(bytes.data(), bytes.size()) {}
    template <class Int> void field(Int& v) {
        if (reader_.has(sizeof(Int)))
            reader_.field(v);
        else
            short_ = true;
    }
    void field(void* p, size_t n) {
        if (reader_.has(n))
            reader_.bytes(p, n);
        else
            short_ = true;
    }
    bool complete() const { return !short_; }

private:
    ByteReader reader_;
    bool short_ = false;
};

} // namespace

PayloadHeader drawPayloadHeader(RandomSource& random) {
    PayloadHeader header{};
    for (int32_t& w : header) {
        w = random.random(65535);
        if (random.random(10) < 6) w = 0;
    }
    header[kSaveMarkerWord] = kSaveMarker;
    return header;
}

void writeSavePayload(const GameState& state, const EventFlags& flags, const PayloadHeader& header,
                      int tailWords, std::vector<uint8_t>& out) {
    std::array<uint32_t, EventFlags::kWordCount> flagWords{};
    for (int i = 0; i < EventFlags::kWordCount; ++i)
        flagWords[static_cast<size_t>(i)] = flags.word(i);
    out.reserve(out.size() + kMaxPayloadBytes);
    ByteWriter writer(out);
    transferPayload(writer, state, header, flagWords, flagWords.size());
    for (int32_t w : header) writer.field(w);
    const int tail = std::clamp(tailWords, 0, kMaxTailWords);
    for (int i = 0; i < tail; ++i) writer.field(header[static_cast<size_t>(i)]);
}

PayloadReading readSavePayload(std::span<const uint8_t> bytes, GameState& state,
                               EventFlags& flags) {
    PayloadReading reading;
    PayloadHeader header{};
    ByteReader peek(bytes.data(), bytes.size());
    peek.skip(4 * kSaveMarkerWord);
    reading.currentLayout = peek.i32() == kSaveMarker && peek.ok();
    const size_t flagCount = static_cast<size_t>(
        reading.currentLayout ? EventFlags::kWordCount : EventFlags::kShortLayoutWords);

    std::array<uint32_t, EventFlags::kWordCount> flagWords{};
    for (size_t i = 0; i < flagCount; ++i) flagWords[i] = flags.word(static_cast<int>(i));
    KeepingReader reader(bytes);
    transferPayload(reader, state, header, flagWords, flagCount);
    for (size_t i = 0; i < flagCount; ++i) flags.setWord(static_cast<int>(i), flagWords[i]);
    // A place name read from a file always ends.
    for (JumpPoint& j : state.jumpPoints) j.name[sizeof j.name - 1] = 0;
    reading.complete = reader.complete();
    return reading;
}
