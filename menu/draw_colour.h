// The colour the next text is drawn in (a draw-brightness multiplier of the white glyphs).
#pragma once

#include "platform/kit.h"
#include "ui/text_colours.h"

inline void drawIn(RgbMultiplier c) {
    DxSetDrawBrightness(c.red, c.green, c.blue);
}
