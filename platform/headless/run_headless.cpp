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

// Makes a folder the run will write into (and the folders above it); false with a message.
bool makeFolder(const char* program, const std::filesystem::path& folder) {
    if (folder.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "%s: cannot make the folder %s: %s\n", program,
                     folder.string().c_str(),
                     error ? error.message().c_str() : "a file of that name is in the way");
        return false;
    }
    return true;
}

// The game folder of a run given no --game, as the game finds its own: the folder that holds
// the game's program. Empty, with the places looked at in `looked`, when there is none.
std::filesystem::path findGameFolder(const char* gameProgram, std::string& looked) {
    const std::filesystem::path own = executableFolder();
    if (gameProgram == nullptr) return own;
    for (const std::filesystem::path& folder : {own, own / "game"}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / gameProgram, error)) return folder;
        looked += (looked.empty() ? "" : " or ") + folder.string();
    }
    return {};
}

} // namespace

int runHeadless(int argc, char** argv, int (*entry)(const char* commandLine), int (*gameMode)(),
                const char* gameProgram) {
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
    // Every file the runner writes is placed before it moves into the game folder, and its
    // folder is made now, so that a typing error shows before the run rather than after it.
    for (FrameShot shot : options.shots) {
        shot.file = absoluteFrom(shot.file);
        if (!makeFolder(program, std::filesystem::path(shot.file).parent_path())) return 2;
        headless.shots.push_back(shot);
    }
    headless.frameLimit = options.frameLimit > 0
                              ? options.frameLimit
                              : defaultFrameLimit(headless.script, headless.shots);
    headless.freeMemory = options.freeMemory;
    headless.clockListener = advanceSound;
    headless.dumpFolder = absoluteFrom(options.dumpFolder);
    if (!headless.dumpFolder.empty() && !makeFolder(program, headless.dumpFolder)) return 2;
    const std::string audioFile = absoluteFrom(options.audioFile);
    if (!audioFile.empty() &&
        !makeFolder(program, std::filesystem::path(audioFile).parent_path())) {
        return 2;
    }

    std::filesystem::path folder = options.gameFolder;
    if (folder.empty()) {
        std::string looked;
        folder = findGameFolder(gameProgram, looked);
        if (folder.empty() && gameProgram != nullptr) {
            std::fprintf(stderr, "%s: no game folder: %s is not in %s (name one with --game)\n",
                         program, gameProgram, looked.c_str());
            return 2;
        }
    }
    if (!folder.empty() && !enterFolder(folder, "game folder") &&
        (!options.gameFolder.empty() || gameProgram != nullptr)) {
        return 2;
    }

    HeadlessBackend backend(std::move(headless));
    Service<Backend>::Scope backendScope(backend);
    DxSeedRandom(options.seed);
    // Sound is mixed offline on the virtual clock, so a run sounds the same every time.
    gSoundClockStart = backend.nowMs();
    DxStartSound(DxSoundOutput::Offline);
    if (!audioFile.empty() && DxRecordSound(audioFile.c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot write the sound to %s\n", program, audioFile.c_str());
        DxEndSound();
        return 2;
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

    bool written = true;
    if (!audioFile.empty() && DxFinishRecording() != 0) {
        std::fprintf(stderr, "%s: cannot write the sound to %s: the recording is incomplete\n",
                     program, audioFile.c_str());
        written = false;
    }
    DxEndSound();
    backend.close();

    if (backend.dumpFailed()) written = false;
    const std::vector<FrameShot> missing = backend.missingShots();
    for (const FrameShot& shot : missing) {
        std::fprintf(stderr, "%s: frame %d was not saved to %s (the run presented %d frames)\n",
                     program, shot.frame, shot.file.c_str(), frames);
    }
    if (result == 0 && (!missing.empty() || !written)) return 3;
    return result;
}
