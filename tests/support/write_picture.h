// Test pictures: solid or patterned images written as PNG or BMP (by the file's ending).
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <filesystem>
#include <string>

// A picture whose pixels come from colourAt(x, y) as 0xRRGGBB (0 is the transparent black).
template <class F> void writePicture(const std::string& path, int w, int h, F colourAt) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = 0xFF000000u | colourAt(x, y);
    }
    if (path.ends_with(".bmp")) {
        SDL_SaveBMP(s, path.c_str());
    } else {
        IMG_SavePNG(s, path.c_str());
    }
    SDL_FreeSurface(s);
}

inline void writeSolid(const std::string& path, int w, int h, uint32_t rgb) {
    writePicture(path, w, h, [rgb](int, int) { return rgb; });
}
