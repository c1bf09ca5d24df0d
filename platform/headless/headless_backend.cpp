// Virtual time, scripted input and frame capture for headless runs.
#include "platform/headless/headless_backend.h"

#include "platform/headless/png_file.h"

#include <cstdio>
#include <cstring>

HeadlessBackend::HeadlessBackend(HeadlessOptions options)
    : options_(std::move(options)), input_(options_.script),
      shotWritten_(options_.shots.size(), false) {}

bool HeadlessBackend::open(const WindowConfig& config) {
    config_ = config;
    open_ = true;
    return true;
}

void HeadlessBackend::close() {
    open_ = false;
}

void HeadlessBackend::setTitle(const std::string& title) {
    config_.title = title;
}

bool HeadlessBackend::pumpEvents() {
    clock_ += 1;
    if (options_.clockListener) options_.clockListener(clock_);
    if (options_.frameLimit > 0 && presented_ >= options_.frameLimit) closed_ = true;
    // Events for frame N reach the game while it prepares frame N, i.e. after N - 1 frames.
    input_.applyUpTo(presented_ + 1);
    if (input_.closeRequested()) closed_ = true;
    return !closed_;
}

void HeadlessBackend::present(const Surface& frame) {
    // The window closes after the frames asked for, even where the game shows frames without
    // asking for its events (the boot text): frames after the limit are never shown.
    if (options_.frameLimit > 0 && presented_ >= options_.frameLimit) {
        closed_ = true;
        return;
    }
    ++presented_;
    if (options_.keepLastFrame) lastFrame_ = frame;
    for (size_t i = 0; i < options_.shots.size(); ++i) {
        const FrameShot& shot = options_.shots[i];
        if (shot.frame != presented_) continue;
        std::string error;
        if (savePng(frame, shot.file, error)) {
            shotWritten_[i] = true;
        } else {
            std::fprintf(stderr, "nightlark-run: cannot write frame %d to %s: %s\n", shot.frame,
                         shot.file.c_str(), error.c_str());
            closed_ = true;
        }
    }
    if (!options_.dumpFolder.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame_%06d.png", presented_);
        const std::string path = options_.dumpFolder + name;
        std::string error;
        if (!savePng(frame, path, error)) {
            std::fprintf(stderr, "nightlark-run: cannot write frame %d to %s: %s\n", presented_,
                         path.c_str(), error.c_str());
            dumpFailed_ = true;
            closed_ = true;
        }
    }
}

void HeadlessBackend::sleepMs(int milliseconds) {
    if (milliseconds <= 0) return;
    clock_ += static_cast<uint32_t>(milliseconds);
    if (options_.clockListener) options_.clockListener(clock_);
}

void HeadlessBackend::advance(int milliseconds) {
    sleepMs(milliseconds);
}

void HeadlessBackend::keyboardState(uint8_t keys[256]) {
    std::memcpy(keys, input_.keys(), 256);
}

int HeadlessBackend::controllerBits() {
    return input_.padBits();
}

void HeadlessBackend::messageBox(const std::string& text, const std::string& title) {
    // Nobody is there to click it away; the run goes on and the text goes to the log.
    ++messageBoxes_;
    std::fprintf(stderr, "nightlark-run: message box \"%s\": %s\n", title.c_str(), text.c_str());
}

std::vector<FrameShot> HeadlessBackend::missingShots() const {
    std::vector<FrameShot> missing;
    for (size_t i = 0; i < options_.shots.size(); ++i) {
        if (!shotWritten_[i]) missing.push_back(options_.shots[i]);
    }
    return missing;
}
