// The HP gauge and the light strips.
#include "battle_art.h"
#include "light.h"

#include <cmath>

namespace art {

// Walks the 40 tiles left to right, five to a row, and colours each pixel by its distance from the
// tile's edge: outline, rim, then bar or empty part. Both colour ranges meet at yellow when fill
// is 0.5, so the bar never jumps in hue.
Image drawHpGauge() {
    constexpr int kW = 48, kH = 8, kTiles = 40;
    Image img(kW * 5, kH * 8);
    for (int t = 0; t < kTiles; ++t) {
        const int ox = (t % 5) * kW, oy = (t / 5) * kH;
        const double fill = (kTiles - 1 - t) / static_cast<double>(kTiles - 1);
        // Green when healthy, through yellow to red when nearly empty.
        const Rgb bar = fill > 0.5 ? mix(rgb(240, 220, 40), rgb(60, 220, 90), (fill - 0.5) * 2)
                                   : mix(rgb(230, 40, 40), rgb(240, 220, 40), fill * 2);
        const int inner = 44;
        // The 44 inner columns are 48 less two border pixels at each side. Tile 20 has fill 19/39,
        // about 0.487, which rounds to 21 lit columns.
        const int filled = static_cast<int>(std::lround(fill * inner));
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                Rgb c;
                if (y == 0 || y == kH - 1 || x == 0 || x == kW - 1) {
                    c = kOutline;
                } else if (y == 1 || y == kH - 2 || x == 1 || x == kW - 2) {
                    c = rgb(200, 200, 215); // the silver rim
                } else if (x - 2 < filled) {
                    c = y == 2 ? shade(bar, 1.35) : y == kH - 3 ? shade(bar, 0.75) : bar;
                } else {
                    c = rgb(40, 36, 52); // the empty part
                }
                img.set(ox + x, oy + y, c);
            }
        }
    }
    return img;
}

Image drawLightStrips() {
    Image img(32, 32);
    const Colour colours[2] = {{1.0, 0.85, 0.5}, {0.5, 0.75, 1.0}};
    for (int t = 0; t < 2; ++t) {
        // A fresh Light for each strip keeps the warm glows out of the cool strip.
        Light l(32, 16);
        for (int i = 0; i < 4; ++i) l.glow(6 + i * 7, 8, 7, colours[t], 0.7);
        l.stroke(3, 8, 29, 8, 1.2, {1, 1, 1}, 0.8);
        l.paste(img, 0, t * 16);
    }
    return img;
}

} // namespace art
