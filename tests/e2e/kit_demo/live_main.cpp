// kit-demo: the kit demo in a real window.
#include "platform/sdl/run_live.h"
#include "tests/e2e/kit_demo/kit_demo.h"

int main(int argc, char** argv) {
    return runLive(argc, argv, kitDemoEntry);
}
