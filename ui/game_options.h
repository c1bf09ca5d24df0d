// Options from the settings file that scenes read after start-up; the program frame fills
// them in and installs them as Service<GameOptions>.
#pragma once

#include "ui/text_colours.h"

struct GameOptions {
    // Draw-brightness multiplier of ESP use counts in battle and the camp menu.
    RgbMultiplier espCountColour = kEspCountDim;
    // On: the party runs unless × is held; off: it runs while × is held.
    bool autoDash = false;
};
