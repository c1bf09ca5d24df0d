// The game's way to its table files: packed tables unscrambled through the temporary text file,
// plain files and the slot icons from the game folder, material icons through the kit.
#pragma once

#include "data/data_scrambler.h"
#include "data/game_folder.h"
#include "data/slot_icon_pack.h"
#include "party/table_loader.h"

class GameTableFiles : public TableFileAccess {
public:
    // icons may be null (tools); loadImages false skips the kit's image loading (tools).
    GameTableFiles(const DataScrambler& scrambler, SlotIconPack* icons, GameFolder folder,
                   bool loadImages);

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
    bool loadImages_;
};
