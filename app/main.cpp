// nightlark: the game in a window.
#include "app/program_frame.h"
#include "platform/sdl/run_live.h"

int main(int argc, char** argv) {
    return runLive(argc, argv, gameMain);
}
