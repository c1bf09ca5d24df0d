// Runs the game without a window: sets up the virtual machine around the program entry and
// reports what the run cost.
#include "platform/headless/run_headless.h"

#include "platform/executable_folder.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/runner_options.h"
#include "platform/kit.h"
#include "platform/kit_sound.h"
#include "platform/service.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

// Paths given to the runner mean what they meant where it was started, not in the game folder.
std::string absoluteFrom(const std::string& path) {
    if (path.empty()) return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.string();
}

// The sound side counts from the moment it started, so a recording begins with the run.
uint32_t gSoundClockStart = 0;

void advanceSound(uint32_t nowMs) {
    DxAdvanceSoundClock(nowMs - gSoundClockStart);
}

} // namespace

int runHeadless(int argc, char** argv, int (*entry)(const char* commandLine), int (*gameMode)()) {
    const char* program = argc > 0 ? argv[0] : "nightlark-run";
    RunnerOptions options;
    std::string error;
    if (!parseRunnerOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        printRunnerUsage(program);
        return 2;
    }
    if (options.help) {
        printRunnerUsage(program);
        return 0;
    }

    HeadlessOptions headless;
    if (!options.scriptFile.empty() &&
        !loadInputScript(options.scriptFile, headless.script, error)) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return 2;
    }
    for (FrameShot shot : options.shots) {
        shot.file = absoluteFrom(shot.file);
        headless.shots.push_back(shot);
    }
    headless.frameLimit = options.frameLimit;
    headless.freeMemory = options.freeMemory;
    headless.clockListener = advanceSound;
    headless.dumpFolder = absoluteFrom(options.dumpFolder);
    if (!headless.dumpFolder.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(headless.dumpFolder, ignored);
    }

    std::filesystem::path folder = options.gameFolder;
    if (folder.empty()) folder = executableFolder();
    if (!folder.empty() && !enterFolder(folder, "game folder") && !options.gameFolder.empty()) {
        return 2;
    }

    const std::string audioFile = absoluteFrom(options.audioFile);
    HeadlessBackend backend(std::move(headless));
    Service<Backend>::Scope backendScope(backend);
    DxSeedRandom(options.seed);
    // Sound is mixed offline on the virtual clock, so a run sounds the same every time.
    gSoundClockStart = backend.nowMs();
    DxStartSound(DxSoundOutput::Offline);
    if (!audioFile.empty() && DxRecordSound(audioFile.c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot write the sound to %s\n", program, audioFile.c_str());
    }

    const auto wallStart = std::chrono::steady_clock::now();
    const int result = entry(options.commandLine.c_str());
    const auto wallEnd = std::chrono::steady_clock::now();

    const double wallMs = std::chrono::duration<double, std::milli>(wallEnd - wallStart).count();
    const int frames = backend.framesPresented();
    const double usPerFrame = frames > 0 ? wallMs * 1000.0 / frames : 0.0;
    std::string mode = gameMode ? std::to_string(gameMode()) : std::string("-");
    std::printf("nightlark-run: frames=%d mode=%s virtual_ms=%u wall_ms=%.1f us_per_frame=%.1f "
                "result=%d\n",
                frames, mode.c_str(), backend.nowMs(), wallMs, usPerFrame, result);
    std::fflush(stdout);

    DxEndSound();
    backend.close();

    const std::vector<FrameShot> missing = backend.missingShots();
    for (const FrameShot& shot : missing) {
        std::fprintf(stderr, "%s: frame %d was not saved to %s (the run presented %d frames)\n",
                     program, shot.frame, shot.file.c_str(), frames);
    }
    if (result == 0 && !missing.empty()) return 3;
    return result;
}
