// A stand-in backend for kit tests: a virtual clock that only moves when the kit sleeps, a key
// table and joypad bits the test sets, and a copy of every frame presented.
#pragma once

#include "platform/backend.h"
#include "platform/kit_context.h"
#include "platform/render/surface.h"
#include "platform/service.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

class FakeBackend : public Backend {
public:
    bool open(const WindowConfig& config) override {
        opened = config;
        isOpen = true;
        return openSucceeds;
    }
    void close() override { isOpen = false; }
    void setTitle(const std::string& title) override { opened.title = title; }
    bool pumpEvents() override {
        ++pumps;
        return !closeAfterPumps || pumps < closeAfterPumps;
    }
    void present(const Surface& frame) override { frames.push_back(frame); }
    uint32_t nowMs() override { return clock; }
    void sleepMs(int milliseconds) override {
        sleeps.push_back(milliseconds);
        clock += static_cast<uint32_t>(milliseconds);
    }
    void keyboardState(uint8_t out[256]) override { std::memcpy(out, keys.data(), 256); }
    int controllerBits() override { return padBits; }
    bool screenSaverEnabled() override { return screenSaver; }
    void setScreenSaverEnabled(bool enabled) override { screenSaver = enabled; }
    void messageBox(const std::string& text, const std::string& title) override {
        messages.push_back(title + ": " + text);
    }

    bool openSucceeds = true;
    bool isOpen = false;
    WindowConfig opened;
    int pumps = 0;
    int closeAfterPumps = 0; // pumpEvents reports a closed window from this call on (0: never)
    std::vector<Surface> frames;
    uint32_t clock = 1000;
    std::vector<int> sleeps;
    std::array<uint8_t, 256> keys{};
    int padBits = 0;
    bool screenSaver = true;
    std::vector<std::string> messages;
};

// Installs a fresh fake backend and a fresh kit for one test; undoes both afterwards.
class KitGuard {
public:
    KitGuard() { resetKitContext(); }
    ~KitGuard() { resetKitContext(); }
    FakeBackend backend;
    Service<Backend>::Scope backendScope{backend};
};
