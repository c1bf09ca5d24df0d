// The headless runner's options:
//
//   RUNNER --game DIR --script FILE --shot FRAME:FILE.png --frames N --seed N
//          --dump-frames DIR --audio FILE.wav --free-memory BYTES [--] game arguments...
#pragma once

#include "platform/headless/headless_backend.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RunnerOptions {
    std::string gameFolder; // empty: the executable's folder
    std::string scriptFile;
    std::vector<FrameShot> shots;
    int frameLimit = 0;
    uint32_t seed = 1;
    std::string dumpFolder;
    std::string audioFile; // when set, the sound of the run is written there as a wave file
    std::optional<uint32_t> freeMemory; // when set, the free memory the game is told about
    std::string commandLine;            // the game's own arguments joined by spaces
    bool help = false;
};

// False with a reason in error for options the runner does not understand.
bool parseRunnerOptions(int argc, const char* const* argv, RunnerOptions& options,
                        std::string& error);

// How many frames a run goes on after the last thing its script or shots ask for, when
// neither --frames nor a close line says when to stop: about two seconds of game time, so the
// last input is seen to take effect.
inline constexpr int kRunEndGraceFrames = 60;

// The frame limit of a run given no --frames: the last script event or shot plus the grace,
// or 0 (no limit) when the script closes the window itself.
int defaultFrameLimit(const InputScript& script, const std::vector<FrameShot>& shots);

// The usage text, to stderr.
void printRunnerUsage(const char* program);
