// The character sheet of the field: 64 graphics of 12 poses (16 x 32 each), 48 poses a row.
// Graphic g holds poses 12g .. 12g + 11: three walking poses for each facing, in the order
// down, up, right, left; within a facing, pose 1 is standing and poses 0 and 2 are the steps.
#pragma once

#include "content/art/image.h"

#include <string>
#include <vector>

namespace field_art {

constexpr int kGraphics = 64;
constexpr int kPoseW = 16;
constexpr int kPoseH = 32;
constexpr int kPosesPerRow = 48;

// Who stands on each graphic number (documentation and the sheet's own check).
struct GraphicName {
    int graphic;
    std::string name;
};
const std::vector<GraphicName>& graphicNames();

art::Image drawCharacterSheet();

} // namespace field_art
