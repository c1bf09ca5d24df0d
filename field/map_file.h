// The map file (as it is after expansion) and the tileset file, byte for byte: what the field
// loads, what the map compiler writes and decompiles, and what the fuzz target feeds. Reading
// keeps every byte, the unused ones too, so a file read and written again is the same file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

constexpr int kMapSize = 256; // tiles a side
constexpr int kMapLayerTiles = kMapSize * kMapSize;
constexpr int kMapLayers = 4; // ground, overlay, and two the game does not use
constexpr int kMapHeaderInts = 65;
constexpr int kMapEvents = 513; // event 0 is the player's slot
constexpr int kEventPages = 4;
constexpr int kMapNameBlockBytes = 4352;
constexpr int kMapNameFieldBytes = 256; // tileset file, display name, script file
constexpr size_t kEventPageBytes = 66;
constexpr size_t kMapFileBytes = 2 * kMapLayers * kMapLayerTiles + 4 * kMapHeaderInts +
                                 kMapEvents * kEventPages * kEventPageBytes + kMapNameBlockBytes;

// Header integers the game reads.
constexpr int kHeaderWorldMap = 0;    // 1 = an overworld map
constexpr int kHeaderFloorDamage = 2; // damage of a hazardous floor

// One page of an event: what the event looks like and does while the page is in force.
struct EventPage {
    int16_t x = 0; // page 0 only; -1 in page 0 = the event slot is empty
    int16_t y = 0;
    int16_t unused4 = 0;
    int16_t drawnAsTile = 0;
    int16_t graphic = 0;
    int16_t facing = 0; // 0 down, 1 up, 2 right, 3 left
    int16_t animClass = 0;
    int16_t speedClass = 0;
    int16_t wanderClass = 0;
    int16_t passThrough = 0;
    int16_t minX = 0;
    int16_t minY = 0;
    int16_t maxX = 0;
    int16_t maxY = 0;
    int16_t hidden = 0;
    int16_t blinking = 0;
    int16_t translucency = 0;
    std::array<int16_t, 8> conditions{}; // +n flag n set, -n flag n clear, 0 ends the list
    int16_t trigger = 0;                 // 1 touch (step or bump), 0 talk
    int16_t scriptLabel = 0;
    std::array<int16_t, 6> unused54{};

    bool operator==(const EventPage&) const = default;
};

struct MapEvent {
    std::array<EventPage, kEventPages> pages{};
    bool operator==(const MapEvent&) const = default;
};

struct MapFile {
    std::array<std::vector<int16_t>, kMapLayers> layers; // kMapLayerTiles each, row by row
    std::array<int32_t, kMapHeaderInts> header{};
    std::array<MapEvent, kMapEvents> events{};
    std::array<char, kMapNameBlockBytes> names{}; // tileset file, display name, script file

    MapFile(); // layers sized and zero, every event slot empty (page 0 x = -1)

    int16_t tile(int layer, int x, int y) const { return layers[layer][y * kMapSize + x]; }
    void setTile(int layer, int x, int y, int16_t t) { layers[layer][y * kMapSize + x] = t; }

    // The three names of the name block (zero-terminated within their 256 bytes; Shift-JIS).
    std::string tilesetName() const { return nameField(0); }
    std::string displayName() const { return nameField(1); }
    std::string scriptName() const { return nameField(2); }
    // Stores a name; false (and nothing stored) when it does not fit with its terminator.
    bool setTilesetName(const std::string& s) { return setNameField(0, s); }
    bool setDisplayName(const std::string& s) { return setNameField(1, s); }
    bool setScriptName(const std::string& s) { return setNameField(2, s); }

    bool operator==(const MapFile&) const = default;

private:
    std::string nameField(int index) const;
    bool setNameField(int index, const std::string& s);
};

// Reads a map file. Bytes missing at the end of a short file read as zero; `complete` tells
// whether the whole layout was there.
MapFile readMapFile(std::span<const uint8_t> bytes, bool* complete = nullptr);
std::vector<uint8_t> writeMapFile(const MapFile& map);

// The file holds the tile layers first, then the header, the events and the name block. The
// last three alone, for what needs no layers (the fuzz target for events reads thousands a
// second this way): `bytes` start where the layers end, read as zero past their end, and the
// layers of `map` are left as they are.
constexpr size_t kMapLayerBytes = 2 * kMapLayers * kMapLayerTiles;
constexpr size_t kMapHeaderAndEventsBytes = kMapFileBytes - kMapLayerBytes;
void readMapHeaderAndEvents(std::span<const uint8_t> bytes, MapFile& map);
std::vector<uint8_t> writeMapHeaderAndEvents(const MapFile& map);

// Tileset file: the image name and 512 tile kinds with their animation and attributes.
constexpr int kTileKinds = 512;
constexpr int kTileImages = 1024;
constexpr int kTileAttributes = 17;
constexpr size_t kTileInfoBytes = 54;
constexpr size_t kTilesetFileBytes = 256 + kTileKinds * kTileInfoBytes;

// Attributes the game reads.
constexpr int kAttrBlocked = 0;
constexpr int kAttrSolidObject = 2;
constexpr int kAttrHazardous = 3;
constexpr int kAttrTileKind = 4;
constexpr int kTileKindLadder = 1;
constexpr int kTileKindSlide = 2;
constexpr int kTileKindCounter = 3;

struct TileInfo {
    int16_t frameCount = 0;          // above 1 the tile animates
    int16_t frameTimer = 0;          // which of the 32 shared frame timers drives it
    std::array<int16_t, 8> frames{}; // tile-image numbers 0..1023
    std::array<int16_t, kTileAttributes> attr{};
    bool operator==(const TileInfo&) const = default;
};

struct TilesetFile {
    std::array<char, 128> unused{};
    std::array<char, 128> imageName{}; // zero-terminated, relative to img\ .
    std::array<TileInfo, kTileKinds> tiles{};

    std::string image() const;
    bool setImage(const std::string& name); // false when it does not fit with its terminator
    bool operator==(const TilesetFile&) const = default;
};

// Reads a tileset file exactly as stored (the game forces tile 0 blocked after reading; that is
// the field's rule, not the file's). Short files read as zero past their end.
TilesetFile readTilesetFile(std::span<const uint8_t> bytes, bool* complete = nullptr);
std::vector<uint8_t> writeTilesetFile(const TilesetFile& tileset);
