// Pictures for field tests, written into the scratch game folder: a tileset picture whose
// tiles are flat colours, a character sheet whose graphics cover known parts of their 16 x 32
// cell, ground tile 0, and the compressed sheet as the game stores it.
#pragma once

#include "data/pack_codec.h"
#include "platform/render/surface.h"
#include "tests/support/temp_game_dir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fstream>
#include <iterator>
#include <string>

namespace field_art {

// Flat colour of tile image k (never pure black, which is transparent).
constexpr uint32_t tileColour(int k) {
    return 0xFF000000u | (static_cast<uint32_t>((k * 37) % 200 + 40) << 16) |
           (static_cast<uint32_t>((k * 11) % 200 + 40) << 8) | 0x80u;
}
constexpr uint32_t kLeftRed = 0xFFFF0000u;    // graphic 1: the left half of its cell
constexpr uint32_t kRightGreen = 0xFF00FF00u; // graphic 2: the right half
constexpr uint32_t kFootBlue = 0xFF0000FFu;   // graphic 3: the lowest 8 rows
constexpr uint32_t kPersonGrey = 0xFFC8C8C8u; // any other graphic: the whole cell
constexpr uint32_t kGroundZero = 0xFF102030u;

template <class F> void writePng(const std::string& path, int w, int h, F colourAt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = colourAt(x, y);
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

inline uint32_t spritePixel(int graphic, int x, int y) {
    switch (graphic) {
    case 1:
        return x < 8 ? kLeftRed : 0xFF000000u;
    case 2:
        return x >= 8 ? kRightGreen : 0xFF000000u;
    case 3:
        return y >= 24 ? kFootBlue : 0xFF000000u;
    default:
        return kPersonGrey;
    }
}

// Writes img/tiles_fixture.png, system/system0.png and the compressed system/chargrp.png.
inline void writeFieldArt(const TempGameDir& dir) {
    namespace fs = std::filesystem;
    fs::create_directories(dir.root() / "img");
    fs::create_directories(dir.root() / "system");
    fs::create_directories(dir.root() / "map");
    writePng((dir.root() / "img/tiles_fixture.png").string(), 512, 512,
             [](int x, int y) { return tileColour((y / 16) * 32 + x / 16); });
    writePng((dir.root() / "system/system0.png").string(), 16, 16,
             [](int, int) { return kGroundZero; });
    const std::string sheet = (dir.root() / "sheet.png").string();
    writePng(sheet, 768, 512, [](int x, int y) {
        const int image = (y / 32) * 48 + x / 16;
        return spritePixel(image / 12, x % 16, y % 32);
    });
    std::ifstream in(sheet, std::ios::binary);
    const std::vector<uint8_t> raw((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
    std::vector<uint8_t> packed;
    PackCodec().compress(raw, packed);
    dir.write("system/chargrp.png", packed);
}

} // namespace field_art
