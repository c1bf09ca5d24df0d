// Generates the glyph fonts of the game (system/letter.bmp and system/font_0N.png) from the
// misaki 8 x 8 bitmap fonts: 26 x 8 tiles of 8 x 8, white on black (black is transparent).
// Each tile's character is found through the game's own encoder, so the images always agree
// with the character table the text is encoded with.
#include "ui/glyph_codes.h"
#include "ui/sjis.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <array>
#include <cstdio>
#include <string>

namespace {

using Tile = std::array<std::array<bool, 8>, 8>;
using TileSet = std::array<Tile, glyph::kTileCount>;

// Characters whose code picks the tile, and the character drawn there when it differs
// (the 8-pixel-wide full-width form of an ASCII sign, for example).
struct Entry {
    const char* key;
    const char* drawn;
};

constexpr Entry kEntries[] = {
    {"0", "０"},  {"1", "１"},  {"2", "２"},  {"3", "３"},  {"4", "４"},  {"5", "５"},
    {"6", "６"},  {"7", "７"},  {"8", "８"},  {"9", "９"},  {"、", "、"}, {"。", "。"},
    {"!", "！"},  {"?", "？"},  {"著", "著"}, {"終", "終"}, {"「", "「"}, {":", "："},
    {";", "；"},  {",", "，"},  {".", "．"},  {"<", "＜"},  {">", "＞"},  {"/", "／"},
    {"+", "＋"},  {"-", "－"},  {"\"", "”"},  {"*", "＊"},  {"=", "＝"},  {"#", "＃"},
    {"&", "＆"},  {"Ⅲ", "Ⅲ"},   {"[", "［"},  {"]", "］"},  {"～", "～"}, {"・", "・"},
    {"○", "○"},   {"×", "×"},   {"□", "□"},   {"△", "△"},   {"…", "…"},   {"剣", "剣"},
    {"盾", "盾"}, {"靴", "靴"}, {"魔", "魔"}, {"体", "体"}, {"賽", "賽"}, {"ー", "ー"},
};

constexpr const char* kLetters = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ";
constexpr const char* kKana = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ"
                              "まみむめもやゆよらりるれろわをんっゃゅょぁぃぅぇぉ"
                              "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"
                              "マミムメモヤユヨラリルレロワヲンッャュョァィゥェォ";

// Tiles that no character of the table produces; scripts can still put their codes into a
// text directly, so they get glyphs that a story might want.
struct Extra {
    int code;
    const char* drawn;
};
constexpr Extra kExtras[] = {
    {177, "」"}, {203, "♪"}, {225, "★"}, {226, "♥"}, {227, "◆"}, {244, "↑"}, {245, "↓"}, {246, "←"},
    {247, "→"},  {248, "☆"}, {249, "♡"}, {250, "◇"}, {251, "■"}, {252, "▲"}, {253, "▼"}, {254, "◎"},
};

// The raised marks are drawn in the line's upper 8 pixels, so they sit low in their tile:
// the voicing marks (drawn 2 pixels right) over the kana's top right corner, 242 and 243
// (emphasis dot and ring) centred over their cell.
constexpr const char* kVoicedMark[8] = {"........", "........", "........", "........",
                                        "........", "...#.#..", "....#.#.", "........"};
constexpr const char* kSemiVoicedMark[8] = {"........", "........", "........", "........",
                                            "....#...", "...#.#..", "....#...", "........"};
constexpr const char* kEmphasisDot[8] = {"........", "........", "........", "........",
                                         "........", "...##...", "...##...", "........"};
constexpr const char* kEmphasisRing[8] = {"........", "........", "........", "........",
                                          "...##...", "..#..#..", "...##...", "........"};

// The message window's next-page arrow blinks between codes 173 and 174 (the tiles of 離 and
// 押 in the character table, which the game's texts never use): a small downward triangle that
// bobs by two pixels, so the two tiles read as one arrow moving rather than two characters.
constexpr const char* kArrowHigh[8] = {"........", "#######.", ".#####..", "..###...",
                                       "...#....", "........", "........", "........"};
constexpr const char* kArrowLow[8] = {"........", "........", "........", "#######.",
                                      ".#####..", "..###...", "...#....", "........"};
constexpr int kArrowHighCode = 173;
constexpr int kArrowLowCode = 174;

Tile fromPicture(const char* const rows[8]) {
    Tile t{};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) t[y][x] = rows[y][x] == '#';
    }
    return t;
}

bool renderGlyph(TTF_Font* font, const char* utf8, Tile& tile) {
    tile = Tile{};
    SDL_Surface* s = TTF_RenderUTF8_Solid(font, utf8, SDL_Color{255, 255, 255, 255});
    if (s == nullptr) return false;
    SDL_LockSurface(s);
    const auto* pixels = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < 8 && y < s->h; ++y) {
        for (int x = 0; x < 8 && x < s->w; ++x) tile[y][x] = pixels[y * s->pitch + x] != 0;
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

// The glyph code a character encodes to (the last one, after any voicing mark).
int codeOf(const char* utf8) {
    const std::string codes = encodeGlyphCodes(toSjis(utf8));
    return codes.empty() ? -1 : static_cast<unsigned char>(codes.back());
}

int setTile(TileSet& tiles, TTF_Font* font, int code, const char* drawn) {
    const int tile = glyphTileForCode(code);
    if (tile < 0 || tile >= glyph::kTileCount) return 1;
    if (!renderGlyph(font, drawn, tiles[static_cast<size_t>(tile)])) {
        std::fprintf(stderr, "glyph_tiles: cannot draw %s\n", drawn);
        return 1;
    }
    return 0;
}

// Each UTF-8 character of a run as its own string.
template <class F> void eachCharacter(const char* run, F f) {
    for (const char* p = run; *p != 0;) {
        const auto lead = static_cast<unsigned char>(*p);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        f(std::string(p, static_cast<size_t>(length)));
        p += length;
    }
}

int buildTiles(TTF_Font* font, TileSet& tiles) {
    tiles = TileSet{};
    int errors = 0;
    for (const Entry& e : kEntries) errors += setTile(tiles, font, codeOf(e.key), e.drawn);
    eachCharacter(kLetters, [&](const std::string& c) {
        errors += setTile(tiles, font, codeOf(c.c_str()), c.c_str());
    });
    eachCharacter(kKana, [&](const std::string& c) {
        errors += setTile(tiles, font, codeOf(c.c_str()), c.c_str());
    });
    for (const Extra& e : kExtras) errors += setTile(tiles, font, e.code, e.drawn);
    tiles[static_cast<size_t>(glyphTileForCode(glyph::kVoicedMark))] = fromPicture(kVoicedMark);
    tiles[static_cast<size_t>(glyphTileForCode(glyph::kSemiVoicedMark))] =
        fromPicture(kSemiVoicedMark);
    tiles[static_cast<size_t>(glyphTileForCode(glyph::kRaisedMarkA))] = fromPicture(kEmphasisDot);
    tiles[static_cast<size_t>(glyphTileForCode(glyph::kRaisedMarkB))] = fromPicture(kEmphasisRing);
    tiles[static_cast<size_t>(glyphTileForCode(kArrowHighCode))] = fromPicture(kArrowHigh);
    tiles[static_cast<size_t>(glyphTileForCode(kArrowLowCode))] = fromPicture(kArrowLow);
    tiles[static_cast<size_t>(glyphTileForCode(glyph::kSpace))] = Tile{};
    return errors;
}

enum class Style { Plain, Shadowed };

SDL_Surface* paint(const TileSet& tiles, Style style) {
    const int width = glyph::kTilesPerRow * 8;
    const int height = glyph::kTileRows * 8;
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (image == nullptr) return nullptr;
    SDL_FillRect(image, nullptr, SDL_MapRGB(image->format, 0, 0, 0));
    const Uint32 ink = SDL_MapRGB(image->format, 255, 255, 255);
    // A deep blue shadow (never pure black, which would be transparent).
    const Uint32 shade = SDL_MapRGB(image->format, 40, 48, 120);
    auto put = [&](int x, int y, Uint32 colour) {
        SDL_Rect r{x, y, 1, 1};
        SDL_FillRect(image, &r, colour);
    };
    for (int t = 0; t < glyph::kTileCount; ++t) {
        const int ox = (t % glyph::kTilesPerRow) * 8;
        const int oy = (t / glyph::kTilesPerRow) * 8;
        const Tile& tile = tiles[static_cast<size_t>(t)];
        if (style == Style::Shadowed) {
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    if (tile[y][x] && x + 1 < 8 && y + 1 < 8) put(ox + x + 1, oy + y + 1, shade);
                }
            }
        }
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                if (tile[y][x]) put(ox + x, oy + y, ink);
            }
        }
    }
    return image;
}

struct FontJob {
    const char* ttf;
    const char* output;
    Style style;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: glyph_tiles OUTPUT_SYSTEM_DIR MISAKI_FONT_DIR\n");
        return 2;
    }
    const std::string outDir = argv[1];
    const std::string fontDir = argv[2];
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "glyph_tiles: %s\n", TTF_GetError());
        return 1;
    }
    // Four sets: the default gothic, the second gothic, mincho, and gothic with a shadow.
    // font_04..09 are left to players' own sets.
    const FontJob jobs[] = {
        {"misaki_gothic.ttf", "letter.bmp", Style::Plain},
        {"misaki_gothic_2nd.ttf", "font_01.png", Style::Plain},
        {"misaki_mincho.ttf", "font_02.png", Style::Plain},
        {"misaki_gothic.ttf", "font_03.png", Style::Shadowed},
    };
    int status = 0;
    for (const FontJob& job : jobs) {
        const std::string ttf = fontDir + "/" + job.ttf;
        TTF_Font* font = TTF_OpenFont(ttf.c_str(), 8);
        if (font == nullptr) {
            std::fprintf(stderr, "glyph_tiles: cannot open %s: %s\n", ttf.c_str(), TTF_GetError());
            status = 1;
            continue;
        }
        TileSet tiles;
        if (buildTiles(font, tiles) != 0) status = 1;
        TTF_CloseFont(font);
        SDL_Surface* image = paint(tiles, job.style);
        const std::string out = outDir + "/" + job.output;
        const bool bmp = out.size() > 4 && out.compare(out.size() - 4, 4, ".bmp") == 0;
        const int saved = image == nullptr ? -1
                          : bmp            ? SDL_SaveBMP(image, out.c_str())
                                           : IMG_SavePNG(image, out.c_str());
        if (saved != 0) {
            std::fprintf(stderr, "glyph_tiles: cannot write %s\n", out.c_str());
            status = 1;
        }
        SDL_FreeSurface(image);
    }
    TTF_Quit();
    return status;
}
