// How long the kit takes to draw one field-like frame: clear, 17 x 18 ground tiles, 40 sprites
// with transparent black, a full-screen translucent box and the two edge images, at 320 x 240
// and with the doubled 640 x 480 display (as the game does it: the screen doubled in place),
// presented to a backend that does nothing.
#include "bench/support/null_backend.h"
#include "platform/backend.h"
#include "platform/kit.h"
#include "platform/kit_context.h"
#include "platform/render/bmp_writer.h"
#include "platform/service.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

struct FieldArt {
    int tiles[64];
    int sprites[16];
    int leftEdge = -1, rightEdge = -1, copy = -1;
};

// Pictures made up on the spot: a tile sheet with a pattern, sprites that are a coloured disk
// on pure black (so about a third of each sprite is transparent), plain edge images.
bool makeArt(const std::filesystem::path& dir, FieldArt& art) {
    Surface tiles(128, 128);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x)
            tiles.pixels[y * 128 + x] = packArgb(255, x * 2, y * 2, (x ^ y) & 0xFF);
    }
    Surface sprites(128, 128, 0xFF000000u);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            const int dx = x % 32 - 16, dy = y % 32 - 16;
            if (dx * dx + dy * dy < 14 * 14) sprites.pixels[y * 128 + x] = packArgb(255, 200, x, y);
        }
    }
    const Surface edge(40, 240, 0xFF203040u);
    const std::string t = (dir / "tiles.bmp").string(), s = (dir / "sprites.bmp").string(),
                      e = (dir / "edge.bmp").string();
    if (!writeBmp24(t, tiles, 0, 0, 128, 128) || !writeBmp24(s, sprites, 0, 0, 128, 128) ||
        !writeBmp24(e, edge, 0, 0, 40, 240)) {
        return false;
    }
    DxSetTransparentColour(0, 0, 0);
    if (DxLoadDivImage(t.c_str(), 64, 8, 8, 16, 16, art.tiles) != 0) return false;
    if (DxLoadDivImage(s.c_str(), 16, 4, 4, 32, 32, art.sprites) != 0) return false;
    art.leftEdge = DxLoadImage(e.c_str(), 0);
    art.rightEdge = DxLoadImage(e.c_str(), 1);
    art.copy = DxMakeImage(320, 240, 0);
    return art.leftEdge >= 0 && art.rightEdge >= 0 && art.copy >= 0;
}

void drawFieldFrame(const FieldArt& art, int frame) {
    DxClearDrawScreen();
    // The camera moves a little every frame, so tiles straddle the screen edges.
    const int scrollX = frame % 16, scrollY = (frame / 2) % 16;
    for (int row = 0; row < 18; ++row) {
        for (int col = 0; col < 17; ++col) {
            DxDrawImage(24 + col * 16 - scrollX, -8 + row * 16 - scrollY,
                        art.tiles[(row * 17 + col) % 64], 0);
        }
    }
    for (int i = 0; i < 40; ++i) {
        DxDrawImage(40 + (i * 37 + frame) % 220, (i * 53) % 210, art.sprites[i % 16], 1);
    }
    DxSetBlendMode(kBlendAlpha, 96);
    DxDrawBox(0, 0, 320, 240, DxGetColour(40, 0, 80), 1);
    DxSetBlendMode(kBlendOpaque, 0);
    DxDrawImage(0, 0, art.leftEdge, 0);
    DxDrawImage(280, 0, art.rightEdge, 0);
}

void runFrames(benchmark::State& state, int width, int height, int bits) {
    NullBackend backend;
    Service<Backend>::Scope backendScope(backend);
    resetKitContext();
    DxSetGraphMode(width, height, bits, 60);
    const auto dir =
        std::filesystem::temp_directory_path() / ("nl_kit_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    FieldArt art;
    if (DxInit() != 0 || !makeArt(dir, art)) {
        state.SkipWithError("kit set-up failed");
    } else {
        int frame = 0;
        for (auto _ : state) {
            drawFieldFrame(art, frame++);
            if (width == 640) DxDrawScreenDoubled();
            DxScreenFlip();
        }
    }
    DxEnd();
    resetKitContext();
    std::filesystem::remove_all(dir);
}

void BM_FieldFrame320(benchmark::State& state) {
    runFrames(state, 320, 240, 32);
}
void BM_FieldFrame320At16Bits(benchmark::State& state) {
    runFrames(state, 320, 240, 16);
}
void BM_FieldFrameDoubled640(benchmark::State& state) {
    runFrames(state, 640, 480, 32);
}
void BM_FieldFrameDoubled640At16Bits(benchmark::State& state) {
    runFrames(state, 640, 480, 16);
}

// The pieces of the frame on their own, to see where the time goes.
void BM_Pieces(benchmark::State& state) {
    NullBackend backend;
    Service<Backend>::Scope backendScope(backend);
    resetKitContext();
    const auto dir =
        std::filesystem::temp_directory_path() / ("nl_kit_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    FieldArt art;
    if (DxInit() != 0 || !makeArt(dir, art)) state.SkipWithError("kit set-up failed");
    const int piece = static_cast<int>(state.range(0));
    for (auto _ : state) {
        switch (piece) {
        case 0:
            DxClearDrawScreen();
            break;
        case 1:
            for (int row = 0; row < 18; ++row) {
                for (int col = 0; col < 17; ++col)
                    DxDrawImage(24 + col * 16 - 5, -8 + row * 16 - 3,
                                art.tiles[(row * 17 + col) % 64], 0);
            }
            break;
        case 2:
            for (int i = 0; i < 40; ++i)
                DxDrawImage(40 + (i * 37) % 220, (i * 53) % 210, art.sprites[i % 16], 1);
            break;
        case 3:
            DxSetBlendMode(kBlendAlpha, 96);
            DxDrawBox(0, 0, 320, 240, DxGetColour(40, 0, 80), 1);
            DxSetBlendMode(kBlendOpaque, 0);
            break;
        case 4:
            DxDrawImage(0, 0, art.leftEdge, 0);
            DxDrawImage(280, 0, art.rightEdge, 0);
            break;
        }
    }
    DxEnd();
    resetKitContext();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Pieces)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The doubled display's own cost on a drawn 640 x 480 screen: 0 capture plus stretched draw (the
// general way, taken when a scene leaves blending or a clip set), 1 the in-place doubling, 2 the
// 640 x 480 clear every frame starts with.
void BM_Doubling(benchmark::State& state) {
    NullBackend backend;
    Service<Backend>::Scope backendScope(backend);
    resetKitContext();
    DxSetGraphMode(640, 480, 32, 60);
    const auto dir =
        std::filesystem::temp_directory_path() / ("nl_kit_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    FieldArt art;
    if (DxInit() != 0 || !makeArt(dir, art)) state.SkipWithError("kit set-up failed");
    drawFieldFrame(art, 0);
    const int way = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (way == 0) {
            GetDrawScreenGraph(0, 0, 320, 240, art.copy);
            DxDrawStretchedImage(0, 0, 640, 480, art.copy, 0);
        } else if (way == 1) {
            DxDrawScreenDoubled();
        } else {
            DxClearDrawScreen();
        }
    }
    DxEnd();
    resetKitContext();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Doubling)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_FieldFrame320)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrame320At16Bits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrameDoubled640)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldFrameDoubled640At16Bits)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
