// How fast the music renders: 60 seconds of each default song through the engine and the
// mixer, offline (the goal is 600 times real time or better), and the mixer on its own.
#include "music/song_engine.h"
#include "music/song_messages.h"
#include "platform/audio/mixer.h"
#include "platform/audio/offline_audio.h"
#include "platform/kit_sound.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Failures are printed to stderr and nothing waits for an answer, so a benchmark run can go on
// unattended.
class QuietMessages : public SongMessages {
public:
    void messageBox(const char* text, const char* title) override {
        std::fprintf(stderr, "%s: %s\n", title, text);
    }
    void errorLog(const char* line) override { std::fprintf(stderr, "%s\n", line); }
};

const char* const kSongs[] = {"title", "field",  "town", "dungeon",
                              "shop",  "battle", "boss", "staffroll"};

// The mixer, engine, wave bank and song are made anew in each iteration, so the time covers
// loading as well as rendering, and no iteration inherits another's playing state.
void renderSong(benchmark::State& state) {
    const std::string name = kSongs[state.range(0)];
    std::filesystem::current_path(NL_GAME_DIR);
    QuietMessages messages;
    for (auto _ : state) {
        audio::Mixer mixer;
        audio::OfflineAudio offline(mixer);
        int64_t checksum = 0;
        // The samples are interleaved stereo, so a block of n frames ends at index 2 * n - 1: for
        // n = 4 that is s[7]. Adding one sample per block gives DoNotOptimize a result that
        // depends on the rendering.
        offline.setSink([&checksum](const int16_t* s, int n) { checksum += s[2 * n - 1]; });
        DxSoundDevice device{&mixer, &offline};
        SongEngine engine(messages);
        engine.setDevice(&device);
        if (!engine.loadWaveBank("Org\\Wave100.dat")) {
            state.SkipWithError("no Org/Wave100.dat: build the content first");
            return;
        }
        engine.initSong();
        if (engine.loadSong(("Org\\" + name + ".org").c_str()) != 1) {
            state.SkipWithError("song missing");
            return;
        }
        engine.start();
        offline.advanceTo(60000);
        benchmark::DoNotOptimize(checksum);
    }
    state.SetLabel(name);
    // The 60.0 is the 60000 ms rendered above in seconds, so the two must change together. Ten
    // iterations in one second show as 600.
    state.counters["x_realtime"] = benchmark::Counter(
        60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// The argument is an index into kSongs, so a longer or shorter list needs a new upper bound here.
BENCHMARK(renderSong)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// The mixer alone: n looping 8-bit voices at music rates, one second of output.
void mixVoices(benchmark::State& state) {
    audio::Mixer mixer;
    std::vector<uint8_t> cycle(128);
    for (size_t i = 0; i < cycle.size(); ++i) cycle[i] = static_cast<uint8_t>(i * 2);
    for (int v = 0; v < state.range(0); ++v) {
        audio::SoundBuffer* b = mixer.createBuffer(audio::PcmFormat{1, 8, 22050}, 128);
        b->write(0, cycle.data(), 128);
        // Voice 0 plays at 20000 and voice 15 at 35000, so the voices step through the shared
        // cycle at different speeds.
        b->setFrequency(20000 + 1000 * v);
        b->setVolume(-300);
        b->play(true);
    }
    std::vector<int16_t> out(2 * 44100);
    for (auto _ : state) {
        mixer.render(out.data(), 44100);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voice_seconds_per_s"] = benchmark::Counter(
        static_cast<double>(state.range(0) * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(mixVoices)->Arg(1)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
