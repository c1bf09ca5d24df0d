// Reads the two tables that say which battle pictures exist and how big they are: the enemy
// picture definitions and the effect sheet list. Both skip every token up to and including the
// first "---" and then read fixed-length records ending in a one-token comment, exactly as the
// game reads them, so the drawn sizes always match what the game will cut.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace art {

struct EnemyPicture {
    int id = 0;
    int width = 0; // one tile
    int height = 0;
    int extraTiles = 0; // the picture holds extraTiles + 1 tiles side by side
    std::string path;   // game path, e.g. ene\cat.png
};

struct EffectSheet {
    int id = 0;
    int tileCount = 0;
    int rows = 1;
    int tileWidth = 0;
    int tileHeight = 0;
    std::string file; // under img\effect\.
};

// Nullopt (with a message naming the file and record) when the file cannot be read or a record
// is malformed: a wrong picture would be worse than a stopped build.
std::optional<std::vector<EnemyPicture>> readEnemyPictures(const std::filesystem::path& file);
std::optional<std::vector<EffectSheet>> readEffectSheets(const std::filesystem::path& file);

// A game path with backslashes as a relative path of this system.
std::filesystem::path nativePath(const std::string& gamePath);
// The file name without folder and extension, lower case: the key that picks the painter.
std::string pictureStem(const std::string& gamePath);

} // namespace art
