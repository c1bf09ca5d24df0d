// The pictures the field loads once at start-up: tile images (black until a tileset is read),
// the edge panels, sparkles, the break burst, the telepathy ring, the radar, the camera-mode
// indicator, ground tile 0 and the character sheet. A missing picture keeps its handles at -1,
// which draw nothing.
#pragma once

#include <array>
#include <string>

class PackCodec;

class FieldImages {
public:
    static constexpr int kSpriteCount = 768; // 64 graphics x 12 poses
    static constexpr int kSpritesPerGraphic = 12;

    FieldImages();
    virtual ~FieldImages() = default;

    // Loads every field picture; the compressed character sheet is expanded to its temporary
    // file (kept while the game runs). Problems are told on stderr; the field goes on.
    void load(PackCodec& codec);
    // Replaces the 1024 tile images with those of `img\` + name; false when it cannot be read.
    bool loadTileImages(const std::string& imageName);
    // Deletes the expanded character sheet (program shutdown).
    void removeTemporarySheet();

    std::array<int, 1024> tiles{};
    int edgeLeft = -1;
    int edgeRight = -1;
    int groundZero = -1;
    std::array<int, 2> sparkle{};
    std::array<int, 8> breakBurst{};
    std::array<int, 4> telepathy{};
    std::array<int, 2> radar{};
    std::array<int, 2> cameraMode{};
    std::array<int, kSpriteCount> sprites{};

    // The character sprite of graphic g facing f in walking frame a; -1 outside the sheet.
    int sprite(int graphic, int facing, int walkFrame) const;
};

// Loads `count` images of w x h from one picture laid out in a row, a column or rows of any
// width (whatever the picture's size allows, row by row); handles -1 when it cannot.
bool loadImageStrip(const char* file, int count, int width, int height, int* handles);
