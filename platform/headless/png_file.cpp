// PNG writing and reading for captured frames, through SDL_image.
#include "platform/headless/png_file.h"

#include "platform/render/surface.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

bool savePng(const Surface& frame, const std::string& path, std::string& error) {
    if (frame.empty()) {
        error = "empty frame";
        return false;
    }
    SDL_Surface* rgb =
        SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 24, SDL_PIXELFORMAT_RGB24);
    if (!rgb) {
        error = SDL_GetError();
        return false;
    }
    // The frame's alpha byte is bookkeeping of the renderer, not part of the picture.
    for (int y = 0; y < frame.height; ++y) {
        const uint32_t* in = frame.row(y);
        uint8_t* out = static_cast<uint8_t*>(rgb->pixels) + static_cast<size_t>(y) * rgb->pitch;
        for (int x = 0; x < frame.width; ++x) {
            out[3 * x + 0] = static_cast<uint8_t>(redOf(in[x]));
            out[3 * x + 1] = static_cast<uint8_t>(greenOf(in[x]));
            out[3 * x + 2] = static_cast<uint8_t>(blueOf(in[x]));
        }
    }
    const bool ok = IMG_SavePNG(rgb, path.c_str()) == 0;
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(rgb);
    return ok;
}

bool loadPng(const std::string& path, Surface& frame, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        error = SDL_GetError();
        return false;
    }
    frame = Surface(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
        std::copy(in, in + argb->w, frame.row(y));
    }
    SDL_FreeSurface(argb);
    return true;
}
