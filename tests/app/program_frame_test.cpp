// The end of frame on the headless clock: the sleep never negative nor over 35 ms, a slow
// frame followed at once by the next, the screen saver restored, Esc ending a modal loop.
#include "app/globals.h"
#include "app/program_frame.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "platform/kit.h"
#include "tests/app/scratch_game_folder.h"
#include "ui/frame.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace {

// A started program frame in its own game folder, on the headless clock.
class StartedProgram : public ::testing::Test {
protected:
    // The order matters: the backend is built from the parsed script and put in scope before the
    // game objects exist, and startUp runs last, with the scratch folder already current.
    // `settings` maps a settings slot to its value.
    void start(const std::map<int, int>& settings, const std::string& script = "") {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        game_ = std::make_unique<ScratchGameFolder>(std::string("frame_") + info->name(), settings);
        previousFolder_ = fs::current_path();
        fs::current_path(game_->path());
        HeadlessOptions options;
        std::string error;
        ASSERT_TRUE(parseInputScript(script, options.script, error)) << error;
        backend_ = std::make_unique<HeadlessBackend>(std::move(options));
        backendScope_.emplace(*backend_);
        objects_ = std::make_unique<GameObjects>();
        ASSERT_EQ(program().startUp(), 0);
    }
    // Undoes start in reverse, so shutDown still has its objects and backend. A test that calls
    // shutDown itself must reset objects_ afterwards, or it would run a second time here.
    void TearDown() override {
        if (objects_) program().shutDown();
        objects_.reset();
        backendScope_.reset();
        backend_.reset();
        if (!previousFolder_.empty()) fs::current_path(previousFolder_);
    }
    ProgramFrame& program() { return Service<ProgramFrame>::get(); }

    std::unique_ptr<ScratchGameFolder> game_;
    std::unique_ptr<HeadlessBackend> backend_;
    // Refers to *backend_, so it is declared after it and must be reset before it.
    std::optional<Service<Backend>::Scope> backendScope_;
    std::unique_ptr<GameObjects> objects_;
    fs::path previousFolder_;
};

TEST_F(StartedProgram, SleepVariantWaitsOutTheFrameAndNeverMore) {
    start({{10, 0}});
    struct Case {
        const char* what;
        int work;        // ms the frame's own work took
        int clockOffset; // frameClock relative to the frame's start
        int frameClockAfter;
    };
    // With 10 ms of work, 25 ms of sleep bring the clock to 35; after 50 ms nothing is left to
    // sleep. A frame clock 500 ms ahead would ask for 535 ms, but the sleep is held at 35.
    const Case cases[] = {
        {"a light frame is padded to 35 ms", 10, 0, 35},
        {"a 50 ms frame is followed at once", 50, 0, 50},
        {"exactly 35 ms: no sleep", 35, 0, 35},
        {"a frame clock ahead of time sleeps no more than 35 ms", 0, 500, 35},
    };
    for (const Case& c : cases) {
        const int frameStart = DxGetNowCount();
        program().setFrameClock(frameStart + c.clockOffset);
        backend_->advance(c.work);
        ASSERT_EQ(program().endFrame(), 0) << c.what;
        // endFrame sets the frame clock to the time at which its wait ended, so the difference is
        // work plus sleep.
        EXPECT_EQ(program().frameClock() - frameStart, c.frameClockAfter) << c.what;
    }
}

TEST_F(StartedProgram, BusyWaitVariantKeepsTheSamePace) {
    start({{10, 1}});
    const int frameStart = DxGetNowCount();
    program().setFrameClock(frameStart);
    ASSERT_EQ(program().endFrame(), 0);
    EXPECT_GE(program().frameClock() - frameStart, 35);
    // One millisecond of slack is allowed for the waiting loop, here and after the slow frame
    // below.
    EXPECT_LE(program().frameClock() - frameStart, 36);

    program().setFrameClock(DxGetNowCount());
    // The 50 ms already exceed the 35 ms of a frame, so endFrame should return with hardly any
    // wait.
    backend_->advance(50);
    const int slowEnd = DxGetNowCount();
    ASSERT_EQ(program().endFrame(), 0);
    EXPECT_LE(program().frameClock() - slowEnd, 1);
}

TEST_F(StartedProgram, ScreenSaverIsSwitchedOffForTheRunAndRestored) {
    start({{5, 0}});
    EXPECT_FALSE(backend_->screenSaverEnabled());
    program().shutDown();
    EXPECT_TRUE(backend_->screenSaverEnabled());
    objects_.reset();
}

TEST_F(StartedProgram, ScreenSaverLeftAloneWhenTheSettingSaysSo) {
    start({{5, 1}});
    // Switched off by hand after the start, so that a shutDown that wrongly turned the saver on
    // again would show.
    backend_->setScreenSaverEnabled(false);
    program().shutDown();
    EXPECT_FALSE(backend_->screenSaverEnabled());
    objects_.reset();
}

// The quit is seen by endFrame in the ninth frame and the loop leaves before DxScreenFlip, so the
// backend has presented eight frames.
TEST_F(StartedProgram, EscInsideAModalLoopEndsItThroughTheSharedEndOfFrame) {
    start({}, "9 key Esc\n");
    int frames = 0;
    // The pattern of every blocking screen: draw, end of frame, leave on quit, else present.
    while (true) {
        if (endFrame() == 1 || Service<ProgramState>::get().quitRequested) break;
        DxScreenFlip();
        ++frames;
        // Ends the test if the quit never arrives, as the loop has no other limit.
        ASSERT_LT(frames, 100);
    }
    EXPECT_TRUE(Service<ProgramState>::get().quitRequested);
    EXPECT_EQ(backend_->framesPresented(), 8);
}

} // namespace
