// The settings file system\nlconfig.inf: one ignored word, then the 256 slot values that the
// settings dialog writes and the game reads once at start-up.
#pragma once

#include "data/settings_slots.h"

#include <array>
#include <cstdint>
#include <string_view>

struct GameSettings {
    std::array<int32_t, slot::kCount> slots{};
    // How many slot values the file held (256 for a complete file); the rest are 0.
    int valuesRead = 0;
    bool fileFound = false;

    bool flag(int s) const { return slots[static_cast<size_t>(s)] != 0; }
    // Glyph set 0..9; any other value of slot 8 means the default set.
    int fontIndex() const;
};

// Reads the settings text as the game always has: skip the first blank-delimited word, then
// scan up to 256 decimal integers across any mix of spaces, tabs and line ends. Scanning
// stops at the first thing that is not a number; the slots not reached stay 0.
GameSettings parseSettings(std::string_view text);

// The file by its game path; a missing file gives all slots 0 with fileFound false.
GameSettings readSettingsFile(const char* gamePath);
