// Test helpers: a throw-away game folder with the built fonts and stamp and a settings file
// of the test's choosing, and the boot text's expected picture drawn from the glyph font.
#pragma once

#include "platform/render/surface.h"
#include "tests/support/unique_temp_folder.h"

#include <filesystem>
#include <map>
#include <string>

class ScratchGameFolder {
public:
    // Default settings: windowed, 32-bit, doubled display, screen saver left alone, sleep
    // pacing, screenshots on. overrides: slot → value.
    explicit ScratchGameFolder(const std::string& name, const std::map<int, int>& overrides = {});
    ~ScratchGameFolder(); // the folder goes with it
    ScratchGameFolder(const ScratchGameFolder&) = delete;
    ScratchGameFolder& operator=(const ScratchGameFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& relative) const { return (path_ / relative).string(); }
    void writeSettings(const std::map<int, int>& overrides) const;

private:
    UniqueTempFolder folder_;
    std::filesystem::path path_;
};

// The picture drawText(0, 0, sjis) makes on a black screen of the given size, from the built
// letter.bmp: white glyph pixels on black.
Surface expectedTextPicture(const std::string& sjis, int width, int height);

// Loads a PNG or BMP; an empty surface when it cannot be read.
Surface loadPicture(const std::string& path);

// The first differing pixel of a within b's area, as text; empty when they are the same.
// scale 2 compares a 2x-doubled a against b.
std::string firstDifference(const Surface& expected, const Surface& actual, int scale = 1);

// The boot text after each of the five steps (UTF-8), for a given encounter line and the
// free-memory figure the run showed.
std::string bootTextUpTo(int step, bool frequentEncounters, const std::string& freeMemory);

// The digits drawn from the start of the text line at y (read back against letter.bmp).
std::string readDigits(const Surface& frame, int y);
