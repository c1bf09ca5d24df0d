// Writes the Tiled maps of the first places (town, townhouse, island, forest) into a folder.
// Run by hand when the layouts are remade from scratch; it is not part of the game's build:
//   nl_map_layout content/maps
#include "places.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nl_map_layout MAPS_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const struct {
        const char* file;
        layout::MapDraft (*make)();
    } maps[] = {{"town.tmj", layout::town},
                {"townhouse.tmj", layout::townHouse},
                {"island.tmj", layout::island},
                {"forest.tmj", layout::forest}};
    for (const auto& m : maps) {
        std::ofstream out(dir / m.file, std::ios::binary);
        out << m.make().toTmj();
        if (!out) {
            std::fprintf(stderr, "nl_map_layout: cannot write %s\n", (dir / m.file).c_str());
            return 1;
        }
    }
    return 0;
}
