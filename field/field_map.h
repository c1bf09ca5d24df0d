// The current map as the field keeps it: the map file's layers, header, events and names, the
// tile kinds of its tileset with their animation frames, the block map and the number of
// events in use. Lookups outside the map read as tile 0, which always blocks.
#pragma once

#include "field/field_types.h"
#include "field/map_file.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A tile kind of the loaded tileset with the animation frame it shows now.
struct FieldTile {
    TileInfo info;
    int16_t currentFrame = 0;

    int attr(int index) const { return info.attr[static_cast<size_t>(index)]; }
    bool blocked() const { return attr(kAttrBlocked) != 0; }
    bool solidObject() const { return attr(kAttrSolidObject) != 0; }
    bool hazardous() const { return attr(kAttrHazardous) != 0; }
    int kind() const { return attr(kAttrTileKind); }
    // The tile image shown this frame (0..1023), or -1 when the record names none.
    int image() const;
};

// Block map values.
constexpr uint8_t kBlockFree = 0;
constexpr uint8_t kBlockWall = 1;
constexpr uint8_t kBlockSolid = 3; // a tile-drawn event on a solid-object tile kind

class FieldMap {
public:
    FieldMap();
    virtual ~FieldMap() = default;

    MapFile file;
    std::array<FieldTile, kTileKinds> tiles{};
    std::vector<uint8_t> blockMap; // 256 x 256, row by row
    int eventCount = 1;            // 1 + the highest event in use, at least 1

    bool worldMap() const { return file.header[kHeaderWorldMap] == 1; }
    int floorDamage() const { return file.header[kHeaderFloorDamage]; }

    // Ground (layer 0) and overlay (layer 1) tile numbers; outside the map 0.
    int ground(TilePos p) const { return p.insideMap() ? file.tile(0, p.x, p.y) : 0; }
    int overlay(TilePos p) const { return p.insideMap() ? file.tile(1, p.x, p.y) : 0; }
    // The tile kind of a tile number; numbers outside 0..511 read as tile 0.
    const FieldTile& tileKind(int tileNumber) const;
    // The tile kind of the ground at p.
    const FieldTile& groundKind(TilePos p) const { return tileKind(ground(p)); }
    uint8_t block(TilePos p) const {
        return p.insideMap() ? blockMap[static_cast<size_t>(p.y * kMapSize + p.x)] : kBlockWall;
    }

    // Takes in a freshly read map: layer 2 cleared, event count computed.
    void takeMap(MapFile map);
    // Takes in a freshly read tileset: every animation at its first frame, tile 0 blocking.
    void takeTileset(const TilesetFile& tileset);
    // Every ground tile's walls; the caller adds the events standing as tiles.
    void buildGroundBlocks();
};
