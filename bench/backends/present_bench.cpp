// What presenting a 320 x 240 frame costs on the CPU: the enlargement into a window-sized
// 32-bit buffer at the scales a desktop gives (the rest is the window system's copy), and a
// PNG capture of the headless runner.
#include "platform/headless/png_file.h"
#include "platform/render/surface.h"
#include "platform/sdl/integer_scale.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

Surface sampleFrame() {
    Surface s(320, 240);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            s.row(y)[x] = 0xFF000000u | static_cast<uint32_t>(x * 977 + y * 131);
    return s;
}

// Window sizes: 640 x 480 (twice), 1280 x 1024 (four times, letterboxed), a full-HD full
// screen (four times) and a 4K one (nine times).
void BM_IntegerScaleBlit(benchmark::State& state) {
    const int windowWidth = static_cast<int>(state.range(0));
    const int windowHeight = static_cast<int>(state.range(1));
    const Surface frame = sampleFrame();
    std::vector<uint32_t> window(static_cast<size_t>(windowWidth) * windowHeight);
    const ScaleLayout layout = integerScaleLayout(320, 240, windowWidth, windowHeight);
    for (auto _ : state) {
        blitIntegerScaled(frame, layout, reinterpret_cast<uint8_t*>(window.data()), windowWidth * 4,
                          windowWidth, windowHeight);
        benchmark::DoNotOptimize(window.data());
    }
    state.counters["scale"] = layout.scale;
}
BENCHMARK(BM_IntegerScaleBlit)
    ->Args({640, 480})
    ->Args({1280, 1024})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

// The doubled display's 640 x 480 frame on the same screens: 1024 x 768 and 3840 x 2160 take
// an odd step of the picture (3 x, 9 x), which is not a whole step of the frame.
void BM_DoubledFrameBlit(benchmark::State& state) {
    const int windowWidth = static_cast<int>(state.range(0));
    const int windowHeight = static_cast<int>(state.range(1));
    const Surface picture = sampleFrame();
    Surface frame(640, 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) frame.row(y)[x] = picture.row(y / 2)[x / 2];
    std::vector<uint32_t> window(static_cast<size_t>(windowWidth) * windowHeight);
    const ScaleLayout layout = integerScaleLayout(640, 480, windowWidth, windowHeight, 2);
    for (auto _ : state) {
        blitIntegerScaled(frame, layout, reinterpret_cast<uint8_t*>(window.data()), windowWidth * 4,
                          windowWidth, windowHeight);
        benchmark::DoNotOptimize(window.data());
    }
    state.counters["scale"] = layout.scale;
}
BENCHMARK(BM_DoubledFrameBlit)
    ->Args({1024, 768})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

void BM_SavePngShot(benchmark::State& state) {
    const Surface frame = sampleFrame();
    const std::string path =
        (std::filesystem::temp_directory_path() / "nightlark_bench_shot.png").string();
    std::string error;
    for (auto _ : state) {
        if (!savePng(frame, path, error)) state.SkipWithError(error.c_str());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_SavePngShot)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
