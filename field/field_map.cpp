// The current map in memory.
#include "field/field_map.h"

#include <algorithm>
#include <utility>

int FieldTile::image() const {
    const int count = std::clamp<int>(info.frameCount, 1, 8);
    const int frame = currentFrame >= 0 && currentFrame < count ? currentFrame : 0;
    const int image = info.frames[static_cast<size_t>(frame)];
    return image >= 0 && image < kTileImages ? image : -1;
}

FieldMap::FieldMap() : blockMap(kMapLayerTiles, kBlockWall) {
    // Before any tileset is read every tile kind is the empty one; tile 0 still blocks.
    takeTileset(TilesetFile{});
}

const FieldTile& FieldMap::tileKind(int tileNumber) const {
    if (tileNumber < 0 || tileNumber >= kTileKinds) tileNumber = 0;
    return tiles[static_cast<size_t>(tileNumber)];
}

void FieldMap::takeMap(MapFile map) {
    file = std::move(map);
    std::fill(file.layers[2].begin(), file.layers[2].end(), int16_t{0});
    eventCount = 1;
    for (int e = kMapEvents - 1; e >= 1; --e) {
        if (file.events[static_cast<size_t>(e)].pages[0].x != -1) {
            eventCount = e + 1;
            break;
        }
    }
}

void FieldMap::takeTileset(const TilesetFile& tileset) {
    for (int k = 0; k < kTileKinds; ++k) {
        tiles[static_cast<size_t>(k)].info = tileset.tiles[static_cast<size_t>(k)];
        tiles[static_cast<size_t>(k)].currentFrame = 0;
    }
    // Tile 0 is the void around and between places: nothing walks or jumps over it.
    tiles[0].info.attr[kAttrBlocked] = 1;
    tiles[0].info.attr[kAttrSolidObject] = 1;
}

void FieldMap::buildGroundBlocks() {
    const std::vector<int16_t>& ground = file.layers[0];
    for (size_t i = 0; i < blockMap.size(); ++i)
        blockMap[i] = tileKind(ground[i]).blocked() ? kBlockWall : kBlockFree;
}
