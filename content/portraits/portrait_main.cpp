// Draws img\bustupall.png: the four companions' busts facing left on the first row and the
// same busts facing right on the second.
//   nl_portrait_art GAME_DIR
#include "bust.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nl_portrait_art GAME_DIR\n");
        return 2;
    }
    using namespace art;
    const Image busts[] = {drawMinami(), drawShiba(), drawMisa(), drawAine()};
    Image sheet(4 * kBustWidth, 2 * kBustHeight);
    for (int p = 0; p < 4; ++p) {
        const Image& bust = busts[p];
        for (int y = 0; y < kBustHeight; ++y) {
            for (int x = 0; x < kBustWidth; ++x) {
                sheet.set(p * kBustWidth + x, y, bust.at(x, y));
                sheet.set(p * kBustWidth + (kBustWidth - 1 - x), kBustHeight + y, bust.at(x, y));
            }
        }
    }
    return sheet.savePng(std::filesystem::path(argv[1]) / "img" / "bustupall.png") ? 0 : 1;
}
