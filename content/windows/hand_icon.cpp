// The menu hand: a white glove with a gold cuff, index finger pointing right.
#include "window_art.h"

#include <array>

namespace art {

// Turns a character map into pixels, one letter for each colour, and returns the finished 16 x 12
// image.
Image drawHandIcon() {
    static constexpr std::array<const char*, 12> kRows = {
        "................", //
        "...oooo.........", //
        "oooowwwooooooo..", //
        "occowwwwwwwwwwo.", //
        "occowwwwwwwwwwwo", //
        "occowwwwwsoooooo", //
        "occowwwwwwwwo...", //
        "occowwwwwsooo...", //
        "occowwwwwwwwo...", //
        "oooowwwwwsoo....", //
        "...owwwwwwo.....", //
        "....oooooo......", //
    };
    // The size must match the map, 12 strings of 16 characters, because the loops index it without
    // checking lengths. In row 5, x = 9 is 's' and gets the shade colour.
    Image img(16, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 16; ++x) {
            switch (kRows[static_cast<size_t>(y)][x]) {
            case 'o':
                img.set(x, y, kOutline);
                break;
            case 'w':
                img.set(x, y, 0xF8F6EE);
                break;
            case 's':
                img.set(x, y, 0xB4B4CC);
                break;
            case 'c':
                img.set(x, y, 0xD8B460);
                break;
            // A dot sets nothing, so the pixel keeps what a new Image holds.
            default:
                break;
            }
        }
    }
    return img;
}

} // namespace art
