// Draws the window pictures and the hand cursor into the game folder's system folder.
//   nl_window_art GAME_DIR
#include "bitmap_file.h"
#include "window_art.h"

#include <cstdio>
#include <filesystem>

// Draws six pictures and saves each under GAME_DIR/system. Exits with 2 on a wrong argument count,
// 1 if any save failed, else 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nl_window_art GAME_DIR\n");
        return 2;
    }
    const std::filesystem::path system = std::filesystem::path(argv[1]) / "system";
    bool ok = art::saveBmp(art::drawFrameCorners(), system / "wakuwaku7.bmp");
    // The save stands left of && so that it still runs after an earlier failure; ok first would
    // skip it.
    ok = art::saveBmp(art::drawHorizontalEdge(), system / "wakuyoko.bmp") && ok;
    ok = art::saveBmp(art::drawVerticalEdge(), system / "wakutate.bmp") && ok;
    ok = art::saveBmp(art::drawWindowBackground(0), system / "wna.bmp") && ok;
    ok = art::saveBmp(art::drawWindowBackground(1), system / "wac.bmp") && ok;
    ok = art::saveBmp(art::drawHandIcon(), system / "handicon.bmp") && ok;
    return ok ? 0 : 1;
}
