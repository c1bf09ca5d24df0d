// The map and tileset files byte for byte: where each field sits, exact round trips of any
// bytes (unused ones too), and short files.
#include "field/map_file.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// A fixed seed yields the same bytes on every run, so a failure can be repeated.
std::vector<uint8_t> randomBytes(size_t size, unsigned seed) {
    std::mt19937 gen(seed);
    std::vector<uint8_t> bytes(size);
    for (auto& b : bytes) b = static_cast<uint8_t>(gen());
    return bytes;
}

// Reads a little-endian signed 16-bit value: the bytes FB FF give 0xFFFB, which is -5. The offset
// is not checked, so both bytes must lie inside the vector.
int16_t at16(const std::vector<uint8_t>& bytes, size_t offset) {
    return static_cast<int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

TEST(MapFile, SizesAreTheStoredLayout) {
    // The offsets used below add up to this: 524288 for the layers, 260 for the header, 513 events
    // of 264 bytes, then 4352 bytes from 659980 on. A tileset is 256 bytes followed by 512 tiles
    // of 54 bytes.
    EXPECT_EQ(kMapFileBytes, 664332u);
    EXPECT_EQ(kTilesetFileBytes, 27904u);
    EXPECT_EQ(writeMapFile(MapFile{}).size(), kMapFileBytes);
    EXPECT_EQ(writeTilesetFile(TilesetFile{}).size(), kTilesetFileBytes);
}

TEST(MapFile, FieldsSitAtTheirOffsets) {
    MapFile map;
    map.setTile(0, 3, 2, 77);     // entry 2 * 256 + 3 of layer 0
    map.setTile(1, 255, 255, -5); // last entry of layer 1
    map.header[kHeaderFloorDamage] = 0x12345678;
    EventPage& page = map.events[5].pages[2];
    page.scriptLabel = 1234;
    page.conditions[1] = -7;
    page.trigger = 1;
    map.events[512].pages[0].x = 9;
    ASSERT_TRUE(map.setDisplayName("town"));
    ASSERT_TRUE(map.setScriptName("town.scr"));

    const auto bytes = writeMapFile(map);
    EXPECT_EQ(at16(bytes, 2 * (2 * 256 + 3)), 77);
    EXPECT_EQ(at16(bytes, 131072 + 2 * 65535), -5);
    // Header entries are 32 bits wide with the low half first, so one value is read as two 16-bit
    // halves.
    EXPECT_EQ(at16(bytes, 524288 + 8), 0x5678);
    EXPECT_EQ(at16(bytes, 524288 + 10), 0x1234);
    // Event 5, page 2: an event takes 264 bytes and a page 66, which gives 526000.
    const size_t pageAt = 524548 + 5 * 264 + 2 * 66;
    EXPECT_EQ(at16(bytes, pageAt + 52), 1234);
    EXPECT_EQ(at16(bytes, pageAt + 34 + 2), -7);
    EXPECT_EQ(at16(bytes, pageAt + 50), 1);
    EXPECT_EQ(at16(bytes, 524548 + 512 * 264), 9);
    // An untouched event is written with x = -1, not 0.
    EXPECT_EQ(at16(bytes, 524548 + 511 * 264), -1); // an empty slot
    EXPECT_EQ(bytes[659980 + 256], 't');
    EXPECT_EQ(bytes[659980 + 512 + 4], '.');
}

TEST(MapFile, AnyBytesSurviveReadingAndWriting) {
    const auto original = randomBytes(kMapFileBytes, 1);
    bool complete = false;
    const MapFile map = readMapFile(original, &complete);
    EXPECT_TRUE(complete);
    EXPECT_EQ(writeMapFile(map), original);

    const auto tiles = randomBytes(kTilesetFileBytes, 2);
    EXPECT_EQ(writeTilesetFile(readTilesetFile(tiles)), tiles);
}

TEST(MapFile, ShortFileReadsZeroPastItsEnd) {
    auto bytes = writeMapFile(MapFile{});
    bytes.resize(524288 + 4); // layers and one header integer
    bool complete = true;
    const MapFile map = readMapFile(bytes, &complete);
    EXPECT_FALSE(complete);
    // A default event would have x = -1, so 0 shows that the missing bytes were read as zeros.
    EXPECT_EQ(map.events[3].pages[0].x, 0);
    EXPECT_EQ(map.tilesetName(), "");

    bool tilesComplete = true;
    readTilesetFile(std::vector<uint8_t>(10, 0xFF), &tilesComplete);
    EXPECT_FALSE(tilesComplete);
}

TEST(MapFile, NamesStopAtTheirTerminatorAndMustFit) {
    MapFile map;
    EXPECT_TRUE(map.setTilesetName(std::string(255, 'a')));
    // The field holds 256 bytes including the terminator, so 255 characters are the most that fit.
    EXPECT_FALSE(map.setTilesetName(std::string(256, 'b')));
    EXPECT_EQ(map.tilesetName(), std::string(255, 'a')); // the refused name stored nothing
    EXPECT_EQ(map.displayName(), "");

    TilesetFile set;
    EXPECT_TRUE(set.setImage("tiles_town.png"));
    EXPECT_FALSE(set.setImage(std::string(128, 'x')));
    EXPECT_EQ(set.image(), "tiles_town.png");
    set.tiles[3].attr[kAttrTileKind] = kTileKindSlide;
    EXPECT_EQ(at16(writeTilesetFile(set), 256 + 3 * 54 + 20 + 2 * kAttrTileKind), 2);
}

} // namespace
