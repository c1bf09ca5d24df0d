// nightlark-run: the game under the headless runner (virtual clock, scripted input, frames
// saved as PNG), for end-to-end tests and frame-cost measurements. `--new-game` begins a new
// game at once, `--start` begins it at a chosen place, `--battle` starts a chosen battle
// (app/runner_start.h).
#include "app/program_frame.h"
#include "app/runner_start.h"
#include "platform/headless/run_headless.h"

#include <cstdio>
#include <string>
#include <vector>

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
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::optional<BattleOption> battle;
    std::string error;
    std::optional<StartPlace> place;
    std::vector<int> bag;
    if (!extractBattleOption(args, battle, error) || !extractStartOption(args, place, error) ||
        !extractBagOption(args, bag, error)) {
        std::fprintf(stderr, "%s: %s\n", argc > 0 ? argv[0] : "nightlark-run", error.c_str());
        return 2;
    }
    setStartUpNewGame(extractNewGameSwitch(args));
    setStartUpBattle(battle);
    setStartUpPlace(place);
    setStartUpBag(bag);
    std::vector<char*> rest;
    rest.push_back(argc > 0 ? argv[0] : const_cast<char*>("nightlark-run"));
    for (std::string& a : args) rest.push_back(a.data());
    rest.push_back(nullptr);
    return runHeadless(static_cast<int>(rest.size()) - 1, rest.data(), runGame, finalGameMode,
                       "nightlark");
}
