// The live backend on SDL's dummy video driver: presentation into the window, closing,
// Alt+Enter, and the message when there is no display at all.
#include "platform/render/surface.h"
#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

    static void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    static uint32_t windowPixel(SDL_Window* window, int x, int y) {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            static_cast<size_t>(y) * s->pitch);
        return row[x] & 0x00FFFFFFu;
    }
};

Surface quarters(int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.row(y)[x] = (x < w / 2 ? 0xFF100000u : 0xFF000020u) | (y < h / 2 ? 0x3000u : 0x4000u);
    return s;
}

TEST_F(SdlBackendTest, PresentsScaledWithBlackBordersAfterAResize) {
    SdlBackend backend;
    WindowConfig config;
    config.title = "test window";
    ASSERT_TRUE(backend.open(config));
    SDL_Window* window = backend.window();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "test window");
    backend.present(quarters(320, 240));

    // 700 x 500 holds the picture twice over: 640 x 480 at (30, 10).
    SDL_SetWindowSize(window, 700, 500);
    EXPECT_TRUE(backend.pumpEvents());
    backend.present(quarters(320, 240));
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_EQ(surface->w, 700);
    ASSERT_EQ(surface->h, 500);
    EXPECT_EQ(windowPixel(window, 29, 200), 0u);
    EXPECT_EQ(windowPixel(window, 30, 10), 0x103000u);
    EXPECT_EQ(windowPixel(window, 349, 249), 0x103000u);
    EXPECT_EQ(windowPixel(window, 350, 249), 0x003020u);
    EXPECT_EQ(windowPixel(window, 350, 250), 0x004020u);
    EXPECT_EQ(windowPixel(window, 669, 489), 0x004020u);
    EXPECT_EQ(windowPixel(window, 670, 489), 0u);
    EXPECT_EQ(windowPixel(window, 669, 490), 0u);
    EXPECT_EQ(windowPixel(window, 300, 9), 0u);

    backend.setTitle("renamed");
    EXPECT_STREQ(SDL_GetWindowTitle(window), "renamed");
    backend.close();
}

TEST_F(SdlBackendTest, ClosingTheWindowEndsTheRunForGood) {
    SdlBackend backend;
    ASSERT_TRUE(backend.open(WindowConfig{}));
    EXPECT_TRUE(backend.pumpEvents());
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(backend.window());
    push(close);
    EXPECT_FALSE(backend.pumpEvents());
    EXPECT_FALSE(backend.pumpEvents());
    backend.close();

    ASSERT_TRUE(backend.open(WindowConfig{}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(backend.pumpEvents());
}

TEST_F(SdlBackendTest, AltEnterTogglesFullScreen) {
    SdlBackend backend;
    ASSERT_TRUE(backend.open(WindowConfig{}));
    EXPECT_FALSE(backend.isFullScreen());
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_RETURN;
    key.key.keysym.mod = KMOD_LALT;
    push(key);
    EXPECT_TRUE(backend.pumpEvents());
    EXPECT_TRUE(backend.isFullScreen());
    EXPECT_TRUE(SDL_GetWindowFlags(backend.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    push(key);
    EXPECT_TRUE(backend.pumpEvents());
    EXPECT_FALSE(backend.isFullScreen());
    key.key.keysym.mod = KMOD_NONE; // plain Enter is the game's
    push(key);
    EXPECT_TRUE(backend.pumpEvents());
    EXPECT_FALSE(backend.isFullScreen());
}

TEST_F(SdlBackendTest, FullScreenFromTheStart) {
    SdlBackend backend;
    WindowConfig config;
    config.windowed = false;
    ASSERT_TRUE(backend.open(config));
    EXPECT_TRUE(SDL_GetWindowFlags(backend.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

TEST_F(SdlBackendTest, NoDisplaySaysSoAndFails) {
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    SdlBackend backend;
    testing::internal::CaptureStderr();
    const bool opened = backend.open(WindowConfig{});
    const std::string message = testing::internal::GetCapturedStderr();
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
    EXPECT_FALSE(opened);
    EXPECT_NE(message.find("nightlark: no display available ("), std::string::npos) << message;
    EXPECT_TRUE(backend.pumpEvents());   // nothing was opened, nothing to close
    backend.present(quarters(320, 240)); // and nothing breaks
}

TEST_F(SdlBackendTest, ClockMovesWithRealTime) {
    SdlBackend backend;
    const uint32_t before = backend.nowMs();
    backend.sleepMs(20);
    const uint32_t elapsed = backend.nowMs() - before;
    EXPECT_GE(elapsed, 20u);
    backend.sleepMs(-5); // a negative wait is no wait
}

} // namespace
