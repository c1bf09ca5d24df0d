// The program frame: start-up, end of frame, main loop and shutdown.
#include "app/program_frame.h"

#include "app/command_line.h"
#include "app/frame_pacing.h"
#include "app/frame_services.h"
#include "app/globals.h"
#include "app/screen_shot.h"
#include "data/game_folder.h"
#include "party/game_ids.h"
#include "platform/kit.h"
#include "platform/scan_codes.h"
#include "platform/service.h"
#include "ui/frame.h"
#include "ui/game_options.h"
#include "ui/input.h"
#include "ui/load_image.h"
#include "ui/message_system.h"
#include "ui/play_clock.h"
#include "ui/sjis.h"

#include <cstdio>
#include <memory>

// Carries the program from opening the window to closing it. gameMainReportingMode() creates the
// game's objects, then runs startUp(), the first scene, runMainLoop() and shutDown() in that
// order, skipping the last three when startUp() fails. Settings pass through
// applySettingsBeforeInit() before DxInit() and leave behind the flags that endFrame() and pace()
// consult on later frames. Each turn of the loop draws one scene frame, lets endFrame() handle
// sound, capture, pacing and input, and flips only if no quit came up. Scenes and loop share
// ProgramState, through which mode changes and quit requests travel.
void ProgramFrame::applySettingsBeforeInit(const GameSettings& settings) {
    doubleSize_ = settings.flag(slot::kDoubleSize);
    const int width = doubleSize_ ? 2 * kScreenWidth : kScreenWidth;
    const int height = doubleSize_ ? 2 * kScreenHeight : kScreenHeight;
    // With the keep setting on, nothing is saved and powerSettingsChanged_ is not set here, so
    // restorePowerSettings() has nothing to put back.
    if (!settings.flag(slot::kKeepScreenSaver)) {
        // The screen saver must not blank the screen during play; put back what the
        // player had when the game ends.
        savedScreenSaver_ = DxGetScreenSaverActive();
        DxSetScreenSaverActive(false);
        powerSettingsChanged_ = true;
    }
    ChangeWindowMode(settings.flag(slot::kWindowed) ? 1 : 0);
    if (settings.flag(slot::kColour32)) {
        DxSetGraphMode(width, height, 32, 60);
    } else {
        // Screen and images both go to 16 bits here; the 32-bit branch leaves the image depth
        // alone.
        DxSetGraphMode(width, height, 16, 60);
        DxSetImageCreateDepth(16);
    }
    DxSetUseHardware(settings.flag(slot::kHardware3d) ? 1 : 0);
    if (!settings.flag(slot::kImagesInVram)) {
        // Twice, and overriding slot 2: that is how the game has always applied slot 3.
        DxSetUseHardware(0);
        DxSetUseHardware(0);
    }
    if (settings.flag(slot::kNoAppLog)) DxSetOutputLog(0);
    busyWaitPacing_ = settings.flag(slot::kBusyWaitPacing);
    screenshotsEnabled_ = !settings.flag(slot::kNoScreenshots);
    Service<GameOptions>::get().autoDash = settings.flag(slot::kAutoDash);
}

// Takes UTF-8, as the literals here are written, and stores Shift-JIS for the message system. The
// text only grows during start-up, because showBoot() redraws it whole.
void ProgramFrame::appendBoot(const char* utf8) {
    bootText_ += toSjis(utf8);
}

// The clear after the flip gives the next step an empty back buffer, so earlier lines stay visible
// only because bootText_ still holds them.
void ProgramFrame::showBoot() {
    Service<MessageSystem>::get().drawText(0, 0, bootText_.c_str());
    DxScreenFlip();
    DxClearDrawScreen();
}

// Clearing the flag makes a second call harmless. Both the failed DxInit() path and shutDown()
// come through here.
void ProgramFrame::restorePowerSettings() {
    if (!powerSettingsChanged_) return;
    DxSetScreenSaverActive(savedScreenSaver_);
    powerSettingsChanged_ = false;
}

int ProgramFrame::startUp() {
    DxSetDrawScreen(kDxBackBuffer);
    DxSetWindowTitle("NIGHTLARK");
    DxSetGraphMode(kScreenWidth, kScreenHeight, 32, 60);
    // Shown as the unsigned byte count it is (machines today have more than 2 GB free).
    const std::string freeMemory = std::to_string(DxGetFreePhysicalMemory());

    const GameSettings settings = readSettingsFile(kSettingsPath);
    if (!settings.fileFound) {
        std::fprintf(stderr, "nightlark: system/nlconfig.inf not found; every setting is off\n");
    } else if (settings.valuesRead < slot::kCount) {
        std::fprintf(stderr,
                     "nightlark: system/nlconfig.inf holds %d of 256 settings; the rest are off\n",
                     settings.valuesRead);
    }
    // Has to come before DxInit(), and replaces the 32-bit single-size mode set above with the
    // player's choice.
    applySettingsBeforeInit(settings);

    if (DxInit() == -1) {
        restorePowerSettings();
        return -1;
    }
    DxSetDrawScreen(kDxBackBuffer);
    DxSetMaskPassOnSet(1);
    DxSetTransparentColour(0, 0, 0);
    Service<GameOptions>::get().espCountColour =
        settings.flag(slot::kBrightEspCounts) ? kEspCountBright : kEspCountDim;
    const int font = settings.slots[slot::kFont];
    if (font < 0 || font > 9) {
        std::fprintf(stderr, "nightlark: font %d does not exist; using the default font\n", font);
    }
    // A failed font load is reported but does not stop start-up; the game carries on without text.
    if (Service<MessageSystem>::get().setFont(settings.fontIndex()) == -1) {
        std::fprintf(stderr,
                     "nightlark: system/letter.bmp is missing or damaged; no text can be shown\n");
    }
    DxClearDrawScreen();

    // From here each block shows its lines before starting the next load, so the screen has
    // something on it while that load runs.
    bootText_.clear();
    appendBoot(">NIGHTLARK.EXE\n\n");
    showBoot();
    frame_services::loadSoundEffects();
    frame_services::loadWindowFramesAndCursor();

    appendBoot("NIGHTLARK_[VERSION_1.3.0]\n");
    // Reads the rate that gameMainReportingMode() stored from the command line before calling
    // startUp().
    appendBoot(Service<ProgramState>::get().encounterRate == kFrequentEncounters
                   ? "エンカウント＿ひんぱん\n"
                   : "エンカウント＿ふつう\n");
    showBoot();
    frame_services::loadScreenTransition();

    appendBoot("@LUMEN_CRAFT_[2009/12/05]\n");
    appendBoot("おまけ_ついかばん\n");
    showBoot();
    frame_services::loadPortraits();

    // This figure was taken before the settings were read and anything was loaded, so it does not
    // reflect what the game itself uses.
    appendBoot(freeMemory.c_str());
    appendBoot("_BYTES_FREE\n");
    showBoot();
    frame_services::loadFieldToMasterTables();

    Service<ProgramState>::get().screenCopy = DxMakeImage(kScreenWidth, kScreenHeight, 0);
    // Created only when screenshots are on; endFrame() tests the same flag before takeScreenshot()
    // uses this image.
    if (screenshotsEnabled_) shotImage_ = DxMakeImage(kScreenWidth, kScreenHeight, 0);
    stampImage_ = LoadImage("img\\copyright.png");

    appendBoot("OK\n");
    showBoot();
    frame_services::loadMusicList();

    // Restarting the clock after the loads keeps their time out of the first frame's pacing.
    frameClock_ = DxGetNowCount();
    Service<ProgramState>::get().quitRequested = false;
    return 0;
}

// Sets two flags with different lifetimes: quitRequested stays set and ends the main loop, while
// quitInFrame_ is cleared at each endFrame() and tells it that pace() ran into a quit.
void ProgramFrame::quit() {
    Service<ProgramState>::get().quitRequested = true;
    quitInFrame_ = true;
}

void ProgramFrame::takeScreenshot() {
    // The unstamped picture must be copied first, since it is what gets drawn back over the stamp
    // once the file is saved.
    GetDrawScreenGraph(0, 0, kScreenWidth, kScreenHeight, shotImage_);
    DxDrawImage(256, 208, stampImage_, 1);
    char name[ScreenShot::kNameSize];
    Service<ScreenShot>::get().makeName("shot\\", name);
    // A missing shot folder simply means no file; the game goes on.
    DxSaveDrawScreen(0, 0, kScreenWidth, kScreenHeight, gameFolder().nativePath(name).c_str(),
                     kDxSaveBmp);
    // The stamp belongs to the file only, not to the picture on screen.
    DxDrawImage(0, 0, shotImage_, 0);
    frame_services::playSoundEffect(sound::kScreenshot);
}

// Waits out the rest of the 35 ms frame, either by spinning or by sleeping once. Both ways restart
// frameClock_ from the present time, so a late frame is not made up for by shorter ones.
void ProgramFrame::pace() {
    if (busyWaitPacing_) {
        if (Service<Input>::get().isKeyDown(scan::kEscape) || DxProcessMessage() == -1) {
            quit();
            return;
        }
        // Messages are pumped on each pass, so closing the window ends the wait at once.
        while (DxGetNowCount() - frameClock_ < kFrameMs) {
            if (DxProcessMessage() == -1) {
                quit();
                return;
            }
        }
        frameClock_ = DxGetNowCount();
    } else {
        // With frameClock_ at 1000 and the time now 1012, the sleep is 1000 + 35 - 1012 = 23 ms;
        // at 1040 the result would be -5, which becomes 0 and skips the sleep.
        const int wait = frameSleepMs(frameClock_, DxGetNowCount());
        if (wait > 0) DxSleep(wait);
        frameClock_ = DxGetNowCount();
        if (DxProcessMessage() == -1) quit();
    }
}

// Returns 1 when the game should stop, before the finished picture is flipped. Input is polled
// after the pacing wait, so the next scene frame works with fresh keys.
int ProgramFrame::endFrame() {
    quitInFrame_ = false;
    frame_services::musicFrame();
    // Tests of the frame alone run without the play clock; the game always has it.
    if (PlayClock* clock = Service<PlayClock>::tryGet()) clock->update();
    frame_services::transitionFrameStep();

    Input& input = Service<Input>::get();
    // Comes before the doubling because the capture covers only the single-size area; afterwards
    // that area would hold just the top left quarter of the picture, enlarged.
    if (screenshotsEnabled_ && input.isKeyPressed(scan::kEnd)) takeScreenshot();
    if (doubleSize_) DxDrawScreenDoubled();
    pace();
    if (quitInFrame_) return 1;
    input.poll();
    if (input.isKeyDown(scan::kEscape)) {
        quit();
        return 1;
    }
    return 0;
}

void ProgramFrame::runMainLoop() {
    Input& input = Service<Input>::get();
    const ProgramState& state = Service<ProgramState>::get();
    while (!input.isKeyPressed(scan::kEscape)) {
        DxClearDrawScreen();
        // The mode is read anew each turn, so a scene that changes it during its frame hands over
        // on the next turn.
        frame_services::runSceneFrame(state.gameMode);
        // The second test catches a quitRequested set outside endFrame(), whose return value
        // covers only quits it noticed itself.
        if (endFrame() == 1 || state.quitRequested) break;
        DxScreenFlip();
        if (state.quitRequested) break;
    }
}

// Field, sounds and music are released while the library is still running, so they must stay ahead
// of DxEnd(). The screen saver and the file cursor are dealt with after it.
void ProgramFrame::shutDown() {
    frame_services::fieldShutDown();
    frame_services::unloadSoundEffects();
    frame_services::stopMusic();
    DxEnd();
    restorePowerSettings();
    frame_services::writeFileCursor();
}

// The return value is 0 after a normal run and 1 when start-up failed; finalMode is filled in
// either way.
int gameMainReportingMode(const char* commandLine, int& finalMode) {
    // Every scene and service of the game, created in their fixed order now that the
    // working folder is the game folder.
    auto objects = std::make_unique<GameObjects>();
    ProgramState& state = Service<ProgramState>::get();

    // Defaults before the settings are read; startUp sets them again from the settings file.
    ChangeWindowMode(1);
    DxSetDrawScreen(kDxBackBuffer);
    DxSetUseHardware(0);
    // Must be set before startUp(), whose boot text shows the chosen rate.
    state.encounterRate = encounterRateFor(commandLine);

    ProgramFrame& program = Service<ProgramFrame>::get();
    int status = 0;
    if (program.startUp() == -1) {
        std::fprintf(stderr, "nightlark: the window could not be opened\n");
        status = 1;
    } else {
        Service<PlayClock>::get().start(0);
        frame_services::openFirstScene();
        program.runMainLoop();
        program.shutDown();
    }
    // Copied out while the objects still exist, because state refers into them and they are
    // destroyed on return.
    finalMode = static_cast<int>(state.gameMode);
    return status;
}

// For callers that need only the exit status; the final mode is dropped.
int gameMain(const char* commandLine) {
    int finalMode = static_cast<int>(GameMode::Title);
    return gameMainReportingMode(commandLine, finalMode);
}
