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

// The usage text, to stderr.
void printRunnerUsage(const char* program);
