// The live backend on SDL's dummy video driver: presentation into the window, closing,
// Alt+Enter, and the message when there is no display at all.
#include "platform/render/surface.h"
#include "platform/scan_codes.h"
#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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

// Where the window has no surface of its own, SDL's renderer enlarges the same way.
TEST_F(SdlBackendTest, RendererPathAlsoScalesByWholeStepsWithBorders) {
    SdlBackend backend(SdlBackend::Presentation::Renderer);
    ASSERT_TRUE(backend.open(WindowConfig{}));
    ASSERT_NE(backend.renderer(), nullptr);
    SDL_SetWindowSize(backend.window(), 700, 500);
    EXPECT_TRUE(backend.pumpEvents());
    backend.present(quarters(320, 240));
    // The frame is still in the back buffer of the renderer after presenting with the
    // software driver; read it back at full output size.
    SDL_RenderSetLogicalSize(backend.renderer(), 0, 0);
    SDL_RenderSetScale(backend.renderer(), 1.0f, 1.0f);
    std::vector<uint32_t> pixels(700 * 500);
    ASSERT_EQ(SDL_RenderReadPixels(backend.renderer(), nullptr, SDL_PIXELFORMAT_RGB888,
                                   pixels.data(), 700 * 4),
              0)
        << SDL_GetError();
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * 700 + x] & 0xFFFFFFu; };
    EXPECT_EQ(at(29, 200), 0u);
    EXPECT_EQ(at(30, 10), 0x103000u);
    EXPECT_EQ(at(349, 249), 0x103000u);
    EXPECT_EQ(at(350, 250), 0x004020u);
    EXPECT_EQ(at(669, 489), 0x004020u);
    EXPECT_EQ(at(670, 489), 0u);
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

// Full screen with the doubled display: the 320 x 240 picture fills the screen by the largest
// whole step (3 x on the stand-in driver's 1024 x 768 screen), as it does without it.
TEST_F(SdlBackendTest, FullScreenEnlargesTheDoubledPictureLikeThePlainOne) {
    for (const int pictureScale : {1, 2}) {
        SCOPED_TRACE(pictureScale);
        SdlBackend backend;
        WindowConfig config;
        config.windowed = false;
        config.width = 320 * pictureScale;
        config.height = 240 * pictureScale;
        config.pictureScale = pictureScale;
        ASSERT_TRUE(backend.open(config));
        EXPECT_TRUE(backend.pumpEvents());
        backend.present(quarters(config.width, config.height));
        SDL_Surface* surface = SDL_GetWindowSurface(backend.window());
        ASSERT_EQ(surface->w, 1024);
        ASSERT_EQ(surface->h, 768);
        EXPECT_EQ(windowPixel(backend.window(), 31, 200), 0u);
        EXPECT_EQ(windowPixel(backend.window(), 32, 24), 0x103000u);
        EXPECT_EQ(windowPixel(backend.window(), 511, 383), 0x103000u);
        EXPECT_EQ(windowPixel(backend.window(), 512, 384), 0x004020u);
        EXPECT_EQ(windowPixel(backend.window(), 991, 743), 0x004020u);
        EXPECT_EQ(windowPixel(backend.window(), 992, 743), 0u);
        EXPECT_EQ(windowPixel(backend.window(), 991, 744), 0u);
        backend.close();
    }
}

// Without a window system: neither the X11 driver asked for by name nor SDL's own choice
// (which falls back to drivers that draw nowhere) may give a window nobody can see.
TEST_F(SdlBackendTest, NoDisplaySaysSoAndFails) {
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    for (const char* driver : {"x11", ""}) {
        if (*driver) {
            setenv("SDL_VIDEODRIVER", driver, 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
        SdlBackend backend;
        testing::internal::CaptureStderr();
        const bool opened = backend.open(WindowConfig{});
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(opened) << driver;
        EXPECT_NE(message.find("nightlark: no display available ("), std::string::npos)
            << driver << ": " << message;
        EXPECT_TRUE(backend.pumpEvents());   // nothing was opened, nothing to close
        backend.present(quarters(320, 240)); // and nothing breaks
    }
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
}

// A virtual controller stands in for a pad plugged in and pulled out while the game runs.
TEST_F(SdlBackendTest, ControllerPluggedInAndOutWhileRunning) {
    // The dummy window never has the focus, and SDL ignores pads of unfocused games.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SdlBackend backend;
    ASSERT_TRUE(backend.open(WindowConfig{}));
    EXPECT_EQ(backend.controllerBits(), 0);

    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    EXPECT_TRUE(backend.pumpEvents());
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr) << "the backend did not open the new controller";

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    SDL_JoystickUpdate();
    EXPECT_TRUE(backend.pumpEvents());
    EXPECT_EQ(backend.controllerBits(), pad::kButton2 | pad::kLeft);

    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    EXPECT_TRUE(backend.pumpEvents());
    EXPECT_EQ(backend.controllerBits(), 0);

    // Plugged in again: picked up again.
    const int again = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(again, 0) << SDL_GetError();
    EXPECT_TRUE(backend.pumpEvents());
    stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(again));
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    SDL_JoystickUpdate();
    EXPECT_TRUE(backend.pumpEvents());
    EXPECT_EQ(backend.controllerBits(), pad::kButton8);

    // A second pad waits; when the first is pulled out, the second takes over.
    const int second = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(second, 0) << SDL_GetError();
    EXPECT_TRUE(backend.pumpEvents());
    SDL_Joystick* other = SDL_JoystickOpen(second);
    ASSERT_NE(other, nullptr);
    SDL_JoystickSetVirtualButton(other, SDL_CONTROLLER_BUTTON_Y, 1);
    SDL_JoystickUpdate();
    EXPECT_TRUE(backend.pumpEvents());
    EXPECT_EQ(backend.controllerBits(), pad::kButton8);
    SDL_JoystickDetachVirtual(again);
    EXPECT_TRUE(backend.pumpEvents());
    EXPECT_EQ(backend.controllerBits(), pad::kButton1);
    SDL_JoystickClose(other);
    SDL_JoystickDetachVirtual(0);
}

// The game switches the screen saver off before it starts the kit, and restores it at the end.
TEST_F(SdlBackendTest, ScreenSaverChoiceMadeBeforeTheWindowHolds) {
    SdlBackend backend;
    EXPECT_TRUE(backend.screenSaverEnabled());
    backend.setScreenSaverEnabled(false);
    EXPECT_FALSE(backend.screenSaverEnabled());
    ASSERT_TRUE(backend.open(WindowConfig{}));
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    EXPECT_FALSE(backend.screenSaverEnabled());
    backend.setScreenSaverEnabled(true);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    backend.close();
    EXPECT_TRUE(backend.screenSaverEnabled());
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
