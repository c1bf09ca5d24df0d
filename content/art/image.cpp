// The art pixel buffer: colour helpers, block copies, outlines and PNG output through SDL_image.
#include "image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <cstdio>

namespace art {

// Works on packed colours and on a pixel buffer in which 0 means empty. shade scales the channels
// for f up to 1 and beyond that hands over to mix, so 1.3 goes 30% of the way to white and 2 or
// more gives white. Generators draw first, then call outlineBlock, which tells shapes from
// background by that 0, and savePng comes last.
Rgb shade(Rgb c, double f) {
    if (f <= 1.0) {
        return rgb(static_cast<int>(std::lround(red(c) * f)),
                   static_cast<int>(std::lround(green(c) * f)),
                   static_cast<int>(std::lround(blue(c) * f)));
    }
    return mix(c, 0xFFFFFF, std::fmin(1.0, f - 1.0));
}

// Each channel is mixed and rounded by itself: 100 towards 200 at t = 0.25 gives 125.
Rgb mix(Rgb a, Rgb b, double t) {
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return rgb(m(red(a), red(b)), m(green(a), green(b)), m(blue(a), blue(b)));
}

// Empty source pixels are copied too and erase what was there. Parts outside the source read as 0,
// and parts outside the target are dropped.
void Image::blit(const Image& src, int sx, int sy, int w, int h, int dx, int dy) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) set(dx + x, dy + y, src.at(sx + x, sy + y));
    }
}

bool Image::savePng(const std::filesystem::path& path) const {
    std::error_code ec;
    // With an error code this call does not throw; if the folder is still missing, the save below
    // fails and reports it.
    std::filesystem::create_directories(path.parent_path(), ec);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        std::fprintf(stderr, "nl_art: no surface for %s: %s\n", path.c_str(), SDL_GetError());
        return false;
    }
    for (int y = 0; y < h_; ++y) {
        // Rows are found through pitch, because SDL may pad a row beyond w_ * 4 bytes.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        // Every pixel is written opaque, so empty ones become plain black, the game's transparent
        // colour, rather than alpha 0.
        for (int x = 0; x < w_; ++x) row[x] = 0xFF000000u | at(x, y);
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "nl_art: cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

void outlineBlock(Image& img, int x0, int y0, int w, int h, Rgb colour) {
    // Edges are collected first and painted in a second pass. Painted at once, an outline pixel
    // would count as drawn for the next one and the outline would spread across the block.
    std::vector<char> edge(static_cast<size_t>(w) * h, 0);
    auto drawn = [&](int x, int y) {
        // Coordinates are local to the block, so a shape in the neighbouring tile never causes an
        // outline here.
        return x >= 0 && y >= 0 && x < w && y < h && img.at(x0 + x, y0 + y) != 0;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (drawn(x, y)) continue;
            if (drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) || drawn(x, y + 1)) {
                edge[static_cast<size_t>(y) * w + x] = 1;
            }
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (edge[static_cast<size_t>(y) * w + x]) img.set(x0 + x, y0 + y, colour);
        }
    }
}

} // namespace art
