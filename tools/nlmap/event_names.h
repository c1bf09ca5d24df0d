// Names for decompiled events: the map file keeps no names, but its script does, as the words
// after each section label ("*12 baker"), which is where a modder named the event's talk.
#pragma once

#include "field/map_file.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>

// Script label → the words after it (UTF-8, trimmed), from a script file as the game keeps it
// (flipped). Sections without words are left out.
std::map<int, std::string> sectionNames(std::span<const uint8_t> flippedScript);

// The name an event is shown by in Tiled: its section's words (page 0's label, else the first
// page with one), else "event N".
std::string eventName(const MapEvent& event, int number, const std::map<int, std::string>& names);
