// Positions on the field as small value types, so that a tile is never added to a pixel by
// mistake: a tile position on the 256 x 256 map, a pixel offset from a tile while an actor is
// between tiles, and a point on the 320 x 240 screen. Each prints readably in test output.
#pragma once

#include <ostream>

constexpr int kTilePixels = 16;

// Facing and walking directions: 0 down, 1 up, 2 right, 3 left.
enum Facing : int { kFaceDown = 0, kFaceUp = 1, kFaceRight = 2, kFaceLeft = 3 };

struct TileStep {
    int dx = 0;
    int dy = 0;
    bool operator==(const TileStep&) const = default;
};

// The one-tile step in a facing direction (no step for a value outside 0..3).
constexpr TileStep stepOf(int facing) {
    switch (facing) {
    case kFaceDown:
        return {0, 1};
    case kFaceUp:
        return {0, -1};
    case kFaceRight:
        return {1, 0};
    case kFaceLeft:
        return {-1, 0};
    default:
        return {0, 0};
    }
}

struct TilePos {
    int x = 0;
    int y = 0;
    bool operator==(const TilePos&) const = default;
    constexpr TilePos operator+(TileStep s) const { return {x + s.dx, y + s.dy}; }
    constexpr bool insideMap() const { return x >= 0 && x < 256 && y >= 0 && y < 256; }
};

struct PixelOffset {
    int x = 0;
    int y = 0;
    bool operator==(const PixelOffset&) const = default;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, TilePos p) {
    return out << "tile(" << p.x << ", " << p.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, TileStep s) {
    return out << "step(" << s.dx << ", " << s.dy << ")";
}
inline std::ostream& operator<<(std::ostream& out, PixelOffset o) {
    return out << "pixels(" << o.x << ", " << o.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, ScreenPoint p) {
    return out << "screen(" << p.x << ", " << p.y << ")";
}
