// The field camera: follows the player smoothly, looks ahead in the walking direction on town
// and dungeon maps (not on the overworld), and has a fast-follow mode the player switches with
// Ｒ. Pure arithmetic on tiles, so it can be tested without drawing anything.
#pragma once

#include "field/field_types.h"

struct FieldCamera {
    static constexpr double kRestSpeed = 0.12;
    static constexpr double kMaxLead = 2.8;
    static constexpr int kIndicatorFrames = 78;

    double camX = 0.5; // camera centre in tiles
    double camY = 0.5;
    int camTileX = 0;
    int camTileY = 0;
    int camOffsetX = 0; // floor(16 x fraction) - 8, in -8..7
    int camOffsetY = 0;
    double speed = kRestSpeed;
    double lead = 0;
    double leadSpeed = 0;
    int angle = -1;         // look direction in 15-degree steps: 0 right, 6 up, 12 left, 18 down
    int lastDirection = -1; // button of the last direction frame: 0 up, 1 down, 2 right, 3 left
    bool hold = false;      // scripts and messages keep the camera still
    int cameraMode = 0;     // 0 follow with look-ahead, 1 fast follow
    int cameraModeRequest = 0;
    int indicatorTimer = 0;

    TilePos tile() const { return {camTileX, camTileY}; }

    // Onto the centre of the player's tile, at rest.
    void reset(TilePos player);
    // A direction button held this frame (0 up, 1 down, 2 right, 3 left).
    void turnLook(int direction);
    // One frame of following the player at `player` + `offset`.
    void update(TilePos player, PixelOffset offset, bool worldMap);

private:
    void settleTileAndOffset();
};
