// Runs one of our executables from a test, the way a player or a script would.
#pragma once

#include <string>

struct CommandResult {
    int status = -1;    // exit status, -1 when it did not exit normally
    std::string output; // stdout and stderr together
};

CommandResult runCommand(const std::string& command);
