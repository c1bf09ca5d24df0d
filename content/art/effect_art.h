// Battle effect sheets: the animation frames of hits, ESP and items, drawn as light on black.
// The battle adds them to the screen tinted with the item's colour, so the sheets are bright
// and mostly pale; black stays invisible.
#pragma once

#include "definitions.h"
#include "image.h"

namespace art {

// The sheet as the list lays it out: tileCount tiles of tileWidth x tileHeight, in `rows`
// rows of tileCount / rows tiles, numbered row by row; tile i is frame i of the animation.
Image drawEffectSheet(const EffectSheet& sheet);

} // namespace art
