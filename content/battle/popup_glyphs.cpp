// The popup glyphs: bold outlined digits (white for damage, green for healing) and the two
// short words shown instead of a number for a kill and a miss.
#include "battle_art.h"

#include <array>
#include <cstring>

namespace art {

namespace {

// 5 x 7 letter shapes, one string per row, '#' set.
using Shape = std::array<const char*, 7>;

Shape shapeOf(char c) {
    switch (c) {
    case '0':
        return {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."};
    case '1':
        return {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."};
    case '2':
        return {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"};
    case '3':
        return {"####.", "....#", "....#", ".###.", "....#", "....#", "####."};
    case '4':
        return {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."};
    case '5':
        return {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."};
    case '6':
        return {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."};
    case '7':
        return {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."};
    case '8':
        return {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."};
    case '9':
        return {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."};
    case 'K':
        return {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"};
    case 'O':
        return {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
    case 'M':
        return {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"};
    case 'I':
        return {"###..", ".#...", ".#...", ".#...", ".#...", ".#...", "###.."};
    case 'S':
        return {".####", "#....", "#....", ".###.", "....#", "....#", "####."};
    case '!':
        return {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."};
    default:
        return {".....", ".....", ".....", ".....", ".....", ".....", "....."};
    }
}

// A letter with each shape pixel as an sx x sy block, lit on top and darker below.
void letter(Image& img, int x, int y, char c, int sx, int sy, Rgb colour) {
    const Shape s = shapeOf(c);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col) {
            if (s[static_cast<size_t>(row)][col] != '#') continue;
            const Rgb tone = row < 2 ? shade(colour, 1.25) : row > 4 ? shade(colour, 0.8) : colour;
            for (int dy = 0; dy < sy; ++dy)
                for (int dx = 0; dx < sx; ++dx) img.set(x + col * sx + dx, y + row * sy + dy, tone);
        }
}

// A thick outline: every empty pixel within one step (8-neighbourhood) of a drawn one.
void thickOutline(Image& img, int ox, int oy, int w, int h) {
    Image copy = img;
    for (int y = oy; y < oy + h; ++y)
        for (int x = ox; x < ox + w; ++x) {
            if (copy.at(x, y) != 0) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near =
                        nx >= ox && ny >= oy && nx < ox + w && ny < oy + h && copy.at(nx, ny) != 0;
                }
            if (near) img.set(x, y, kOutline);
        }
}

} // namespace

Image drawPopupGlyphs() {
    Image img(160, 64);
    const Rgb damage = rgb(255, 246, 220), heal = rgb(110, 240, 120);
    for (int d = 0; d < 10; ++d) {
        letter(img, d * 16 + 3, 1, static_cast<char>('0' + d), 2, 2, damage);
        thickOutline(img, d * 16, 0, 16, 16);
        letter(img, d * 16 + 3, 17, static_cast<char>('0' + d), 2, 2, heal);
        thickOutline(img, d * 16, 16, 16, 16);
    }
    // Two-tile words across tiles 20-21 and 22-23 (row 2): a red "KO!" and a pale "MISS".
    const char* ko = "KO!";
    for (int i = 0; i < 3; ++i) letter(img, 3 + i * 10, 33, ko[i], 2, 2, rgb(255, 90, 70));
    thickOutline(img, 0, 32, 32, 16);
    const char* miss = "MISS";
    for (int i = 0; i < 4; ++i) letter(img, 32 + 2 + i * 7, 34, miss[i], 1, 2, rgb(190, 215, 255));
    thickOutline(img, 32, 32, 32, 16);
    return img;
}

} // namespace art
