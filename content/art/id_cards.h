// The ID card icons of the camp menu, system\idcard.png: one row of seven 6 x 8 cards, card n
// in its own colour so that the owned cards read apart side by side.
#pragma once

#include "image.h"

namespace art {

constexpr int kIdCardCount = 7;
constexpr int kIdCardWidth = 6;
constexpr int kIdCardHeight = 8;

Image drawIdCards();

} // namespace art
