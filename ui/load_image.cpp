// The game's image loader: a thin wrapper of the kit's.
#include "ui/load_image.h"

#include "data/file_problems.h"
#include "data/game_folder.h"
#include "platform/kit.h"

// Loads pictures by game path through the kit, with -1 standing for failure; LoadImageOrReport
// adds a report for callers that need one.
int LoadImage(const char* file) {
    if (file == nullptr) return -1;
    return DxLoadImage(gameFolder().nativePath(file).c_str(), 0);
}

int LoadImageOrReport(const char* file, const char* consequence) {
    const int image = LoadImage(file);
    // A null name also yields -1 but is not reported, since there is no file to name.
    if (image == -1 && file != nullptr) reportPicture(file, consequence);
    return image;
}

void reportPicture(const char* file, const char* consequence) {
    reportFileProblem(file, missingOr(file, "could not be read as a picture of the size the game "
                                            "cuts from it") +
                                "; " + consequence);
}
