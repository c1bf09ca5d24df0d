// The fixed pictures of the field: the void tile, the blank tileset, the two edge panels,
// sparkles, the break burst, the telepathy ring, the radar and the camera-mode indicator.
#pragma once

#include <filesystem>

namespace field_art {

// Writes every fixed field picture under the game folder; false when one could not be written.
bool drawFieldImages(const std::filesystem::path& game);

} // namespace field_art
