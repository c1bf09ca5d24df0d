// The headless backend: no window, a virtual clock, input from a script, frames to PNG files.
// A run is repeatable: the same script and seed give the same frames on every machine.
#pragma once

#include "platform/backend.h"
#include "platform/headless/input_script.h"
#include "platform/render/surface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct FrameShot {
    int frame = 0; // 1 = the first presented frame
    std::string file;
};

struct HeadlessOptions {
    InputScript script;
    std::vector<FrameShot> shots;
    int frameLimit = 0; // after this many presented frames the window "closes"; 0 = none
    // A shot or dumped frame that cannot be written closes the window too: the run has failed
    // and going on would only repeat the message.
    std::string dumpFolder;     // when set, every presented frame is written there
    bool keepLastFrame = false; // keeps a copy of the last presented frame (tests)
    // Told the virtual time whenever it moves, so that sound and music follow the same clock
    // as the pictures (the runner renders the mix offline through it).
    void (*clockListener)(uint32_t nowMs) = nullptr;
    // When set, the free memory the kit reports (the boot text shows it), so that a scene
    // test's frames do not depend on the machine it runs on.
    std::optional<uint32_t> freeMemory;
};

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(HeadlessOptions options = {});

    bool open(const WindowConfig& config) override;
    void close() override;
    void setTitle(const std::string& title) override;

    // Applies the script's events for the next frame; every call also moves the clock on by
    // 1 ms, so a loop that waits for the clock while asking for events always ends.
    bool pumpEvents() override;
    void present(const Surface& frame) override;

    uint32_t nowMs() override { return clock_; }
    void sleepMs(int milliseconds) override;

    void keyboardState(uint8_t keys[256]) override;
    int controllerBits() override;

    bool screenSaverEnabled() override { return screenSaver_; }
    void setScreenSaverEnabled(bool enabled) override { screenSaver_ = enabled; }
    void messageBox(const std::string& text, const std::string& title) override;
    std::optional<uint32_t> reportedFreeMemory() override { return options_.freeMemory; }

    // Moves the virtual clock on, as if the machine had been busy (tests of slow frames).
    void advance(int milliseconds);

    int framesPresented() const { return presented_; }
    bool isOpen() const { return open_; }
    const WindowConfig& config() const { return config_; }
    const std::string& title() const { return config_.title; }
    const Surface& lastFrame() const { return lastFrame_; }
    int messageBoxes() const { return messageBoxes_; }
    // Shots whose frame was never presented or whose file could not be written.
    std::vector<FrameShot> missingShots() const;
    // True once a frame of --dump-frames could not be written.
    bool dumpFailed() const { return dumpFailed_; }

private:
    HeadlessOptions options_;
    ScriptedInput input_;
    WindowConfig config_;
    uint32_t clock_ = 0;
    int presented_ = 0;
    bool open_ = false;
    bool closed_ = false;
    bool screenSaver_ = true;
    int messageBoxes_ = 0;
    bool dumpFailed_ = false;
    std::vector<bool> shotWritten_;
    Surface lastFrame_;
};
