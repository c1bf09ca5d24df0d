// Table files as the game reads them.
#include "party/game_table_files.h"

#include <string>

// Serves table loading by sending packed files through the scrambler, and plain files and image
// paths through the game folder.
GameTableFiles::GameTableFiles(const DataScrambler& scrambler, SlotIconPack* icons,
                               GameFolder folder, TileLoader tileLoader)
    : scrambler_(scrambler), icons_(icons), folder_(std::move(folder)), tileLoader_(tileLoader) {}

std::FILE* GameTableFiles::openPacked(const char* gamePath) {
    // Ownership of the stream passes to the caller, who must close it before finishPacked removes
    // the temporary text.
    return scrambler_.openText(gamePath).release();
}

std::FILE* GameTableFiles::openPlain(const char* gamePath, const char* mode) {
    return folder_.open(gamePath, mode);
}

void GameTableFiles::finishPacked() {
    folder_.remove(DataScrambler::kTextTemp);
}

void GameTableFiles::loadSlotIcons() {
    if (icons_ != nullptr) icons_->loadIcons();
}

bool GameTableFiles::loadTiles(const char* gamePath, int count, int perRow, int rows, int width,
                               int height, int* handles) {
    if (tileLoader_ == nullptr) return false;
    // With an empty root the path is used as given; otherwise the root is put in front.
    const std::string path = folder_.root().empty() ? std::string(gamePath)
                                                    : folder_.root() + "\\" + std::string(gamePath);
    return tileLoader_(path.c_str(), count, perRow, rows, width, height, handles);
}
