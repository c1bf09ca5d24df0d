// The live backend: one SDL window showing the kit's frames, real time, keyboard and the first
// game controller.
#pragma once

#include "platform/backend.h"
#include "platform/render/surface.h"

#include <chrono>
#include <cstdint>
#include <string>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;
struct _SDL_GameController;
union SDL_Event;

class SdlBackend final : public Backend {
public:
    // Frames normally go straight into the window's surface; SDL's 2D renderer takes over
    // where the window has none. Tests can ask for the renderer.
    enum class Presentation { WindowSurface, Renderer };
    explicit SdlBackend(Presentation presentation = Presentation::WindowSurface);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool open(const WindowConfig& config) override;
    void close() override;
    void setTitle(const std::string& title) override;

    bool pumpEvents() override;
    void present(const Surface& frame) override;

    uint32_t nowMs() override;
    void sleepMs(int milliseconds) override;

    void keyboardState(uint8_t keys[256]) override;
    int controllerBits() override;

    bool screenSaverEnabled() override;
    void setScreenSaverEnabled(bool enabled) override;
    void messageBox(const std::string& text, const std::string& title) override;

    SDL_Window* window() const { return window_; } // for tests
    SDL_Renderer* renderer() const { return renderer_; }
    bool isFullScreen() const { return fullScreen_; }

private:
    void handleEvent(const SDL_Event& event);
    void toggleFullScreen();
    void openController(int deviceIndex);
    void openFirstController();
    void closeController();
    bool openRenderer();
    void show(const Surface& frame);
    void showWithRenderer(const Surface& frame);

    SDL_Window* window_ = nullptr;
    SDL_Surface* staging_ = nullptr; // only for window surfaces that are not 32-bit RGB
    // Used only where the window system offers no window surface (a Wayland-native window).
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    _SDL_GameController* controller_ = nullptr;
    int controllerId_ = -1; // joystick instance id of controller_
    Presentation presentation_;
    bool videoStarted_ = false;
    bool controllersStarted_ = false;
    bool closed_ = false;
    bool fullScreen_ = false;
    int pictureScale_ = 1; // see WindowConfig::pictureScale
    // What the game asked for the screen saver; the game may ask before the window opens,
    // so it is applied when video starts.
    bool screenSaverWanted_ = true;
    bool hideEnter_ = false; // Enter stays hidden from the game after Alt+Enter until released
    bool reportedSurfaceError_ = false;
    uint32_t lastPumpMs_ = 0;
    std::chrono::steady_clock::time_point clockStart_;
    uint32_t clockOffset_ = 0;
    std::string title_;
    Surface lastFrame_; // shown again when the window is exposed or resized between frames
};
