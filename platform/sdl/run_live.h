// Start-up of a live executable: working folder, SDL backend, command line, program entry.
#pragma once

// Makes the executable's folder the working folder, installs an SdlBackend and returns
// entry(command line), the command line being argv[1..] joined by spaces.
int runLive(int argc, char** argv, int (*entry)(const char* commandLine));
