// The game's one command-line switch: "-E" or "-e" as the first two characters selects
// frequent random encounters. Nothing else on the command line is looked at.
#pragma once

#include "ui/frame.h"

// kFrequentEncounters for the switch, else kNormalEncounters.
inline int encounterRateFor(const char* commandLine) {
    if (commandLine == nullptr || commandLine[0] != '-') return kNormalEncounters;
    return (commandLine[1] == 'E' || commandLine[1] == 'e') ? kFrequentEncounters
                                                            : kNormalEncounters;
}
