// The program frame: start-up with its boot text, the main loop with its dispatch on
// GameMode, the shared end of frame (per-frame services, screenshot key, doubled display,
// 35 ms pacing, input poll, quit check) and the shutdown order.
#pragma once

#include "app/settings.h"
#include "platform/screen_size.h"
#include "ui/frame.h"

#include <string>

class ProgramFrame : public EndOfFrame {
public:
    ProgramFrame() = default;
    ~ProgramFrame() override = default;
    ProgramFrame(const ProgramFrame&) = delete;
    ProgramFrame& operator=(const ProgramFrame&) = delete;

    // 0, or -1 when the kit cannot start (the power settings are then already restored).
    int startUp();
    // 0 to go on, 1 when the program must end (quitRequested is then set too).
    int endFrame() override;
    // Runs frames until Esc or the window's close button.
    void runMainLoop();
    void shutDown();

    // The settings as start-up applies them (slots 4, 5, 0, 1, 2, 3, 7, 10, 9, 11).
    void applySettingsBeforeInit(const GameSettings& settings);

    // The boot text so far, in Shift-JIS.
    const std::string& bootText() const { return bootText_; }
    int frameClock() const { return frameClock_; }
    void setFrameClock(int ms) { frameClock_ = ms; }
    bool doubleSize() const { return doubleSize_; }
    bool busyWaitPacing() const { return busyWaitPacing_; }
    bool screenshotsEnabled() const { return screenshotsEnabled_; }

private:
    void appendBoot(const char* utf8);
    void showBoot();
    void takeScreenshot();
    void pace();
    void quit();
    void restorePowerSettings();

    std::string bootText_;
    int frameClock_ = 0;
    int shotImage_ = -1;
    int stampImage_ = -1;
    bool busyWaitPacing_ = false;
    bool doubleSize_ = false;
    bool screenshotsEnabled_ = false;
    bool quitInFrame_ = false;
    // The screen saver as found at start-up, when the game switched it off for the run.
    bool powerSettingsChanged_ = false;
    bool savedScreenSaver_ = false;
};

// The game's program entry: the command line is the text after the program name.
int gameMain(const char* commandLine);
// The same, also telling the game mode the run ended in (the runner reports it).
int gameMainReportingMode(const char* commandLine, int& finalMode);
