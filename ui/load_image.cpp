// The game's image loader: a thin wrapper of the kit's.
#include "ui/load_image.h"

#include "data/game_folder.h"
#include "platform/kit.h"

int LoadImage(const char* file) {
    if (file == nullptr) return -1;
    return DxLoadImage(gameFolder().nativePath(file).c_str(), 0);
}
