// The start-up table load over the compiled default game (build/game), as the game runs it:
// unscrambling through the temporary file, reading every table, a new game, the catalogue. The
// tables are read from a copy in a folder of this run's own, so the temporary file never lands
// in the built game folder and two runs never meet.
#include "data/data_scrambler.h"
#include "party/game_state.h"
#include "party/game_table_files.h"
#include "party/table_loader.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The table folders of build/game copied into a fresh temporary folder, removed at the end.
class GameCopy {
public:
    GameCopy() {
        std::string pattern = (fs::temp_directory_path() / "nl_party_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        root_ = pattern;
        std::error_code ec;
        for (const char* folder : {"system", "ene", "save"}) {
            const fs::path from = fs::path(NL_GAME_DIR) / folder;
            if (fs::exists(from, ec))
                fs::copy(from, root_ / folder, fs::copy_options::recursive, ec);
        }
    }
    ~GameCopy() {
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }
    std::string root() const { return root_.string(); }

private:
    fs::path root_;
};

const GameFolder& gameFolder() {
    static const GameCopy copy;
    static const GameFolder folder(copy.root());
    return folder;
}

void loadDefaultTables(benchmark::State& run) {
    EventFlags flags;
    SeededRandom random(3);
    static GameState state(flags, random);
    const GameFolder& folder = gameFolder();
    DataScrambler scrambler(folder);
    GameTableFiles files(scrambler, nullptr, folder, nullptr);
    // A table that is not there would make the load look cheap: say so instead. (The slot
    // summaries appear only once the game has saved; images are not loaded here.)
    for (const std::string& path : loadTables(state, files).missing) {
        if (path != kSlotSummaryPath && path != kMaterialIconPath) {
            run.SkipWithError(("missing " + path).c_str());
        }
    }
    for (auto _ : run) {
        TableLoadReport report = loadTables(state, files);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(loadDefaultTables)->Unit(benchmark::kMillisecond);

void buildCatalogue(benchmark::State& run) {
    EventFlags flags;
    SeededRandom random(3);
    static GameState state(flags, random);
    const GameFolder& folder = gameFolder();
    DataScrambler scrambler(folder);
    GameTableFiles files(scrambler, nullptr, folder, nullptr);
    loadTables(state, files);
    for (auto _ : run) state.buildCatalogue();
}
BENCHMARK(buildCatalogue)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
