// The generated glyph fonts: every tile that a code of the character table draws has ink,
// and the layout is the 26 x 8 grid of 8 x 8 tiles the text system splits.
#include "ui/glyph_codes.h"
#include "ui/sjis.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <string>

namespace {

bool tileHasInk(SDL_Surface* image, int tile) {
    const int ox = (tile % glyph::kTilesPerRow) * 8;
    const int oy = (tile / glyph::kTilesPerRow) * 8;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const auto* row = static_cast<const Uint8*>(image->pixels) + (oy + y) * image->pitch;
            const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[ox + x];
            if ((pixel & 0x00FFFFFF) != 0) return true;
        }
    }
    return false;
}

class GlyphFont : public ::testing::TestWithParam<const char*> {};

TEST_P(GlyphFont, EveryDrawnCodeHasAGlyph) {
    const std::string path = std::string(NL_GAME_DIR) + "/system/" + GetParam();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << path << ": " << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 208);
    EXPECT_EQ(image->h, 64);
    for (int code = glyph::kFirstDrawn; code <= 254; ++code) {
        const int tile = glyphTileForCode(code);
        const bool blank = code == glyph::kSpace;
        EXPECT_EQ(tileHasInk(image, tile), !blank) << GetParam() << " code " << code;
    }
    EXPECT_FALSE(tileHasInk(image, 181)) << "tile 181 is never used";
    SDL_FreeSurface(image);
}

INSTANTIATE_TEST_SUITE_P(Sets, GlyphFont,
                         ::testing::Values("letter.bmp", "font_01.png", "font_02.png",
                                           "font_03.png"));

TEST(GlyphFonts, TheFallbackIsReal) {
    // At least one of the player's own sets is absent, so choosing it falls back.
    const std::string path = std::string(NL_GAME_DIR) + "/system/font_05.png";
    EXPECT_EQ(SDL_RWFromFile(path.c_str(), "rb"), nullptr);
}

} // namespace
