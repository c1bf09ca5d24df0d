// Image decoding through SDL2_image, converted to the renderer's 0xAARRGGBB layout.
#include "platform/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>

bool decodeImageFile(const std::string& hostPath, Surface& out) {
    SDL_Surface* loaded = IMG_Load(hostPath.c_str());
    if (!loaded) return false;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return false;
    bool ok = argb->w > 0 && argb->h > 0;
    if (ok) {
        out = Surface(argb->w, argb->h);
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            std::memcpy(out.row(y), static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch,
                        static_cast<size_t>(argb->w) * 4);
        }
        SDL_UnlockSurface(argb);
    }
    SDL_FreeSurface(argb);
    return ok;
}
