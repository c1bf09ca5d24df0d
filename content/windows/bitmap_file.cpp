// 24-bit bitmaps through SDL, readable by every image tool.
#include "bitmap_file.h"

#include <SDL.h>
#include <cstdio>

namespace art {

// Copies the image into a temporary 24-bit SDL surface, lets SDL write that out, and frees it on
// success and failure alike. An error from creating the folder is not reported here; it surfaces
// as a failed write.
bool saveBmp(const Image& image, const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 24, SDL_PIXELFORMAT_BGR24);
    if (!s) {
        std::fprintf(stderr, "nl_art: no surface for %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    for (int y = 0; y < image.height(); ++y) {
        // Step by pitch, not 3 * width: SDL may pad rows, so 5 pixels fill 15 bytes of a 16-byte
        // row.
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < image.width(); ++x) {
            const Rgb c = image.at(x, y);
            row[3 * x + 0] = static_cast<uint8_t>(blue(c));
            row[3 * x + 1] = static_cast<uint8_t>(green(c));
            row[3 * x + 2] = static_cast<uint8_t>(red(c));
        }
    }
    const bool ok = SDL_SaveBMP(s, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "nl_art: cannot write %s: %s\n", path.c_str(), SDL_GetError());
    SDL_FreeSurface(s);
    return ok;
}

} // namespace art
