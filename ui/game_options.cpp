// Storage for the start-up options the scenes read.
#include "ui/game_options.h"

RgbMultiplier espCountColour{36, 36, 147};
bool autoDash = false;
