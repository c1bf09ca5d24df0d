// nightlark-run: the game under the headless runner (virtual clock, scripted input, frames
// saved as PNG), for end-to-end tests and frame-cost measurements.
#include "app/program_frame.h"
#include "platform/headless/run_headless.h"

namespace {

// The mode the game ended in, for the runner's report.
int gFinalMode = -1;

int runGame(const char* commandLine) {
    return gameMainReportingMode(commandLine, gFinalMode);
}
int finalGameMode() {
    return gFinalMode;
}

} // namespace

int main(int argc, char** argv) {
    return runHeadless(argc, argv, runGame, finalGameMode);
}
