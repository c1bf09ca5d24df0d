// nightlark: the game in a window.
#include "app/command_line.h"
#include "app/program_frame.h"
#include "platform/sdl/run_live.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (asksForHelp(argc, argv)) {
        std::fputs(kGameUsage, stdout);
        return 0;
    }
    return runLive(argc, argv, gameMain);
}
