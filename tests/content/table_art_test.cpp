// The generated table art: every picture the built enemy picture definitions and effect list
// name exists with exactly the size the game will cut it into, the material icons are twenty
// drawn 16 x 16 icons, and the generator follows a modder's changed tables.
#include "tests/support/unique_temp_folder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A loaded picture as 0xRRGGBB pixels; pure black is the transparent colour.
struct Picture {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> px;
    bool loaded() const { return w > 0; }
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    // Drawn pixels in the block at (x, y).
    int ink(int x0, int y0, int bw, int bh) const {
        int n = 0;
        for (int y = y0; y < y0 + bh; ++y) {
            for (int x = x0; x < x0 + bw; ++x) n += at(x, y) != 0;
        }
        return n;
    }
};

Picture load(const fs::path& path) {
    Picture p;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return p;
    p.w = s->w, p.h = s->h;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            y * s->pitch);
        for (int x = 0; x < s->w; ++x) p.px.push_back(row[x] & 0xFFFFFF);
    }
    SDL_FreeSurface(s);
    return p;
}

// Records after the first "---": `fields` tokens each (the last one a comment).
std::vector<std::vector<std::string>> records(const fs::path& file, size_t fields) {
    std::ifstream in(file);
    std::vector<std::string> tokens;
    bool body = false;
    for (std::string t; in >> t;) {
        if (body) tokens.push_back(t);
        body = body || t == "---";
    }
    std::vector<std::vector<std::string>> out;
    for (size_t at = 0; at + fields <= tokens.size(); at += fields) {
        out.emplace_back(tokens.begin() + static_cast<long>(at),
                         tokens.begin() + static_cast<long>(at + fields));
    }
    return out;
}

fs::path gamePath(const fs::path& root, std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return root / path;
}

// Checks every enemy picture the definitions in `table` name, under `root`.
void checkEnemyPictures(const fs::path& root, const fs::path& table) {
    const auto defs = records(table, 6);
    ASSERT_FALSE(defs.empty()) << table;
    for (const auto& d : defs) {
        const int w = std::stoi(d[1]), h = std::stoi(d[2]), extra = std::stoi(d[3]);
        const Picture p = load(gamePath(root, d[4]));
        ASSERT_TRUE(p.loaded()) << d[4] << " is missing";
        EXPECT_EQ(p.w, w * (extra + 1)) << d[4];
        ASSERT_EQ(p.h, h) << d[4];
        if (p.w != w * (extra + 1)) continue;
        for (int tile = 1; tile <= extra; ++tile) {
            EXPECT_GT(p.ink(tile * w, 0, w, h), w * h / 8) << d[4] << " tile " << tile;
        }
        if (extra == 0) continue;
        // Tile 0 is the silhouette of the first picture: white wherever that one is drawn.
        int mismatches = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool drawn = p.at(w + x, y) != 0;
                mismatches += drawn ? p.at(x, y) != 0xFFFFFF : p.at(x, y) != 0;
            }
        }
        EXPECT_EQ(mismatches, 0) << d[4] << ": the silhouette does not match the picture";
    }
}

// Checks every effect sheet the list in `table` names, under `root`.
void checkEffectSheets(const fs::path& root, const fs::path& table) {
    const auto defs = records(table, 7);
    ASSERT_FALSE(defs.empty()) << table;
    for (const auto& d : defs) {
        const int count = std::stoi(d[1]), rows = std::stoi(d[2]);
        const int tw = std::stoi(d[3]), th = std::stoi(d[4]);
        const Picture p = load(root / "img" / "effect" / d[5]);
        ASSERT_TRUE(p.loaded()) << d[5] << " is missing";
        EXPECT_EQ(p.w, count / rows * tw) << d[5];
        EXPECT_EQ(p.h, rows * th) << d[5];
        if (p.w != count / rows * tw || p.h != rows * th) continue;
        // The first frames of every animation show something.
        EXPECT_GT(p.ink(0, 0, tw, th) + (count > 1 ? p.ink(tw % p.w, 0, tw, th) : 0), 0) << d[5];
    }
}

bool gameBuilt() {
    return fs::exists(fs::path(NL_GAME_DIR) / "ene" / "enemydef.txt");
}

TEST(TableArt, EveryEnemyPictureHasItsDefinedSize) {
    ASSERT_TRUE(gameBuilt()) << "the game content is not built: ene/enemydef.txt is missing";
    checkEnemyPictures(NL_GAME_DIR, fs::path(NL_GAME_DIR) / "ene" / "enemydef.txt");
}

TEST(TableArt, EveryEffectSheetHasItsListedSize) {
    ASSERT_TRUE(gameBuilt()) << "the game content is not built: ene/enemydef.txt is missing";
    checkEffectSheets(NL_GAME_DIR, fs::path(NL_GAME_DIR) / "system" / "effect.txt");
}

TEST(TableArt, MaterialIconsAreTwentyDrawnIcons) {
    const Picture p = load(fs::path(NL_GAME_DIR) / "system" / "fruit.png");
    ASSERT_TRUE(p.loaded()) << "system/fruit.png is missing: the content build did not make it";
    ASSERT_EQ(p.w, 320);
    ASSERT_EQ(p.h, 16);
    for (int m = 0; m < 20; ++m) {
        EXPECT_GT(p.ink(m * 16, 0, 16, 16), 40) << "icon " << m;
        // Icons stand free on the transparent colour: the corner stays empty.
        EXPECT_EQ(p.at(m * 16, 0), 0u) << "icon " << m;
    }
}

// A modder's tables: other sizes, more tiles, an unknown creature, a two-row effect sheet and
// an effect nobody drew before. The generator must follow them exactly.
TEST(TableArt, GeneratorFollowsChangedTables) {
    const UniqueTempFolder scratch("table_art");
    const fs::path dir = scratch.path();
    std::ofstream(dir / "pictures.txt") << "id w h extra file comment\n---\n"
                                           "1 30 50 2 ene\\cat.png cat\n"
                                           "2 64 33 1 ene\\newfoe.png new\n"
                                           "3 20 20 0 ene\\lonely.png lone\n";
    std::ofstream(dir / "effects.txt") << "header\n---\n"
                                          "0 8 2 40 30 slash.png s\n"
                                          "1 4 1 24 24 sparkles.png x\n";
    const std::string command = std::string("\"") + NL_TABLE_ART + "\" \"" + dir.string() +
                                "/game\" \"" + (dir / "pictures.txt").string() + "\" \"" +
                                (dir / "effects.txt").string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    checkEnemyPictures(dir / "game", dir / "pictures.txt");
    checkEffectSheets(dir / "game", dir / "effects.txt");
    const Picture lonely = load(dir / "game" / "ene" / "lonely.png");
    ASSERT_TRUE(lonely.loaded());
    EXPECT_GT(lonely.ink(0, 0, 20, 20), 0)
        << "a picture without extra tiles still shows its creature";
    fs::remove_all(dir);
}

TEST(TableArt, GeneratorRefusesBrokenTables) {
    const UniqueTempFolder scratch("table_art_broken");
    const fs::path dir = scratch.path();
    std::ofstream(dir / "pictures.txt") << "---\n1 48 forty 1 ene\\cat.png cat\n";
    std::ofstream(dir / "effects.txt") << "---\n0 8 3 48 48 slash.png s\n"; // 8 tiles in 3 rows
    const std::string command = std::string("\"") + NL_TABLE_ART + "\" \"" + dir.string() +
                                "/game\" \"" + (dir / "pictures.txt").string() + "\" \"" +
                                (dir / "effects.txt").string() + "\" 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_NE(status, 0);
    EXPECT_FALSE(fs::exists(dir / "game" / "ene" / "cat.png"));
}

} // namespace
