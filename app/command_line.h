// The game's command line: "-E" or "-e" as the first two characters selects frequent random
// encounters, and --help (or -h) prints what the game accepts instead of starting it.
// Nothing else on the command line is looked at.
#pragma once

#include "ui/frame.h"

#include <string_view>

// kFrequentEncounters for the switch, else kNormalEncounters.
inline int encounterRateFor(const char* commandLine) {
    if (commandLine == nullptr || commandLine[0] != '-') return kNormalEncounters;
    return (commandLine[1] == 'E' || commandLine[1] == 'e') ? kFrequentEncounters
                                                            : kNormalEncounters;
}

inline bool asksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

inline constexpr const char* kGameUsage =
    "usage: nightlark [-E]\n"
    "  -E, -e     frequent random encounters\n"
    "  --help     this text\n"
    "Any other text on the command line is ignored. The game runs in the folder it lives in\n"
    "and reads its settings from system/nlconfig.inf there (edit them with NL_CONFIG).\n"
    "Keys: arrows move; X is ○ (confirm), C is × (cancel, run), A is □, Z is △ (camp menu),\n"
    "Q and W are Ｌ and Ｒ; Esc quits at once, End saves a screenshot to shot/,\n"
    "Alt+Enter switches full screen.\n";
