// The game's image loader: a thin wrapper of the kit's.
#include "ui/load_image.h"

#include "platform/kit.h"

int LoadImage(const char* file) {
    return DxLoadImage(file, 0);
}
