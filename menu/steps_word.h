// The counter word read after the steps on the camp menu: ぽ after a last digit of 0, 1, 3 or 6
// (じゅっぽ, いっぽ, さんぽ, ろっぽ), ほ otherwise; none past the seven digits the window holds.
#pragma once

#include <cstdint>

// UTF-8 "ぽ" or "ほ", or nullptr above 9999999 steps.
const char* stepsCounterWord(int32_t steps);
