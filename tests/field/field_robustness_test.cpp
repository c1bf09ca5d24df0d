// Damaged data never crashes the field: maps and tilesets of random bytes are entered and
// played with random buttons; the start-up pictures may be missing; the expanded character
// sheet lives exactly as long as the field.
#include "tests/field/field_art.h"
#include "tests/field/field_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace {

std::vector<uint8_t> randomBytes(size_t size, std::mt19937& gen) {
    std::vector<uint8_t> bytes(size);
    for (auto& b : bytes) b = static_cast<uint8_t>(gen());
    return bytes;
}

TEST(FieldRobustness, MapsAndTilesetsOfRandomBytesArePlayedWithoutHarm) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 gen(seed);
        FieldWorld w;
        field_art::writeFieldArt(w.dir);
        w.field.startUp();
        MapFile map = readMapFile(randomBytes(kMapFileBytes, gen));
        // Keep the names readable so the random tileset below is the one used, and crowd a
        // few events around the player, where the field looks at them every frame.
        map.setTilesetName("fixture.tls");
        for (int e = 1; e <= 40; ++e) {
            EventPage& p = map.events[static_cast<size_t>(e)].pages[0];
            p.x = static_cast<int16_t>(static_cast<int>(gen() % 24) - 4);
            p.y = static_cast<int16_t>(static_cast<int>(gen() % 24) - 4);
        }
        w.writeTileset(readTilesetFile(randomBytes(kTilesetFileBytes, gen)));
        w.enter(map, {static_cast<int>(gen() % 8), static_cast<int>(gen() % 8)},
                static_cast<int>(gen() % 4));
        for (int i = 0; i < 150; ++i) {
            w.frame(static_cast<int>(gen() & 0xFFF));
            // Whatever the bytes say, the player never walks off the map.
            const FieldActor& player = w.player();
            ASSERT_TRUE(player.x >= 0 && player.x < kMapSize && player.y >= 0 &&
                        player.y < kMapSize)
                << "seed " << seed << " frame " << i << ": " << player.x << "," << player.y;
        }
    }
}

TEST(FieldRobustness, StartUpWithoutPicturesDrawsNothingAndGoesOn) {
    FieldWorld w;
    w.field.startUp();
    EXPECT_EQ(w.field.images().sprites[0], -1);
    EXPECT_EQ(w.field.images().tiles[0], -1);
    MapFile map = openMap();
    placePerson(map, 1, 21, 20);
    w.enter(map, {20, 20});
    w.frames(10, pad::kRight);
    EXPECT_EQ(w.screen().at(160, 120) | 0xFF000000u, 0xFF000000u);
}

TEST(FieldRobustness, TheExpandedCharacterSheetLastsUntilShutdown) {
    FieldWorld w;
    field_art::writeFieldArt(w.dir);
    w.field.startUp();
    const auto sheet = w.dir.root() / "map/9vwk2ju.msc";
    EXPECT_TRUE(std::filesystem::exists(sheet));
    EXPECT_NE(w.field.images().sprite(5, kFaceDown, 0), -1);
    w.field.shutDown();
    EXPECT_FALSE(std::filesystem::exists(sheet));
}

} // namespace
