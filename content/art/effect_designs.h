// The effect painters, by sheet file name. Each paints one frame: frame 0 .. frames - 1, with
// t = frame / (frames - 1) running 0 .. 1 over the animation.
#pragma once

#include "light.h"

#include <span>

namespace art {

struct EffectDesign {
    const char* stem;
    void (*draw)(Light& light, int frame, double t);
};

std::span<const EffectDesign> weaponEffects();
std::span<const EffectDesign> espEffects();
std::span<const EffectDesign> itemEffects();

// The impact burst a sheet of unknown name gets (also the plain hit).
void drawBurst(Light& light, int frame, double t);

// Shared colours of the effects.
constexpr Colour kWhite{1, 1, 1};
constexpr Colour kPaleBlue{0.6, 0.8, 1};
constexpr Colour kGold{1, 0.85, 0.35};
constexpr Colour kOrange{1, 0.55, 0.15};
constexpr Colour kRed{1, 0.25, 0.2};
constexpr Colour kGreen{0.4, 1, 0.5};
constexpr Colour kCyan{0.35, 0.95, 1};
constexpr Colour kViolet{0.7, 0.4, 1};
constexpr Colour kPink{1, 0.5, 0.85};

constexpr double kPi = 3.14159265358979;

} // namespace art
