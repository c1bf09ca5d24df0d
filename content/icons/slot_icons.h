// The save slots' icons: sixteen 32 x 32, 16-colour badges, one per slot, each showing the slot
// number (01-16, as the file list counts) on its own colour. Laid out as the icon store the game
// reads (system\package16.grp): per slot 756 bytes, of which the first 750 complete the icon
// directory entry and hold the image, so a slot file opens as its icon in an image viewer.
#pragma once

#include <cstdint>
#include <vector>

std::vector<uint8_t> makeSlotIconStore();
