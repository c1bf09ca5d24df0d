// Frames as PNG files: what the runner's --shot and --dump-frames write and tests read back.
#pragma once

#include <string>

struct Surface;

// Writes the frame as an opaque 24-bit PNG. False with a reason in error.
bool savePng(const Surface& frame, const std::string& path, std::string& error);
// Reads any image SDL_image understands into a Surface (alpha kept). False with a reason.
bool loadPng(const std::string& path, Surface& frame, std::string& error);
