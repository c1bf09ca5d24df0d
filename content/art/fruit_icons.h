// The material icons, system\fruit.png: one row of twenty 16 x 16 icons in material order.
#pragma once

#include "image.h"

namespace art {

constexpr int kMaterialCount = 20;
constexpr int kIconSize = 16;

Image drawMaterialIcons();

} // namespace art
