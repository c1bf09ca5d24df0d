// The window look of the default game: gold-rimmed night-blue windows and a white-gloved
// pointing hand.
#pragma once

#include "image.h"

namespace art {

// system\wakuwaku7.bmp: 2 x 2 corner tiles of 8 x 8 (top-left, top-right, bottom-left,
// bottom-right); black outside the rounded rim is transparent.
Image drawFrameCorners();
// system\wakuyoko.bmp (320 x 5) and system\wakutate.bmp (5 x 240): the rim along the edges.
Image drawHorizontalEdge();
Image drawVerticalEdge();
// system\wna.bmp and system\wac.bmp (320 x 240): the plain night-blue inside (style 0) and the
// violet one the notice box blinks to (style 1).
Image drawWindowBackground(int style);
// system\handicon.bmp: the hand pointing right, 16 x 12, black transparent.
Image drawHandIcon();

} // namespace art
