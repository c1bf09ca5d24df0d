// kit-demo-run: the kit demo under the headless runner.
#include "platform/headless/run_headless.h"
#include "tests/e2e/kit_demo/kit_demo.h"

int main(int argc, char** argv) {
    return runHeadless(argc, argv, kitDemoEntry, kitDemoMode);
}
