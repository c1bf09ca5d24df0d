// Picture files for kit tests, written at run time into a private temporary folder.
#pragma once

#include "platform/render/bmp_writer.h"
#include "platform/render/surface.h"
#include "tests/support/unique_temp_folder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <string>
#include <unistd.h>

class TempFolder {
public:
    std::string file(const std::string& name) const { return (folder_ / name).string(); }

private:
    UniqueTempFolder folder_{"kit"};
};

// 24-bit BMP: the alpha of the surface is dropped.
inline bool writeBmpFile(const std::string& path, const Surface& s) {
    return writeBmp24(path, s, 0, 0, s.width, s.height);
}

// JPEG at high quality (lossy: colours come back close, not exact).
inline bool writeJpegFile(const std::string& path, const Surface& s) {
    SDL_Surface* sdl =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(s.pixels.data()), s.width,
                                           s.height, 32, s.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!sdl) return false;
    const bool ok = IMG_SaveJPG(sdl, path.c_str(), 95) == 0;
    SDL_FreeSurface(sdl);
    return ok;
}

// 32-bit PNG with the surface's alpha.
inline bool writePngFile(const std::string& path, const Surface& s) {
    SDL_Surface* sdl =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(s.pixels.data()), s.width,
                                           s.height, 32, s.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!sdl) return false;
    const bool ok = IMG_SavePNG(sdl, path.c_str()) == 0;
    SDL_FreeSurface(sdl);
    return ok;
}
