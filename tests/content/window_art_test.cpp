// The generated window pictures, hand and portraits: the sizes the game cuts and draws them
// at, a rim that runs on seamlessly from the corners into the edges, portraits whose second
// row mirrors the first, and no drawn pixel that 16-bit colour would turn into the
// transparent black, and every colour text takes reads on both window backgrounds.
#include "ui/text_colours.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Picture {
    int w = 0;
    int h = 0;
    std::vector<uint32_t> px; // 0xRRGGBB
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

Picture load(const std::string& relative) {
    Picture p;
    const fs::path path = fs::path(NL_GAME_DIR) / relative;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return p;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    p.w = s->w;
    p.h = s->h;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                            y * s->pitch);
        for (int x = 0; x < s->w; ++x) p.px.push_back(row[x] & 0xFFFFFFu);
    }
    SDL_FreeSurface(s);
    return p;
}

// Black after the 5-6-5 quantisation of 16-bit colour, though drawn.
bool vanishesIn16Bit(uint32_t c) {
    return c != 0 && (c >> 19) == 0 && ((c >> 10) & 0x3F) == 0 && ((c >> 3) & 0x1F) == 0;
}

TEST(WindowArt, EveryPictureHasTheSizeTheGameUses) {
    struct Case {
        const char* file;
        int minW, minH, maxW, maxH;
    };
    const Case cases[] = {
        {"system/wakuwaku7.bmp", 16, 16, 16, 16},   {"system/wakuyoko.bmp", 305, 5, 10000, 5},
        {"system/wakutate.bmp", 5, 225, 5, 10000},  {"system/wna.bmp", 312, 232, 10000, 10000},
        {"system/wac.bmp", 312, 232, 10000, 10000}, {"system/handicon.bmp", 8, 8, 24, 16},
        {"img/bustupall.png", 800, 544, 800, 544},
    };
    for (const Case& c : cases) {
        const Picture p = load(c.file);
        ASSERT_GT(p.w, 0) << c.file << " is missing";
        EXPECT_GE(p.w, c.minW) << c.file;
        EXPECT_GE(p.h, c.minH) << c.file;
        EXPECT_LE(p.w, c.maxW) << c.file;
        EXPECT_LE(p.h, c.maxH) << c.file;
        for (uint32_t colour : p.px) {
            ASSERT_FALSE(vanishesIn16Bit(colour)) << c.file << std::hex << " colour " << colour;
        }
    }
}

TEST(WindowArt, TheRimRunsOnFromTheCornersIntoTheEdges) {
    const Picture corners = load("system/wakuwaku7.bmp");
    const Picture top = load("system/wakuyoko.bmp");
    const Picture side = load("system/wakutate.bmp");
    ASSERT_EQ(corners.w, 16);
    ASSERT_GT(top.w, 0);
    ASSERT_GT(side.w, 0);
    for (int d = 0; d < 5; ++d) {
        // The top-left tile's last column meets the top edge's first; its last row the left
        // edge's first. The outer corner is see-through.
        EXPECT_EQ(corners.at(7, d), top.at(0, d)) << d;
        EXPECT_EQ(corners.at(d, 7), side.at(d, 0)) << d;
        // The bottom-right tile, mirrored, meets the bottom and right edges the same way.
        EXPECT_EQ(corners.at(8, 15 - d), top.at(0, d)) << d;
        EXPECT_EQ(corners.at(15 - d, 8), side.at(d, 0)) << d;
    }
    EXPECT_EQ(corners.at(0, 0), 0u);
    EXPECT_EQ(corners.at(15, 15), 0u);
}

// The contrast ratio of two colours by their relative luminance (as screen-reading guidelines
// measure it): 1 for the same colour, 21 for white on black.
double luminance(uint32_t rgb) {
    auto channel = [](uint32_t c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) +
           0.0722 * channel(rgb & 0xFF);
}
double contrast(uint32_t a, uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(WindowArt, EveryTextColourReadsOnBothWindows) {
    // Glyphs are white, so the drawn colour is the multiplier itself. Greyed-out entries are
    // meant to look dimmer than the rest and are held to the lower mark of large or inactive
    // text; everything else to the mark of ordinary text.
    const struct {
        const char* what;
        RgbMultiplier colour;
        double minimum;
    } texts[] = {
        {"plain text", kTextPlain, 4.5},           {"an affordable PP cost", kTextAffordable, 4.5},
        {"ESP counts", kEspCountDim, 4.5},         {"bright ESP counts", kEspCountBright, 4.5},
        {"greyed-out commands", kTextGreyed, 3.0}, {"items usable in the menu", kTextUsable, 4.5},
        {"level items", kTextLevelItem, 4.5},      {"figure labels", kTextLabel, 4.5},
    };
    for (const char* window : {"system/wna.bmp", "system/wac.bmp"}) {
        const Picture p = load(window);
        ASSERT_GT(p.w, 0) << window << " is missing";
        for (const auto& t : texts) {
            const uint32_t ink = static_cast<uint32_t>(t.colour.red) << 16 |
                                 static_cast<uint32_t>(t.colour.green) << 8 |
                                 static_cast<uint32_t>(t.colour.blue);
            double worst = 21.0;
            for (uint32_t background : p.px) worst = std::min(worst, contrast(ink, background));
            EXPECT_GE(worst, t.minimum) << t.what << " on " << window;
        }
    }
}

TEST(WindowArt, PortraitsFaceBothWaysAndFillTheirFaces) {
    const Picture sheet = load("img/bustupall.png");
    ASSERT_EQ(sheet.w, 800);
    for (int p = 0; p < 4; ++p) {
        int face = 0;
        for (int y = 0; y < 272; ++y) {
            for (int x = 0; x < 200; ++x) {
                const uint32_t left = sheet.at(200 * p + x, y);
                ASSERT_EQ(sheet.at(200 * p + 199 - x, 272 + y), left)
                    << p << " at " << x << ", " << y;
                if (x >= 60 && x < 140 && y >= 80 && y < 140 && left != 0) ++face;
            }
        }
        EXPECT_GT(face, 80 * 60 * 9 / 10)
            << "portrait " << p << " has no face where the window leaves it";
        EXPECT_EQ(sheet.at(200 * p, 0), 0u) << "portrait " << p << " has no transparent background";
    }
}

} // namespace
