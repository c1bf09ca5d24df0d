// The start-up table load over the compiled default game (build/game), as the game runs it:
// unscrambling through the temporary file, reading every table, a new game, the catalogue.
#include "data/data_scrambler.h"
#include "party/game_state.h"
#include "party/game_table_files.h"
#include "party/table_loader.h"

#include <benchmark/benchmark.h>

namespace {

void loadDefaultTables(benchmark::State& run) {
    EventFlags flags;
    SeededRandom random(3);
    static GameState state(flags, random);
    const GameFolder folder(NL_GAME_DIR);
    DataScrambler scrambler(folder);
    GameTableFiles files(scrambler, nullptr, folder, false);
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
    const GameFolder folder(NL_GAME_DIR);
    DataScrambler scrambler(folder);
    GameTableFiles files(scrambler, nullptr, folder, false);
    loadTables(state, files);
    for (auto _ : run) state.buildCatalogue();
}
BENCHMARK(buildCatalogue)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
