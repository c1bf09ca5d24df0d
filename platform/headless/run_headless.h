// The headless runner's main: options, working folder, backend, program entry and the report.
#pragma once

// Runs the game's program entry under the headless backend and prints the report. Returns the
// entry's result; 2 for bad runner options or files that cannot be read or made, 3 when the
// game ended well but a requested shot, a dumped frame or the sound was not written in full.
// gameMode may be null.
int runHeadless(int argc, char** argv, int (*entry)(const char* commandLine), int (*gameMode)());
