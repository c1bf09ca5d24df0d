// Fuzz target for saves: any bytes as an expanded save payload, as a compressed slot body and
// as the summary file. Loading never reads or writes outside an array, a mended state needs no
// more mending and writes back to a payload that reads as the same state, and a mended summary
// holds a leader and graphics the file list can use. Stops the run (abort) on any broken
// promise.
#include "data/pack_codec.h"
#include "fuzz/fuzz_check.h"
#include "party/event_flags.h"
#include "party/game_state.h"
#include "party/loaded_state_checks.h"
#include "party/random_source.h"
#include "party/save_payload.h"
#include "party/save_slot_header.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const fuzz::Check check("save fuzz");

struct World {
    EventFlags flags;
    SeededRandom random{5};
    GameState state{flags, random};
    World() {
        // A few maps the field could enter, as the map list names them.
        for (int map : {0, 7, 33, 511})
            std::strcpy(state.texts[static_cast<size_t>(map)].data(), "m.map");
    }
};

std::vector<uint8_t> written(const World& w) {
    std::vector<uint8_t> out;
    writeSavePayload(w.state, w.flags,
                     PayloadHeader{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,          0,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kSaveMarker}},
                     0, out);
    return out;
}

void checkPayload(World& w, std::span<const uint8_t> bytes) {
    w.state.newGame(false);
    readSavePayload(bytes, w.state, w.flags);
    mendLoadedState(w.state);
    const std::vector<std::string> again = mendLoadedState(w.state);
    for (const std::string& line : again)
        std::fprintf(stderr, "save fuzz: still %s\n", line.c_str());
    check(again.empty(), "a mended state needed mending again");
    const GameState& s = w.state;
    for (const auto& slots : s.equipment)
        for (const EquipSlot& e : slots) check(ItemTable::validId(e.itemId), "equipment id");
    for (const BagEntry& e : s.bag) check(ItemTable::validId(e.itemId), "bag id");
    for (const EspEntry& e : s.espStock) check(ItemTable::validId(e.itemId), "ESP id");
    for (const PartyMember& m : s.members)
        check(m[kMemberCharId] >= 0 && m[kMemberCharId] < 4, "character");
    check(s.presentCount() > 0, "nobody present");
    const JumpPoint& here = s.jumpPoints[kCurrentPlaceJumpPoint];
    check(here.mapId == -1 || canEnterMap(s, here.mapId), "a place the field cannot enter");

    // What was loaded and mended saves and loads as itself.
    const std::vector<uint8_t> once = written(w);
    w.state.newGame(false);
    const PayloadReading back = readSavePayload(once, w.state, w.flags);
    check(back.complete && back.currentLayout, "a written payload reads short");
    check(mendLoadedState(w.state).empty(), "a written payload needed mending");
    check(written(w) == once, "a payload does not read back as itself");
}

void checkSummaries(std::span<const uint8_t> bytes) {
    std::array<SaveSlotHeader, SaveSlotHeader::kSlots> summaries{};
    for (size_t i = 0; i < summaries.size(); ++i) {
        if (bytes.size() < (i + 1) * SaveSlotHeader::kBytes) break;
        SaveSlotHeader& h = summaries[i];
        h.read(bytes.data() + i * SaveSlotHeader::kBytes);
        h.mend();
        check(!h.mend(), "a mended summary needed mending again");
        check(h.leaderCharId >= -1 && h.leaderCharId <= 3, "summary leader");
        for (int16_t g : h.graphics) check(g >= 0 && g < 64, "summary graphic");
        check(h.placeName[63] == 0 && h.dateText[35] == 0, "summary text without an end");
        uint8_t out[SaveSlotHeader::kBytes];
        h.write(out);
        SaveSlotHeader back;
        back.read(out);
        check(!back.mend(), "a written summary needed mending");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world; // one game state for the whole run, as in the game
    static PackCodec codec;
    static std::vector<uint8_t> plain;
    const std::span<const uint8_t> bytes(data, size);

    // 1. As an expanded payload.
    checkPayload(world, bytes);
    // 2. As a slot's compressed body: what a damaged stream expands to loads as far as it goes.
    plain.clear();
    const PackStatus status = codec.expand(bytes, plain);
    check(status == kPackOk || status == kPackCorrupt, "unexpected status");
    if (plain.size() <= kMaxPayloadBytes * 2) checkPayload(world, plain);
    // 3. As the summary file.
    checkSummaries(bytes);
    return 0;
}
