// Putting effect sheets together: one painter per sheet name, frames laid out row by row.
#include "effect_art.h"

#include "effect_designs.h"

#include <string>

namespace art {
namespace {

using Painter = void (*)(Light&, int, double);

// The lists are searched in this order and the first match wins, so a stem repeated in a later
// list is never reached.
Painter findPainter(const std::string& stem) {
    for (auto list : {weaponEffects(), espEffects(), itemEffects()}) {
        for (const EffectDesign& d : list) {
            if (stem == d.stem) return d.draw;
        }
    }
    return drawBurst;
}

} // namespace

Image drawEffectSheet(const EffectSheet& sheet) {
    const int columns = sheet.tileCount / sheet.rows;
    Image img(columns * sheet.tileWidth, sheet.rows * sheet.tileHeight);
    const Painter paint = findPainter(pictureStem(sheet.file));
    for (int frame = 0; frame < sheet.tileCount; ++frame) {
        Light light(sheet.tileWidth, sheet.tileHeight);
        // Of 8 tiles, frame 7 gets 7 / 7 = 1. A single tile gets 0, which avoids dividing by zero.
        const double t = sheet.tileCount > 1 ? frame / (sheet.tileCount - 1.0) : 0.0;
        paint(light, frame, t);
        // With 8 tiles in 2 rows there are 4 columns, so frame 5 lands in column 1, row 1.
        light.paste(img, (frame % columns) * sheet.tileWidth, (frame / columns) * sheet.tileHeight);
    }
    return img;
}

} // namespace art
