// A finished save slot is an icon file an ordinary image loader opens: the slot's badge, its
// colour in the middle, transparent corners.
#include "content/icons/slot_icons.h"
#include "data/packed_files.h"
#include "tests/data/sample_inputs.h"
#include "tests/data/test_files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

struct Pixel {
    uint8_t r, g, b, a;
};

Pixel pixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const Pixel px{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return px;
}

TEST(SlotIcons, SavedSlotsOpenAsTheirIcons) {
    ScratchFolder folder;
    folder.write("system/package16.grp", makeSlotIconStore());
    const GameFolder game(folder.root());
    PackCodec codec(game);
    DataScrambler scrambler(game);
    SlotIconPack icons(game);
    ASSERT_TRUE(icons.loadIcons());
    SilentMessages quiet;
    PackedFiles files(codec, scrambler, icons, quiet, game);

    Pixel middles[2];
    for (int slot : {0, 8}) {
        SCOPED_TRACE(slot);
        folder.write("save/HaKr8w.drv", sample::saveRecord());
        const std::string name = "save\\data0" + std::to_string(slot) + ".dat.ico";
        ASSERT_EQ(files.saveSlot(name, slot), 0);

        SDL_Surface* s = IMG_Load(game.nativePath(name).c_str());
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_EQ(s->w, 32);
        EXPECT_EQ(s->h, 32);
        EXPECT_EQ(pixelAt(s, 0, 0).a, 0); // outside the badge
        EXPECT_EQ(pixelAt(s, 31, 31).a, 0);
        const Pixel digit = pixelAt(s, 7, 9); // top of the leading 0
        EXPECT_EQ(digit.a, 255);
        EXPECT_EQ(digit.r + digit.g + digit.b, 3 * 255);
        middles[slot / 8] = pixelAt(s, 16, 27); // badge below the digits
        EXPECT_EQ(middles[slot / 8].a, 255);
        SDL_FreeSurface(s);
    }
    // Each slot has its own colour.
    EXPECT_NE(std::tie(middles[0].r, middles[0].g, middles[0].b),
              std::tie(middles[1].r, middles[1].g, middles[1].b));
}

} // namespace
