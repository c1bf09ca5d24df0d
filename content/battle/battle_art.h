// The battle's own pictures, each drawn by a small painter.
#pragma once

#include "image.h"

namespace art {

// img\battlechar_new.png: 5 x 5 tiles of 48 x 64. Tile 5 x row + hero (みなみ, しば, みさ,
// あいね); rows standing, acting, hurt, fainted, weak. Column 4: tile 19 the status ring drawn
// over every sprite (pale grey, so the battle's tint colours it), tile 24 the shadow left
// on the ground by a member who has jumped.
Image drawHeroSprites();
// system\battleletter.png: 10 x 4 tiles of 16 x 16: damage digits, heal digits, the kill word
// (tiles 20, 21) and the miss word (22, 23).
Image drawPopupGlyphs();
// img\hpgauge.png: 5 x 8 tiles of 48 x 8, tile 0 full to tile 39 empty.
Image drawHpGauge();
// img\blight.png: two 32 x 16 light strips, warm and cool.
Image drawLightStrips();

} // namespace art
