// Options from the settings file that scenes read after start-up; the program frame fills
// them in and installs them as Service<GameOptions>.
#pragma once

struct RgbMultiplier {
    int red, green, blue;
};

struct GameOptions {
    // Draw-brightness multiplier of ESP use counts in battle and the camp menu.
    RgbMultiplier espCountColour{36, 36, 147};
    // On: the party runs unless × is held; off: it runs while × is held.
    bool autoDash = false;
};
