// PNG writing and reading for captured frames, through SDL_image.
#include "platform/headless/png_file.h"

#include "platform/image_decoder.h"
#include "platform/render/surface.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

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
    // Written through our own stream so that a full disk is noticed: the library's own file
    // writer does not check the final flush.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        SDL_FreeSurface(rgb);
        return false;
    }
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_FALSE);
    bool ok = stream && IMG_SavePNG_RW(rgb, stream, 1) == 0;
    if (!ok) error = SDL_GetError();
    SDL_FreeSurface(rgb);
    if (std::fflush(file) != 0 || std::ferror(file)) {
        if (ok) error = std::strerror(errno);
        ok = false;
    }
    if (std::fclose(file) != 0 && ok) {
        error = std::strerror(errno);
        ok = false;
    }
    return ok;
}

bool loadPng(const std::string& path, Surface& frame, std::string& error) {
    // The same decoder the kit loads the game's pictures with.
    if (decodeImageFile(path, frame)) return true;
    error = SDL_GetError();
    return false;
}
