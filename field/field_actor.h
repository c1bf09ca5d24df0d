// One actor of the field: the player (actor 0) or an event of the map, made from the event's
// page in force. The field keeps 513 of them, indexed by event number.
#pragma once

#include "field/field_types.h"

#include <cstdint>

constexpr int kActorCount = 513;
constexpr int kPlayerActor = 0;

struct FieldActor {
    uint8_t active = 0; // the actor exists on the map
    int16_t x = 0;      // tile position
    int16_t y = 0;
    int16_t offsetX = 0; // pixel offset from the tile while moving, -8..7
    int16_t offsetY = 0;
    int16_t velocityX = 0; // pixels per frame
    int16_t velocityY = 0;
    uint8_t animCounter = 0;
    uint8_t animFrame = 0; // walking frame 0..3
    int16_t minY = 0;      // wandering bounds
    int16_t maxX = 0;
    int16_t maxY = 0;
    int16_t minX = 0;
    int32_t drawnAsTile = 0;
    int32_t graphic = 0; // character graphic, tile number when drawn as a tile, 600/601 sparkles
    int16_t translucency = 0;
    int16_t speedClass = 0;
    int16_t wanderClass = 0;
    int16_t facing = 0;
    int16_t animDelay = 0; // frames per walking frame; -1 never animates
    int16_t hidden = 1;
    int16_t blinking = 0;
    int32_t passThrough = 0;
    int32_t scriptLabel = 0;
    int32_t trigger = 0; // 1 touch, 0 talk
    int16_t stepFrames = 0;
    uint8_t moving = 0;

    TilePos tile() const { return {x, y}; }
    PixelOffset offset() const { return {offsetX, offsetY}; }
    void placeAt(TilePos p) {
        x = static_cast<int16_t>(p.x);
        y = static_cast<int16_t>(p.y);
    }
    // The direction of the current velocity (the horizontal part first); -1 when standing.
    int velocityFacing() const {
        if (velocityX > 0) return kFaceRight;
        if (velocityX < 0) return kFaceLeft;
        if (velocityY > 0) return kFaceDown;
        if (velocityY < 0) return kFaceUp;
        return -1;
    }
};

// Walking speed in pixels per frame by speed class; class 5 stands still and never wanders.
constexpr int kStandingSpeedClass = 5;
inline int speedOfClass(int speedClass) {
    static constexpr int kSpeeds[] = {4, 4, 2, 1, 1, 0};
    return speedClass >= 0 && speedClass <= 5 ? kSpeeds[speedClass] : 0;
}
// Frames per walking frame by animation class; class 5 (and anything unknown) never animates.
inline int animDelayOfClass(int animClass) {
    static constexpr int kDelays[] = {2, 3, 6, 14, 24};
    return animClass >= 0 && animClass <= 4 ? kDelays[animClass] : -1;
}
// Chance in 10001 that a wandering actor starts a step this frame, by wander class.
inline int wanderChanceOfClass(int wanderClass) {
    static constexpr int kChances[] = {1000, 500, 200, 80, 50};
    return wanderClass >= 0 && wanderClass <= 4 ? kChances[wanderClass] : 0;
}
