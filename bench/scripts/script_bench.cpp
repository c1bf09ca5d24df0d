// What an event script costs the field: starting a section near the end of a 600 KB script (a
// plain text search and the copy into lines), and one interpreter frame running a few lines.
#include "tests/support/quiet_script_world.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

std::string command(std::string head) {
    for (auto i = std::count(head.begin(), head.end(), ','); i < 15; ++i) head += ",0";
    return head + "\n";
}

// A script of about 600 KB: many sections of talk, flags and gifts.
std::string largeScript() {
    std::string text;
    for (int label = 1; text.size() < 600000; ++label) {
        text += "*" + std::to_string(label) + "\n+1\n";
        for (int line = 0; line < 8; ++line) text += std::string(60, 'a' + line % 20) + "\n";
        text += command("@24," + std::to_string(label % 900) + ",1");
        text += command("@82," + std::to_string(label % 900) + ",3,2,1");
        text += "+2\n" + std::string(40, 'k') + "\n";
    }
    return text;
}

void StartSectionInLargeScript(benchmark::State& state) {
    static QuietScriptWorld world;
    const std::string text = largeScript();
    world.script.setText(text);
    // The last section of the file: the search walks the whole text.
    const int last = static_cast<int>(std::count(text.begin(), text.end(), '*'));
    for (auto _ : state) {
        world.script.start(last, 1, 0);
        benchmark::DoNotOptimize(world.script.isRunning());
    }
    state.counters["script_kb"] = static_cast<double>(text.size()) / 1024;
}
BENCHMARK(StartSectionInLargeScript)->Unit(benchmark::kMicrosecond);

void InterpreterFrame(benchmark::State& state) {
    static QuietScriptWorld world;
    std::string text = "*1\n";
    for (int i = 0; i < 20; ++i) text += command("@24," + std::to_string(i) + ",1");
    text += "abc\n" + command("@82,40,3,2,1") + command("@48,0");
    world.script.setText(text);
    for (auto _ : state) {
        state.PauseTiming();
        world.script.start(1, -1, 0);
        state.ResumeTiming();
        world.script.frame(); // twenty flags, a text line and a gift: one frame's work
    }
}
BENCHMARK(InterpreterFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
