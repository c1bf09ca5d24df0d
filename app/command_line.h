// The game's one command-line switch: "-E" or "-e" as the first two characters selects
// frequent random encounters. Nothing else on the command line is looked at.
#pragma once

// 2 (frequent) for the switch, else 1 (normal).
inline int encounterRateFor(const char* commandLine) {
    if (commandLine == nullptr || commandLine[0] != '-') return 1;
    return (commandLine[1] == 'E' || commandLine[1] == 'e') ? 2 : 1;
}
