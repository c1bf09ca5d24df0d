// The live executables' main: everything between the shell and the game's program entry.
#include "platform/sdl/run_live.h"

#include "platform/executable_folder.h"
#include "platform/kit_sound.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/service.h"

#include <cstdio>
#include <string>

int runLive(int argc, char** argv, int (*entry)(const char* commandLine)) {
    const std::filesystem::path folder = executableFolder();
    if (!folder.empty()) enterFolder(folder, "program folder");

    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }

    SdlBackend backend;
    Service<Backend>::Scope backendScope(backend);
    // Without a sound device the game still runs, silently.
    if (DxStartSound(DxSoundOutput::Live) != 0) {
        std::fprintf(stderr, "nightlark: no sound output available; playing without sound\n");
    }
    const int result = entry(commandLine.c_str());
    DxEndSound();
    backend.close();
    return result;
}
