// Draws img/copyright.png, the 64 x 32 stamp that the End key puts into the bottom-right
// corner of every saved screenshot.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <cstdio>
#include <string>

namespace {

void fill(SDL_Surface* s, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(s, &rect, SDL_MapRGB(s->format, r, g, b));
}

// Half-width misaki text is 4 pixels a letter; centred on the stamp.
bool writeLine(SDL_Surface* stamp, TTF_Font* font, const char* text, int y, SDL_Color colour) {
    SDL_Surface* line = TTF_RenderUTF8_Solid(font, text, colour);
    if (line == nullptr) return false;
    SDL_Rect to{(stamp->w - line->w) / 2, y, line->w, line->h};
    SDL_BlitSurface(line, nullptr, stamp, &to);
    SDL_FreeSurface(line);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: copyright_stamp OUTPUT.png MISAKI_FONT_DIR\n");
        return 2;
    }
    if (TTF_Init() != 0) return 1;
    const std::string ttf = std::string(argv[2]) + "/misaki_gothic.ttf";
    TTF_Font* font = TTF_OpenFont(ttf.c_str(), 8);
    if (font == nullptr) {
        std::fprintf(stderr, "copyright_stamp: cannot open %s\n", ttf.c_str());
        return 1;
    }
    SDL_Surface* stamp = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    // Pure black corners stay transparent, so the stamp reads as a small rounded label.
    fill(stamp, 0, 0, 64, 32, 0, 0, 0);
    fill(stamp, 3, 6, 58, 22, 200, 210, 255);
    fill(stamp, 4, 7, 56, 20, 24, 28, 72);
    const bool ok = writeLine(stamp, font, "NIGHTLARK", 9, SDL_Color{255, 255, 255, 255}) &&
                    writeLine(stamp, font, "SCREEN SHOT", 18, SDL_Color{255, 214, 96, 255});
    const int saved = ok ? IMG_SavePNG(stamp, argv[1]) : -1;
    SDL_FreeSurface(stamp);
    TTF_CloseFont(font);
    TTF_Quit();
    if (saved != 0) std::fprintf(stderr, "copyright_stamp: cannot write %s\n", argv[1]);
    return saved == 0 ? 0 : 1;
}
