// The game's way to its table files: packed tables unscrambled through the temporary text file,
// plain files and the slot icons from the game folder, material icons through a tile loader the
// game passes in (the kit's; tools pass none and so link no image or window libraries).
#pragma once

#include "data/data_scrambler.h"
#include "data/game_folder.h"
#include "data/slot_icon_pack.h"
#include "party/table_loader.h"

// Loads an image file cut into tiles, as DxLoadDivImage does; true when it worked.
using TileLoader = bool (*)(const char* path, int count, int perRow, int rows, int width,
                            int height, int* handles);

// The game's tile loader: the kit's image loading.
bool loadTilesWithKit(const char* path, int count, int perRow, int rows, int width, int height,
                      int* handles);

class GameTableFiles : public TableFileAccess {
public:
    // icons may be null (tools); without a tile loader no image is loaded (tools).
    GameTableFiles(const DataScrambler& scrambler, SlotIconPack* icons, GameFolder folder,
                   TileLoader tileLoader);

    std::FILE* openPacked(const char* gamePath) override;
    std::FILE* openPlain(const char* gamePath, const char* mode) override;
    void finishPacked() override;
    void loadSlotIcons() override;
    bool loadTiles(const char* gamePath, int count, int perRow, int rows, int width, int height,
                   int* handles) override;

private:
    const DataScrambler& scrambler_;
    SlotIconPack* icons_;
    GameFolder folder_;
    TileLoader tileLoader_;
};
