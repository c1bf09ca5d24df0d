// The battle's rule work per frame, without drawing (a frame may carry a whole turn when the
// messages close by themselves), and whole battles per second in the simulator, both over the
// default game's tables.
#include "battle/battle_core.h"
#include "battle/battle_simulator.h"
#include "data/data_scrambler.h"
#include "party/game_state.h"
#include "party/game_table_files.h"
#include "party/table_loader.h"
#include "ui/message_system.h"

#include <benchmark/benchmark.h>

namespace {

GameState& defaultGame() {
    static EventFlags flags;
    static SeededRandom random(5);
    static GameState state(flags, random);
    static bool loaded = false;
    if (!loaded) {
        const GameFolder folder(NL_GAME_DIR);
        DataScrambler scrambler(folder);
        GameTableFiles files(scrambler, nullptr, folder, nullptr);
        loadTables(state, files);
        for (PartyMember& m : state.members) m[kMemberPresent] = 1;
        state.recomputeStats();
        loaded = true;
    }
    return state;
}

// The tower's enemies against the whole party: ESP, several enemies, long battles.
void ruleWorkPerFrame(benchmark::State& run) {
    GameState& state = defaultGame();
    state.progress[kMapId] = 40;
    SeededRandom random(9);
    Gauss gauss;
    gauss.seed(9);
    MessageSystem messages;
    BattleView view;
    BattleAudio audio;
    BattleCore core(state, random, gauss, messages, view, audio);
    core.setAutoParty(true);
    core.setAutoAdvance(true);
    core.buildEspDropLists();
    const auto members = state.members;
    const auto equipment = state.equipment;
    int64_t frames = 0;
    for (auto _ : run) {
        ++frames;
        if (!core.running() || core.state() == kStateDefeat || core.state() == kStateRetryPrompt) {
            run.PauseTiming();
            state.members = members;
            state.equipment = equipment;
            core.start(EnemyList{}, 0, BattleParams{});
            run.ResumeTiming();
        }
        core.frame(BattleButtons{});
    }
    run.SetItemsProcessed(frames);
}
BENCHMARK(ruleWorkPerFrame)->Unit(benchmark::kMicrosecond);

void simulatorBattles(benchmark::State& run) {
    GameState& state = defaultGame();
    BattleSimulator simulator(state);
    SimulationSetup setup;
    setup.mapId = 37;
    setup.battles = 200;
    setup.members = 4;
    int64_t battles = 0;
    for (auto _ : run) {
        const SimulationReport r = simulator.run(setup);
        battles += r.battles;
        ++setup.seed;
    }
    run.SetItemsProcessed(battles);
}
BENCHMARK(simulatorBattles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
