// The headless runner's main: options, working folder, backend, program entry and the report.
#pragma once

// Runs the game's program entry under the headless backend and prints the report. Returns the
// entry's result; 2 for bad runner options or files that cannot be read or made, 3 when the
// game ended well but a requested shot, a dumped frame or the sound was not written in full.
// gameMode may be null. Without --game the game folder is found from gameProgram, the name of
// the game's own program: the runner's folder when the program is there, else the folder
// game/ beside the runner (where the build puts the game); a run with neither ends with 2.
// With no gameProgram the runner's own folder is the game folder.
int runHeadless(int argc, char** argv, int (*entry)(const char* commandLine), int (*gameMode)(),
                const char* gameProgram = nullptr);
