// Image decoding through SDL2_image, converted to the renderer's 0xAARRGGBB layout.
#include "platform/image_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// The PNG library reports damage by printing to stderr itself ("libpng error: ...") before the
// image library sees the failure. Its lines are caught while a file decodes and become the
// failure's reason; anything else printed meanwhile (another thread's message) goes on to
// stderr as it was.
class CaughtLibraryMessages {
public:
    CaughtLibraryMessages() {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = file_ ? ::dup(STDERR_FILENO) : -1;
        if (saved_ >= 0 && ::dup2(::fileno(file_), STDERR_FILENO) < 0) {
            ::close(saved_);
            saved_ = -1;
        }
    }
    ~CaughtLibraryMessages() { finish(); }

    // Puts stderr back; returns the library's last message (empty when none).
    std::string finish() {
        std::string library;
        if (saved_ < 0) {
            if (file_) std::fclose(file_);
            file_ = nullptr;
            return library;
        }
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
        std::rewind(file_);
        char line[512];
        while (std::fgets(line, sizeof line, file_)) {
            std::string text(line);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            if (text.rfind("libpng ", 0) == 0) {
                const size_t colon = text.find(": ");
                library = colon == std::string::npos ? text : text.substr(colon + 2);
            } else {
                std::fprintf(stderr, "%s\n", text.c_str());
            }
        }
        std::fclose(file_);
        file_ = nullptr;
        return library;
    }

private:
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

} // namespace

bool decodeImageFile(const std::string& hostPath, Surface& out) {
    CaughtLibraryMessages messages;
    SDL_Surface* loaded = IMG_Load(hostPath.c_str());
    const std::string library = messages.finish();
    if (!loaded) {
        if (!library.empty()) SDL_SetError("the picture is damaged (%s)", library.c_str());
        return false;
    }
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
