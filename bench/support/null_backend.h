// A backend for benchmarks that does nothing: every frame is presented nowhere, no time is
// slept and no key is down, so a benchmark measures the game's own work.
#pragma once

#include "platform/backend.h"
#include "platform/render/surface.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>

class NullBackend : public Backend {
public:
    bool open(const WindowConfig&) override { return true; }
    void close() override {}
    void setTitle(const std::string&) override {}
    bool pumpEvents() override { return true; }
    void present(const Surface& frame) override { benchmark::DoNotOptimize(frame.pixels.data()); }
    uint32_t nowMs() override { return clock_++; }
    void sleepMs(int) override {}
    void keyboardState(uint8_t keys[256]) override { std::fill(keys, keys + 256, 0); }
    int controllerBits() override { return 0; }
    bool screenSaverEnabled() override { return false; }
    void setScreenSaverEnabled(bool) override {}
    void messageBox(const std::string&, const std::string&) override {}

private:
    uint32_t clock_ = 0;
};
