// A bounded fuzz loop for the ordinary test suite: the save fuzz target fed real payloads
// (current and older layout, of a new game and of one with every block in use), their
// compressed forms and summary files, then random bytes and mutations, with a fixed seed so a
// failure repeats. `--seeds DIR` writes the starting files as a corpus for a long libFuzzer run.
#include "data/pack_codec.h"
#include "fuzz/smoke_main.h"
#include "party/event_flags.h"
#include "party/game_state.h"
#include "party/random_source.h"
#include "party/save_payload.h"
#include "party/save_slot_header.h"

#include <cstdint>
#include <vector>

namespace {

std::vector<std::vector<uint8_t>> startingFiles() {
    EventFlags flags;
    SeededRandom random(9);
    GameState state(flags, random);
    state.newGame(false);
    std::vector<uint8_t> fresh;
    writeSavePayload(state, flags, drawPayloadHeader(random), 31, fresh);

    for (int i = 0; i < 64; ++i)
        state.bag[static_cast<size_t>(i)] = {static_cast<int16_t>(i * 12), 3};
    for (int i = 0; i < 256; ++i)
        state.espStock[static_cast<size_t>(i)] = {static_cast<int16_t>(300 + i), 2};
    for (int i = 0; i < 2048; i += 3) state.mapMarks[static_cast<size_t>(i)] = {33, 10, 20, 1};
    state.jumpPoints[kCurrentPlaceJumpPoint] = {33, 115, 132, "town"};
    for (int n = 0; n < EventFlags::kFlagCount; n += 7) flags.set(n, 1);
    std::vector<uint8_t> full;
    writeSavePayload(state, flags, drawPayloadHeader(random), 0, full);
    std::vector<uint8_t> older(full.begin(), full.begin() + static_cast<long>(kOlderPayloadBytes));
    older[4 * kSaveMarkerWord] = 0;

    PackCodec codec;
    std::vector<std::vector<uint8_t>> files = {{}, fresh, full, older};
    for (size_t i = 1; i < 4; ++i) {
        std::vector<uint8_t> packed;
        codec.compress(files[i], packed);
        files.push_back(packed);
    }
    std::array<SaveSlotHeader, SaveSlotHeader::kSlots> summaries{};
    summaries[3] = {2, 40, 50, 6, 7, 3600, "town", "date", {34, 35, 0, 37}};
    std::vector<uint8_t> summaryFile(SaveSlotHeader::kBytes * summaries.size());
    for (size_t i = 0; i < summaries.size(); ++i)
        summaries[i].write(summaryFile.data() + i * SaveSlotHeader::kBytes);
    files.push_back(summaryFile);
    return files;
}

} // namespace

int main(int argc, char** argv) {
    return fuzz::smokeMain(argc, argv, "save", 15, 2468, startingFiles(),
                           fuzz::randomBytes(kMaxPayloadBytes + 64));
}
