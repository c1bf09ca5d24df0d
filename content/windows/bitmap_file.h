// Writes art as the 24-bit Windows bitmaps the game's window pictures are kept in.
#pragma once

#include "image.h"

#include <filesystem>

namespace art {

// False (with a message) when the file cannot be written; creates the folder.
bool saveBmp(const Image& image, const std::filesystem::path& path);

} // namespace art
