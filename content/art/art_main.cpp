// Draws the default game's table art into the game folder: the material icons
// (system\fruit.png), the ID cards of the camp menu (system\idcard.png), every enemy picture the
// picture definitions name (ene\...) and every effect sheet the effect list names (img\effect\...),
// each at the size its table gives.
//   nl_table_art GAME_DIR ENEMY_PICTURE_TABLE EFFECT_TABLE
#include "definitions.h"
#include "effect_art.h"
#include "enemy_art.h"
#include "fruit_icons.h"
#include "id_cards.h"

#include <cstdio>
#include <filesystem>
#include <set>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: nl_table_art GAME_DIR ENEMY_PICTURE_TABLE EFFECT_TABLE\n");
        return 2;
    }
    const std::filesystem::path game = argv[1];
    const auto pictures = art::readEnemyPictures(argv[2]);
    const auto effects = art::readEffectSheets(argv[3]);
    if (!pictures || !effects) return 1;

    bool ok = art::drawMaterialIcons().savePng(game / "system" / "fruit.png");
    ok = art::drawIdCards().savePng(game / "system" / "idcard.png") && ok;
    std::set<std::string> written; // two definitions sharing a file get the first one's layout
    for (const art::EnemyPicture& def : *pictures) {
        if (!written.insert(def.path).second) continue;
        ok = art::drawEnemyPicture(def).savePng(game / art::nativePath(def.path)) && ok;
    }
    written.clear();
    for (const art::EffectSheet& sheet : *effects) {
        if (!written.insert(sheet.file).second) continue;
        const auto path = game / "img" / "effect" / art::nativePath(sheet.file);
        ok = art::drawEffectSheet(sheet).savePng(path) && ok;
    }
    return ok ? 0 : 1;
}
