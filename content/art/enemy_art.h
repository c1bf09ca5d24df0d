// Enemy battle pictures: which painter draws which picture file, and how a whole picture
// (silhouette tile and picture tiles side by side) is put together.
#pragma once

#include "definitions.h"
#include "image.h"
#include "pen.h"

#include <span>
#include <string>

namespace art {

// One painter: draws the creature of the picture file `stem` into a design box of
// designW x designH (the size the default tables give it). pose 0 is the first picture tile;
// pictures with extra tiles get pose 1, 2, ... for their other looks.
struct EnemyDesign {
    const char* stem;
    double designW;
    double designH;
    void (*draw)(Pen& pen, int pose);
};

std::span<const EnemyDesign> animalDesigns();
std::span<const EnemyDesign> peopleDesigns();
std::span<const EnemyDesign> spiritAndMachineDesigns();

// The painter for a picture file; a friendly blob for names no painter knows, so a modder's
// new picture entry still gets a picture of the right size.
const EnemyDesign& findEnemyDesign(const std::string& stem);

// The picture as the definition lays it out: extraTiles + 1 tiles of width x height in a row,
// tile 0 the white silhouette of the first picture (for the tint overlays), then the pictures.
Image drawEnemyPicture(const EnemyPicture& def);

} // namespace art
