// Options from the settings file that scenes read after start-up.
#pragma once

struct RgbMultiplier {
    int red, green, blue;
};

// Draw-brightness multiplier of ESP use counts in battle and the camp menu.
extern RgbMultiplier espCountColour;
// On: the party runs unless × is held; off: it runs while × is held.
extern bool autoDash;
