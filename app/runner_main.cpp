// nightlark-run: the game under the headless runner (virtual clock, scripted input, frames
// saved as PNG), for end-to-end tests and frame-cost measurements.
#include "app/program_frame.h"
#include "platform/headless/run_headless.h"
#include "ui/frame.h"

namespace {

int currentGameMode() {
    return GameMode;
}

} // namespace

int main(int argc, char** argv) {
    return runHeadless(argc, argv, gameMain, currentGameMode);
}
