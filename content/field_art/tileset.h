// A tileset of the field: the 512 tile kinds a map can paint, each with its walking
// attributes, its animation and the painter that draws its frames into the 512 x 512 tileset
// image. The same catalogue draws the image and writes the Tiled tileset a modder paints with.
#pragma once

#include "tile_painter.h"

#include <functional>
#include <string>
#include <vector>

namespace field_art {

enum class TileKind { Plain = 0, Ladder = 1, Slide = 2, Counter = 3 };

struct TileDef {
    int id = 0; // tile kind 1..511
    std::string name;
    bool blocked = false;
    bool solidObject = false; // cannot be jumped over
    bool hazardous = false;   // walking damage
    TileKind kind = TileKind::Plain;
    int frames = 1;     // animation frames (at most 8)
    int frameTimer = 0; // which shared frame timer drives the animation
    std::function<void(Tile&, int frame)> paint;
};

class Tileset {
public:
    Tileset(std::string setName, std::string imageName)
        : setName_(std::move(setName)), imageName_(std::move(imageName)) {}

    // Adds a tile kind; returns it so attributes can be chained by the caller.
    TileDef& add(int id, std::string name, std::function<void(Tile&, int)> paint);
    const std::vector<TileDef>& tiles() const { return tiles_; }
    const std::string& setName() const { return setName_; }
    const std::string& imageName() const { return imageName_; }

    // Draws every tile and its extra animation frames (placed from image 512 on, in the
    // order of the catalogue); false with a message when the catalogue does not fit.
    bool paint(art::Image& out) const;
    // The image numbers of each tile's frames, as paint() places them.
    std::vector<std::vector<int>> frameImages() const;
    // The Tiled tileset (JSON text); imagePath is how Tiled finds the PNG from the .tsj.
    std::string tiledJson(const std::string& imagePath) const;

private:
    std::string setName_;
    std::string imageName_;
    std::vector<TileDef> tiles_;
};

} // namespace field_art
