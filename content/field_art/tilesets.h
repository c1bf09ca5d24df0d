// The catalogues of the default game's tilesets (one function per place).
#pragma once

#include "tileset.h"

namespace field_art {

Tileset townTiles();
Tileset islandTiles();
Tileset forestTiles();

} // namespace field_art
