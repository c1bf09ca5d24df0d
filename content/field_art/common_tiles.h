// Painters shared by the three tilesets: ground textures, water with its shores, trees,
// chests, rocks, ladders and signs, each taking the palette of the place.
#pragma once

#include "tile_ids.h"
#include "tile_painter.h"

#include <string>

namespace field_art {

struct GroundColours {
    Rgb base;
    Rgb dark;
    Rgb light;
};

struct WaterColours {
    Rgb deep;
    Rgb base;
    Rgb light;
    Rgb foam;
    Rgb bank; // the wet edge of the land
};

struct TreeColours {
    Rgb leaves;
    Rgb trunk;
};

// "sea" for open water, "sea, land to the north" for a shore piece.
std::string shoreName(const std::string& water, int side, const std::string& edge = "land");

// Grass: a base with darker blades and a few lit tips.
void paintGrass(Tile& t, const GroundColours& c, uint32_t seed);
// Bare earth or sand: soft grain and a few pebbles.
void paintEarth(Tile& t, const GroundColours& c, uint32_t seed);
// Open water, frame 0..3 of its ripple; side adds the shore on that side (tiles::Shore).
void paintWater(Tile& t, const WaterColours& c, int frame, int side);
// A round tree: bottom half (trunk and lower leaves) over ground already painted.
void paintTreeBottom(Tile& t, const TreeColours& c, Rgb fruit = 0);
// The upper half of the same tree on a clear cell, for the overlay layer.
void paintTreeTop(Tile& t, const TreeColours& c, Rgb fruit = 0);
// A pointed conifer, bottom and top halves.
void paintPineBottom(Tile& t, const TreeColours& c);
void paintPineTop(Tile& t, const TreeColours& c);
// A leafy roof over the path (overlay), with an open rim on the given side (tiles::Shore).
void paintCanopy(Tile& t, Rgb leaves, int side);
// A treasure chest standing on the ground already painted.
void paintChest(Tile& t, bool open);
// A boulder.
void paintBoulder(Tile& t, Rgb stone);
// A wooden ladder on the wall already painted.
void paintLadder(Tile& t, Rgb wood);
// A wooden signpost.
void paintSign(Tile& t);
// A slippery ice sheet.
void paintIce(Tile& t);
// A wooden walkway; vertical planks when `across` is false.
void paintPlanks(Tile& t, Rgb wood, bool across);
// A low round bush.
void paintBush(Tile& t, Rgb leaves, Rgb berries = 0);

} // namespace field_art
