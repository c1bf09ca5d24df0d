// What a damaged save could put into the game state, mended field by field after a load: ids
// outside the item table, counts and numbers outside what the game can show or use, formation
// positions without a character, maps and jump points the game cannot enter. Every array index
// the game later takes from the state is then inside its array.
#pragma once

#include <string>
#include <vector>

class GameState;

// The longest play time a save may hold, in seconds (far beyond any play; the clock adds to
// it without overflow).
constexpr int kMaxSavedPlaySeconds = 0x3FFFFFFF;

// True when the map list names a file for this map number.
bool canEnterMap(const GameState& state, int mapId);

// Mends the state; returns one line for each kind of fault found (empty for a sound save).
std::vector<std::string> mendLoadedState(GameState& state);
