// Draws the battle's own pictures into the game folder.
//   nl_battle_art GAME_DIR
#include "battle_art.h"

#include <cstdio>
#include <filesystem>

// Paints the battle's four pictures one by one and saves them under the given folder, returning 1
// when a save fails and 2 when the arguments are wrong.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nl_battle_art GAME_DIR\n");
        return 2;
    }
    const std::filesystem::path game = argv[1];
    bool ok = art::drawPopupGlyphs().savePng(game / "system" / "battleletter.png");
    // Keep ok last: put first, && would skip every later picture after one failed save.
    ok = art::drawHeroSprites().savePng(game / "img" / "battlechar_new.png") && ok;
    ok = art::drawLightStrips().savePng(game / "img" / "blight.png") && ok;
    ok = art::drawHpGauge().savePng(game / "img" / "hpgauge.png") && ok;
    return ok ? 0 : 1;
}
