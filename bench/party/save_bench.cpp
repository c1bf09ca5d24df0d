// Saving and loading a full slot as the file list does: payload, temporary record, compression,
// icon head, the slot and summary files flushed and renamed into place; and the load back.
// The state has every block full of varied values (the hardest case for the compressor). The
// files go to a folder of this run's own under the temporary folder ($TMPDIR), removed at the
// end; what a flush costs depends on that folder's disk.
#include "data/pack_codec.h"
#include "data/slot_icon_pack.h"
#include "party/event_flags.h"
#include "party/game_state.h"
#include "party/random_source.h"
#include "party/save_files.h"
#include "party/save_payload.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "nl_save_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) root_ = pattern;
        std::error_code ec;
        fs::create_directories(root_ / "save", ec);
        fs::create_directories(root_ / "system", ec);
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }
    std::string root() const { return root_.string(); }

private:
    fs::path root_;
};

struct FullGame {
    EventFlags flags;
    SeededRandom random{7};
    GameState state{flags, random};
    ScratchFolder scratch;
    GameFolder folder{scratch.root()};
    PackCodec codec{folder};
    SlotIconPack icons{folder};
    SaveFiles saves{state, flags, random, codec, icons, folder};

    FullGame() {
        std::strcpy(state.texts[33].data(), "town.map");
        state.newGame(false);
        SeededRandom fill(3);
        auto some = [&fill](int max) { return static_cast<int16_t>(fill.random(max)); };
        for (auto& m : state.members) {
            for (size_t w = 30; w < m.words.size(); ++w) m.words[w] = fill.random(9999);
            m[kMemberPresent] = 1;
        }
        for (auto& slots : state.equipment)
            for (EquipSlot& e : slots) e = {some(779), some(99)};
        for (int i = 0; i < kBagEntries; ++i)
            state.bag[static_cast<size_t>(i)] = {some(300), some(99)};
        for (int i = 0; i < kEspEntries; ++i)
            state.espStock[static_cast<size_t>(i)] = {static_cast<int16_t>(301 + i), some(99)};
        for (auto& m : state.materials) m.count = some(99);
        for (auto& t : state.stepTimers) t = fill.random(100000);
        for (int w = 0; w < 20; ++w) state.progress[static_cast<size_t>(w)] = fill.random(65535);
        state.progress[kMapId] = 33;
        state.progress[kIdCards] = 127;
        state.progress[kJumpSlotsMax] = 31;
        state.progress[kFieldLeader] = 0;
        state.progress[kFieldLeaderGraphic] = 34;
        state.progress[kEncounterStepCost] = 2;
        for (auto& m : state.mapMarks) m = {33, some(1023), some(1023), some(3)};
        for (int k = 0; k < 32; ++k)
            state.jumpPoints[static_cast<size_t>(k)] = {33, some(255), some(255), "somewhere"};
        for (int n = 0; n < EventFlags::kFlagCount; ++n) flags.set(n, fill.random(3) == 0);
    }
};

FullGame& game() {
    static FullGame g;
    return g;
}

void saveFullSlot(benchmark::State& run) {
    FullGame& g = game();
    for (auto _ : run) {
        const SaveFiles::SaveResult r = g.saves.save(3, 3600);
        if (!r.summariesWritten) run.SkipWithError("the save failed");
    }
}
BENCHMARK(saveFullSlot)->Unit(benchmark::kMillisecond);

void loadFullSlot(benchmark::State& run) {
    FullGame& g = game();
    if (!g.saves.save(4, 3600).summariesWritten) run.SkipWithError("the save failed");
    for (auto _ : run) {
        const SaveFiles::LoadResult r = g.saves.load(4);
        if (!r.loaded) run.SkipWithError("the load failed");
    }
}
BENCHMARK(loadFullSlot)->Unit(benchmark::kMillisecond);

// The part without any file: the payload and its compression.
void payloadAndCompression(benchmark::State& run) {
    FullGame& g = game();
    std::vector<uint8_t> payload, packed;
    for (auto _ : run) {
        payload.clear();
        packed.clear();
        writeSavePayload(g.state, g.flags, drawPayloadHeader(g.random), 31, payload);
        g.codec.compress(payload, packed);
        benchmark::DoNotOptimize(packed.data());
    }
    run.counters["packedBytes"] = static_cast<double>(packed.size());
}
BENCHMARK(payloadAndCompression)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
