// The live backend over SDL 2: window and presentation, events, keyboard, controllers, time.
#include "platform/sdl/sdl_backend.h"

#include "platform/scan_codes.h"
#include "platform/sdl/controller_map.h"
#include "platform/sdl/integer_scale.h"
#include "platform/sdl/sdl_key_map.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::string displayName() {
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland) {
        return std::string("WAYLAND_DISPLAY=") + wayland;
    }
    if (const char* x = std::getenv("DISPLAY"); x && *x) return std::string("DISPLAY=") + x;
    return "DISPLAY is not set";
}

void reportNoDisplay(const char* step) {
    std::fprintf(stderr, "nightlark: no display available (%s, %s): %s\n", displayName().c_str(),
                 step, SDL_GetError());
}

bool isInvisibleDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Tests and tools name a driver explicitly (SDL_VIDEODRIVER=dummy).
bool videoDriverRequested() {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    return requested && *requested;
}

// The largest whole-number enlargement of the logical screen that leaves room on the desktop
// for window borders and panels; a 320 x 240 window is too small to play in on most screens.
int initialWindowScale(int width, int height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
    const int scale = std::min(usable.w * 3 / 4 / width, usable.h * 3 / 4 / height);
    return std::clamp(scale, 1, 4);
}

bool isEnterKey(SDL_Scancode code) {
    return code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
}

void fillRect(SDL_Surface* surface, int x, int y, int w, int h, uint32_t colour) {
    if (w <= 0 || h <= 0) return;
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(surface, &rect, colour);
}

// Black around the picture; the picture itself is written over whatever is there.
void fillBorders(SDL_Surface* surface, const ScaleLayout& layout) {
    const uint32_t black = SDL_MapRGB(surface->format, 0, 0, 0);
    const int right = layout.x + layout.width;
    const int bottom = layout.y + layout.height;
    fillRect(surface, 0, 0, surface->w, layout.y, black);
    fillRect(surface, 0, bottom, surface->w, surface->h - bottom, black);
    fillRect(surface, 0, layout.y, layout.x, layout.height, black);
    fillRect(surface, right, layout.y, surface->w - right, layout.height, black);
}

} // namespace

SdlBackend::SdlBackend(Presentation presentation)
    : presentation_(presentation), clockStart_(std::chrono::steady_clock::now()) {
    // The kit's millisecond clock counts from an arbitrary point, like the host's uptime
    // counters do; starting it somewhere other than zero lets the clock-seeded random
    // numbers differ from one run to the next. Kept small so that it stays far from
    // overflowing for weeks of play.
    const auto sinceBoot = clockStart_.time_since_epoch();
    clockOffset_ = static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count() % 1000000);
}

SdlBackend::~SdlBackend() {
    close();
}

bool SdlBackend::open(const WindowConfig& config) {
    close();
    closed_ = false;
    title_ = config.title;
    // The desktop's screen-saver setting stays as it is unless the game switches it off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Frames go through the window system's own shared-memory path: a texture upload costs a
    // large share of a core where OpenGL is emulated in software (virtual X servers).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reportNoDisplay("starting video");
        return false;
    }
    videoStarted_ = true;
    // With no window system SDL falls back to drivers that draw nowhere; a game running
    // unseen is no use to a player, so that counts as no display unless asked for by name.
    if (isInvisibleDriver(SDL_GetCurrentVideoDriver()) && !videoDriverRequested()) {
        SDL_SetError("only the \"%s\" stand-in driver is available", SDL_GetCurrentVideoDriver());
        reportNoDisplay("starting video");
        close();
        return false;
    }
    setScreenSaverEnabled(screenSaverWanted_);

    const int width = std::max(1, config.width);
    const int height = std::max(1, config.height);
    fullScreen_ = !config.windowed;
    pictureScale_ = std::max(1, config.pictureScale);
    const int scale = initialWindowScale(width, height);
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (fullScreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width * scale, height * scale, flags);
    if (!window_) {
        reportNoDisplay("opening the window");
        close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, width, height);
    if (presentation_ == Presentation::Renderer || !SDL_GetWindowSurface(window_)) {
        const std::string reason =
            presentation_ == Presentation::Renderer ? "asked for" : SDL_GetError();
        if (!openRenderer()) {
            std::fprintf(stderr, "nightlark: cannot show pictures in the window (%s): %s\n",
                         reason.c_str(), SDL_GetError());
            close();
            return false;
        }
    }
    SDL_ShowCursor(fullScreen_ ? SDL_DISABLE : SDL_ENABLE);

    // Controllers are optional: without the subsystem the game simply has the keyboard.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        controllersStarted_ = true;
        openFirstController();
    } else {
        std::fprintf(stderr, "nightlark: game controllers unavailable: %s\n", SDL_GetError());
    }

    lastFrame_ = Surface(width, height, 0xFF000000u);
    show(lastFrame_);
    lastPumpMs_ = nowMs();
    return true;
}

void SdlBackend::close() {
    closeController();
    if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    controllersStarted_ = false;
    if (staging_) SDL_FreeSurface(staging_);
    staging_ = nullptr;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last one out also closes what SDL opened behind the scenes (its desktop-bus
        // connection among others); sound may still be using SDL, so only then.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    videoStarted_ = false;
}

void SdlBackend::setTitle(const std::string& title) {
    title_ = title;
    if (window_) SDL_SetWindowTitle(window_, title_.c_str());
}

bool SdlBackend::pumpEvents() {
    if (!videoStarted_) return !closed_;
    SDL_Event event;
    bool anyEvent = false;
    while (SDL_PollEvent(&event)) {
        anyEvent = true;
        handleEvent(event);
    }
    // The game's busy-wait frame pacing asks for events in a tight loop. Giving up the rest
    // of the millisecond when asked twice within one keeps that loop from burning a core;
    // the pacing itself only needs millisecond steps.
    if (!anyEvent && nowMs() == lastPumpMs_) SDL_Delay(1);
    lastPumpMs_ = nowMs();
    return !closed_;
}

void SdlBackend::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            show(lastFrame_);
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
        if (isEnterKey(event.key.keysym.scancode) && (event.key.keysym.mod & KMOD_ALT)) {
            if (!event.key.repeat) toggleFullScreen();
            hideEnter_ = true;
        }
        break;
    case SDL_KEYUP:
        if (isEnterKey(event.key.keysym.scancode)) hideEnter_ = false;
        break;
    case SDL_CONTROLLERDEVICEADDED:
        if (!controller_) openController(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (controller_ && event.cdevice.which == controllerId_) {
            closeController();
            openFirstController(); // another pad that is still plugged in takes over
        }
        break;
    default:
        break;
    }
}

void SdlBackend::toggleFullScreen() {
    if (!window_) return;
    const bool goFull = !fullScreen_;
    if (SDL_SetWindowFullscreen(window_, goFull ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        std::fprintf(stderr, "nightlark: cannot switch full screen: %s\n", SDL_GetError());
        return;
    }
    fullScreen_ = goFull;
    SDL_ShowCursor(fullScreen_ ? SDL_DISABLE : SDL_ENABLE);
    show(lastFrame_);
}

void SdlBackend::openController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    controller_ = pad;
    controllerId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}

void SdlBackend::openFirstController() {
    if (!controllersStarted_) return;
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count && !controller_; ++i) openController(i);
}

void SdlBackend::closeController() {
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    controllerId_ = -1;
}

void SdlBackend::present(const Surface& frame) {
    if (!window_) return;
    if (&frame != &lastFrame_) {
        if (lastFrame_.width != frame.width || lastFrame_.height != frame.height) {
            lastFrame_ = frame;
        } else {
            std::memcpy(lastFrame_.pixels.data(), frame.pixels.data(),
                        frame.pixels.size() * sizeof(uint32_t));
        }
    }
    show(lastFrame_);
}

// SDL's own 2D renderer does the enlargement: whole-number steps, nearest neighbour, black
// borders, whichever of its drivers works here.
bool SdlBackend::openRenderer() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    return renderer_ != nullptr;
}

void SdlBackend::showWithRenderer(const Surface& frame) {
    int textureWidth = 0;
    int textureHeight = 0;
    if (texture_) SDL_QueryTexture(texture_, nullptr, nullptr, &textureWidth, &textureHeight);
    if (!texture_ || textureWidth != frame.width || textureHeight != frame.height) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     frame.width, frame.height);
        if (!texture_) return;
        // The picture's own size, so that the whole steps are steps of the picture.
        const ScaleLayout picture =
            integerScaleLayout(frame.width, frame.height, frame.width, frame.height, pictureScale_);
        SDL_RenderSetLogicalSize(renderer_, frame.width / picture.pictureScale,
                                 frame.height / picture.pictureScale);
        SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    }
    SDL_UpdateTexture(texture_, nullptr, frame.pixels.data(),
                      frame.width * static_cast<int>(sizeof(uint32_t)));
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlBackend::show(const Surface& frame) {
    if (!window_ || frame.empty()) return;
    if (renderer_) {
        showWithRenderer(frame);
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        if (!reportedSurfaceError_) {
            std::fprintf(stderr, "nightlark: cannot draw into the window: %s\n", SDL_GetError());
            reportedSurfaceError_ = true;
        }
        return;
    }
    const ScaleLayout layout =
        integerScaleLayout(frame.width, frame.height, surface->w, surface->h, pictureScale_);
    const Uint32 format = surface->format->format;
    if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
        // The usual case: the window holds 0x00RRGGBB pixels, exactly the frame's layout.
        fillBorders(surface, layout);
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
        blitIntegerScaled(frame, layout, static_cast<uint8_t*>(surface->pixels), surface->pitch,
                          surface->w, surface->h);
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    } else {
        // Other depths (a 16-bit or 8-bit X server): enlarge into a 32-bit copy and let SDL
        // convert it.
        if (!staging_ || staging_->w != surface->w || staging_->h != surface->h) {
            if (staging_) SDL_FreeSurface(staging_);
            staging_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32,
                                                      SDL_PIXELFORMAT_RGB888);
            if (!staging_) return;
        }
        fillBorders(staging_, layout);
        blitIntegerScaled(frame, layout, static_cast<uint8_t*>(staging_->pixels), staging_->pitch,
                          staging_->w, staging_->h);
        SDL_BlitSurface(staging_, nullptr, surface, nullptr);
    }
    SDL_UpdateWindowSurface(window_);
}

// Not SDL's tick counter: that one starts again from zero when SDL is shut down and restarted.
uint32_t SdlBackend::nowMs() {
    const auto elapsed = std::chrono::steady_clock::now() - clockStart_;
    return clockOffset_ +
           static_cast<uint32_t>(
               std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SdlBackend::sleepMs(int milliseconds) {
    if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}

void SdlBackend::keyboardState(uint8_t keys[256]) {
    std::memset(keys, 0, 256);
    if (!videoStarted_) return;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (int sdl = 0; sdl < count; ++sdl) {
        if (!state[sdl]) continue;
        const int code = directInputFromSdlScancode(sdl);
        if (code != 0) keys[code] = 1;
    }
    if (hideEnter_) {
        keys[scan::kReturn] = 0;
        keys[scan::kNumpadEnter] = 0;
    }
}

int SdlBackend::controllerBits() {
    if (!controller_) return 0;
    ControllerSnapshot snapshot;
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX && b < 32; ++b) {
        if (SDL_GameControllerGetButton(controller_, static_cast<SDL_GameControllerButton>(b))) {
            snapshot.buttons |= 1u << b;
        }
    }
    snapshot.leftX = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX);
    snapshot.leftY = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY);
    snapshot.leftTrigger = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    snapshot.rightTrigger =
        SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    return controllerPadBits(snapshot);
}

bool SdlBackend::screenSaverEnabled() {
    if (!videoStarted_) return screenSaverWanted_;
    return SDL_IsScreenSaverEnabled() == SDL_TRUE;
}

void SdlBackend::setScreenSaverEnabled(bool enabled) {
    screenSaverWanted_ = enabled;
    if (!videoStarted_) return;
    if (enabled) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void SdlBackend::messageBox(const std::string& text, const std::string& title) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                 window_) != 0) {
        // No way to show it on screen: at least leave it where a player starting from a
        // terminal will see it.
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    }
}
