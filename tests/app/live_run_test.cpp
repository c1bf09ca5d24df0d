// The game as a player starts it: a real window under a virtual X server, left through the
// close path; and a clear failure when there is no display at all.
#include "tests/support/run_command.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

const std::string kLsan =
    "LSAN_OPTIONS=suppressions=" NL_SOURCE_DIR "/tests/e2e/lsan.supp:print_suppressions=0";

TEST(LiveGame, WithoutADisplayItSaysSoAndFails) {
    const CommandResult run = runCommand(
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ") + NIGHTLARK);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("the window could not be opened"), std::string::npos) << run.output;
}

TEST(LiveGame, HelpPrintsWhatItAcceptsWithoutAWindow) {
    // No display at all: the help must come before any window is tried.
    for (const char* ask : {" --help", " -h", " -E --help"}) {
        const CommandResult run =
            runCommand(std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ") +
                       NIGHTLARK + ask);
        EXPECT_EQ(run.status, 0) << ask << ": " << run.output;
        EXPECT_NE(run.output.find("usage: nightlark [-E]"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("could not be opened"), std::string::npos) << run.output;
    }
}

TEST(LiveGame, RunsInAWindowUntilClosed) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    // SIGTERM reaches the game as the window's close request: it leaves through shutDown.
    const CommandResult run =
        runCommand("xvfb-run -a -s '-screen 0 1024x768x24' env SDL_AUDIODRIVER=dummy " + kLsan +
                   " timeout --preserve-status -s TERM 2 " + NIGHTLARK);
    EXPECT_EQ(run.status, 0) << run.output;
}

} // namespace
