// Runs a shell command and collects what it printed.
#include "tests/support/run_command.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

// Stderr is folded into the same pipe, which is drained before pclose collects the exit status;
// status stays -1 if popen fails or a signal ended the shell.
CommandResult runCommand(const std::string& command) {
    CommandResult run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.output.append(buffer.data(), n);
    }
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}
