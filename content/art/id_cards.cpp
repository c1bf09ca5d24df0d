// Seven small access cards standing upright: a dark edge, a coloured band at the top with a
// hole for the clip, a pale face with a photo square and two lines of print.
#include "id_cards.h"

namespace art {

Image drawIdCards() {
    static constexpr Rgb kBands[kIdCardCount] = {
        rgb(220, 60, 60),  rgb(236, 140, 40), rgb(230, 210, 60), rgb(80, 190, 80),
        rgb(60, 200, 210), rgb(70, 110, 230), rgb(170, 80, 220)};
    const Rgb face = rgb(236, 236, 226);
    const Rgb print = rgb(120, 120, 130);
    Image sheet(kIdCardCount * kIdCardWidth, kIdCardHeight);
    for (int n = 0; n < kIdCardCount; ++n) {
        const int x0 = n * kIdCardWidth;
        for (int y = 0; y < kIdCardHeight; ++y) {
            for (int x = 0; x < kIdCardWidth; ++x) {
                const bool edge =
                    x == 0 || y == 0 || x == kIdCardWidth - 1 || y == kIdCardHeight - 1;
                Rgb c = edge ? kOutline : (y <= 2 ? kBands[n] : face);
                if (!edge && y == 1 && (x == 2 || x == 3)) c = shade(kBands[n], 0.45); // clip hole
                if (!edge && y == 4 && x == 1) c = shade(kBands[n], 0.8);              // photo
                if (!edge && y >= 4 && y <= 5 && x >= 2 && x <= 4 && (y == 4 || x < 4)) c = print;
                sheet.set(x0 + x, y, c);
            }
        }
    }
    return sheet;
}

} // namespace art
