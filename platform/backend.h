// The seam between the kit and the machine: a live window (SDL) or the headless runner.
// The kit does all drawing itself; a backend only shows finished frames, keeps time and
// reports input and window events.
#pragma once

#include "platform/screen_size.h"

#include <cstdint>
#include <optional>
#include <string>

struct Surface;

struct WindowConfig {
    bool windowed = true;
    int width = kScreenWidth; // logical size of the back buffer
    int height = kScreenHeight;
    int colourBits = 32;
    // How many times over the back buffer holds the game's picture: 2 for the doubled
    // display (a 320 x 240 picture drawn at 640 x 480). The window enlarges the picture by
    // whole steps of its own pixels, so the doubled display decides only the window's size.
    int pictureScale = 1;
    std::string title = "NIGHTLARK";
};

class Backend {
public:
    virtual ~Backend() = default;

    // Opens the window (or its headless stand-in). False with a message on stderr when
    // there is no display.
    virtual bool open(const WindowConfig& config) = 0;
    virtual void close() = 0;
    virtual void setTitle(const std::string& title) = 0;

    // Handles pending window and device events; false once the window has been closed.
    virtual bool pumpEvents() = 0;
    // Shows one finished frame (back buffer plus print log, already quantised when the
    // screen runs at 16 bits).
    virtual void present(const Surface& frame) = 0;

    virtual uint32_t nowMs() = 0;
    virtual void sleepMs(int milliseconds) = 0;

    // Keyboard by DirectInput scan code (1 while down), as of the last pumpEvents.
    virtual void keyboardState(uint8_t keys[256]) = 0;
    // Joypad bits of the first game controller only (directions and buttons 1..8, in the
    // layout of the combined mask); the kit merges in the keyboard.
    virtual int controllerBits() = 0;

    virtual bool screenSaverEnabled() = 0;
    virtual void setScreenSaverEnabled(bool enabled) = 0;
    virtual void messageBox(const std::string& text, const std::string& title) = 0;

    // The free memory the kit reports, when the backend decides it instead of the machine:
    // a test run that shows the figure must draw the same picture on every computer.
    virtual std::optional<uint32_t> reportedFreeMemory() { return std::nullopt; }
};

// The backend the kit talks to is a service: the executable installs one with
// Service<Backend>::Scope before the game starts.
