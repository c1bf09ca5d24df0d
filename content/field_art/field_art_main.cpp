// Draws the field's art into the game folder: the three tilesets, the character sheet (before
// packing) and the fixed field images. With --tilesets it writes the Tiled tilesets instead.
//   nl_field_art GAME_DIR SHEET_OUT    (SHEET_OUT: the unpacked character sheet)
//   nl_field_art --tilesets MAPS_DIR   (writes town.tsj, island.tsj, forest.tsj)
//   nl_field_art --list x              (prints the tile kinds and graphics as Markdown tables)
#include "characters.h"
#include "field_images.h"
#include "tilesets.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// How Tiled finds the generated tileset image from content/maps/: the default build folder.
constexpr const char* kImageFromMaps = "../../build/game/img/";

bool writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) std::fprintf(stderr, "nl_field_art: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: nl_field_art GAME_DIR SHEET_OUT | --tilesets MAPS_DIR\n");
        return 2;
    }
    const field_art::Tileset sets[] = {field_art::townTiles(), field_art::islandTiles(),
                                       field_art::forestTiles()};
    if (std::string(argv[1]) == "--list") {
        for (const auto& set : sets) {
            std::printf("\n`%s` (img\\%s):\n\n| tile | what | walking |\n|---|---|---|\n",
                        set.setName().c_str(), set.imageName().c_str());
            for (const auto& t : set.tiles()) {
                std::string walk = t.blocked ? "blocked" : "";
                auto add = [&](const char* w) {
                    walk += (walk.empty() ? "" : ", ") + std::string(w);
                };
                if (t.solidObject) add("solid");
                if (t.hazardous) add("hazardous");
                if (t.kind == field_art::TileKind::Ladder) add("ladder");
                if (t.kind == field_art::TileKind::Slide) add("slide");
                if (t.kind == field_art::TileKind::Counter) add("counter");
                if (t.frames > 1)
                    add(("animated, " + std::to_string(t.frames) + " frames").c_str());
                std::printf("| %d | %s | %s |\n", t.id, t.name.c_str(), walk.c_str());
            }
        }
        std::printf("\n| graphic | who |\n|---|---|\n");
        for (const auto& g : field_art::graphicNames()) {
            std::printf("| %d | %s |\n", g.graphic, g.name.c_str());
        }
        return 0;
    }
    if (std::string(argv[1]) == "--tilesets") {
        const std::filesystem::path dir = argv[2];
        bool ok = true;
        for (const auto& set : sets) {
            ok = writeText(dir / (set.setName() + ".tsj"),
                           set.tiledJson(kImageFromMaps + set.imageName())) &&
                 ok;
        }
        return ok ? 0 : 1;
    }
    const std::filesystem::path game = argv[1];
    bool ok = true;
    for (const auto& set : sets) {
        art::Image img(512, 512);
        ok = set.paint(img) && img.savePng(game / "img" / set.imageName()) && ok;
    }
    ok = field_art::drawCharacterSheet().savePng(argv[2]) && ok;
    ok = field_art::drawFieldImages(game) && ok;
    return ok ? 0 : 1;
}
