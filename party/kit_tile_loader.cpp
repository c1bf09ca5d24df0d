// The game's tile loader for its table files: the kit's image loading. Kept apart from the table
// files so that tools reading the tables link no image or window libraries.
#include "party/game_table_files.h"
#include "platform/kit.h"

bool loadTilesWithKit(const char* path, int count, int perRow, int rows, int width, int height,
                      int* handles) {
    return DxLoadDivImage(path, count, perRow, rows, width, height, handles) == 0;
}
