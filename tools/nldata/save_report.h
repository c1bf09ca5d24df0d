// `nldata save N`: a save slot and its summary as a player's bug report needs them read, as
// JSON or as plain text. The slot is read in memory, the way the game loads it, and mended the
// same way; the game folder is not written.
#pragma once

#include "data/game_folder.h"
#include "party/game_state.h"

#include <nlohmann/json.hpp>
#include <string>

struct SaveReport {
    bool found = false; // the slot file exists
    nlohmann::ordered_json json;
};

// Loads slot 0..15 of the folder into `state` (its tables loaded) and describes it.
SaveReport reportSave(const GameFolder& folder, GameState& state, EventFlags& flags, int slot);
// The same description as readable lines.
std::string saveReportText(const nlohmann::ordered_json& report);
