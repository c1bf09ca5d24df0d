// How fast the game's coder packs and unpacks a map, a save record, text and noise, next to
// zlib's deflate (levels 1 and 6) on the same bytes. The map is the one that matters: the field
// expands one per map change.
#include "bench/data/fastest_repetition.h"
#include "data/pack_codec.h"
#include "tests/data/sample_inputs.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <zlib.h>

namespace {

enum Input { kMap, kSave, kText, kNoise };

const std::vector<uint8_t>& input(int which) {
    static const std::vector<uint8_t> inputs[] = {sample::mapFile(), sample::saveRecord(),
                                                  sample::text(1 << 20), sample::noise(1 << 20)};
    return inputs[which];
}

const char* inputName(int which) {
    static const char* const names[] = {"map 664332", "save 28744", "text 1MiB", "random 1MiB"};
    return names[which];
}

// "MB" is shown per second (megabytes of uncompressed data); the label names the input and
// gives its compressed size in bytes.
void report(benchmark::State& state, size_t raw, size_t packed) {
    state.SetLabel(std::string(inputName(static_cast<int>(state.range(0)))) + " -> " +
                   std::to_string(packed));
    state.counters["MB"] = benchmark::Counter(static_cast<double>(raw) / 1e6,
                                              benchmark::Counter::kIsIterationInvariantRate);
}

PackCodec& codec() {
    static PackCodec instance;
    return instance;
}

void bmCompress(benchmark::State& state) {
    const auto& in = input(static_cast<int>(state.range(0)));
    std::vector<uint8_t> out;
    out.reserve(in.size() * 2);
    for (auto _ : state) {
        out.clear();
        codec().compress(in, out);
        benchmark::DoNotOptimize(out.data());
    }
    report(state, in.size(), out.size());
}

void bmExpand(benchmark::State& state) {
    const auto& in = input(static_cast<int>(state.range(0)));
    std::vector<uint8_t> packed;
    codec().compress(in, packed);
    std::vector<uint8_t> out;
    out.reserve(in.size());
    for (auto _ : state) {
        out.clear();
        if (codec().expand(packed, out) != kPackOk) state.SkipWithError("expand failed");
        benchmark::DoNotOptimize(out.data());
    }
    report(state, in.size(), packed.size());
}

// The game's own path: compressed file on disk to a temporary file, as a map change does it.
void bmExpandFile(benchmark::State& state) {
    const auto& in = input(static_cast<int>(state.range(0)));
    std::vector<uint8_t> packed;
    codec().compress(in, packed);
    // A folder of this run's own, so that two runs at once never share the files.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "nl_data_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path dir = pattern;
    const std::string src = (dir / "packed.map").string();
    const std::string dst = (dir / "u8wh4kf.map").string();
    std::ofstream(src, std::ios::binary)
        .write(reinterpret_cast<const char*>(packed.data()), static_cast<long>(packed.size()));
    for (auto _ : state) {
        if (codec().convertFile(src, dst, true) != kPackOk) state.SkipWithError("expand failed");
    }
    report(state, in.size(), packed.size());
    std::filesystem::remove_all(dir);
}

void bmDeflate(benchmark::State& state) {
    const auto& in = input(static_cast<int>(state.range(0)));
    const int level = static_cast<int>(state.range(1));
    std::vector<uint8_t> out(compressBound(static_cast<uLong>(in.size())));
    uLongf size = 0;
    for (auto _ : state) {
        size = static_cast<uLongf>(out.size());
        compress2(out.data(), &size, in.data(), static_cast<uLong>(in.size()), level);
        benchmark::DoNotOptimize(out.data());
    }
    report(state, in.size(), size);
}

void bmInflate(benchmark::State& state) {
    const auto& in = input(static_cast<int>(state.range(0)));
    const int level = static_cast<int>(state.range(1));
    std::vector<uint8_t> packed(compressBound(static_cast<uLong>(in.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress2(packed.data(), &packedSize, in.data(), static_cast<uLong>(in.size()), level);
    std::vector<uint8_t> out(in.size());
    for (auto _ : state) {
        uLongf size = static_cast<uLongf>(out.size());
        uncompress(out.data(), &size, packed.data(), packedSize);
        benchmark::DoNotOptimize(out.data());
    }
    report(state, in.size(), packedSize);
}

// The machine is often shared: with --benchmark_repetitions the fastest repetition ("_min", its
// time and its throughput) is the figure least disturbed by other work.
void allInputs(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min", fastestStatistic);
    for (int i = kMap; i <= kNoise; ++i) b->Args({i});
}
void allInputsAndLevels(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min", fastestStatistic);
    for (int i = kMap; i <= kNoise; ++i) {
        b->Args({i, 1});
        b->Args({i, 6});
    }
}

BENCHMARK(bmCompress)->Apply(allInputs)->Unit(benchmark::kMillisecond);
BENCHMARK(bmExpand)->Apply(allInputs)->Unit(benchmark::kMillisecond);
BENCHMARK(bmExpandFile)
    ->Arg(kMap)
    ->ComputeStatistics("min", fastestStatistic)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(bmDeflate)->Apply(allInputsAndLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(bmInflate)->Apply(allInputsAndLevels)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FastestRepetitionReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
