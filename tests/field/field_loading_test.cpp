// Entering maps: the temporary expanded file, which page of an event is in force, the map-local
// flags, re-entering a map, the block map, the event count, and damaged or missing files.
#include "tests/field/field_fixture.h"
#include "ui/message_system.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace fixture_tile;

TEST(FieldLoading, EnteringPlacesThePlayerAndLeavesNoTemporaryFile) {
    FieldWorld w;
    w.game.progress[kFieldLeaderGraphic] = 34;
    w.enter(openMap(), {115, 132}, kFaceLeft);
    EXPECT_EQ(w.player().tile(), (TilePos{115, 132}));
    EXPECT_EQ(w.player().facing, kFaceLeft);
    EXPECT_EQ(w.player().graphic, 34);
    EXPECT_EQ(w.player().active, 1);
    EXPECT_EQ(w.player().hidden, 0);
    EXPECT_EQ(w.player().minX, 0);
    EXPECT_EQ(w.player().maxY, 255);
    EXPECT_EQ(w.game.progress[kMapId], kFixtureMap);
    EXPECT_EQ(w.field.loadedMapName(), "fixture.map");
    // The map is expanded into this file while it is read, and entering must remove it again.
    EXPECT_FALSE(std::filesystem::exists(w.dir.root() / "map/u8wh4kf.map"));
    EXPECT_EQ(w.scripts.loaded, std::vector<std::string>{"fixture.scr"});
    EXPECT_FALSE(w.field.entryScriptStarted());
    // The camp menu shows the place name as glyph codes.
    const std::string sjis = toSjis("ふくろこうじ");
    std::vector<char> codes(sjis.size() + 1);
    MessageSystem::encodeText(sjis.c_str(), codes.data());
    EXPECT_EQ(w.field.displayNameCodes(), std::string(codes.data()));
    EXPECT_EQ(w.field.placeName(), sjis);
}

TEST(FieldLoading, EventCountRunsToTheLastEventInUse) {
    struct Case {
        const char* what;
        int lastEvent; // 0 = only the player's slot
        int eventCount;
    };
    const Case cases[] = {{"only the player", 0, 1}, {"event 7", 7, 8}, {"event 512", 512, 513}};
    for (const Case& c : cases) {
        FieldWorld w;
        MapFile map = openMap();
        // Slot 0 belongs to the player, so event numbers start at 1 and the count is the last
        // number plus one: event 7 gives 8, and the unused slots before it do not matter.
        if (c.lastEvent > 0) placePerson(map, c.lastEvent, 10, 10);
        w.enter(map, {5, 5});
        EXPECT_EQ(w.field.map().eventCount, c.eventCount) << c.what;
    }
}

TEST(FieldLoading, TheHighestPageWhoseConditionsHoldIsInForce) {
    FieldWorld w;
    MapFile map = openMap();
    placePerson(map, 1, 10, 10, 5);
    EventPage& page3 = map.events[1].pages[3];
    page3.graphic = 8;
    page3.conditions[0] = 400; // above the map-local flags, which entering clears
    EventPage& page1 = map.events[1].pages[1];
    page1.graphic = 6; // no conditions: always holds, but page 3 is tested first
    page1.facing = kFaceLeft;
    // Flag 400 makes page 3 hold, so it wins over page 1. Once the flag is cleared, activatePages
    // steps down to page 1, and with page 1 blank only page 0 with graphic 5 is left.
    w.flags.set(400);
    w.enter(map, {5, 5});
    EXPECT_EQ(w.field.actor(1).graphic, 8);

    w.flags.set(400, 0);
    w.field.activatePages(false);
    EXPECT_EQ(w.field.actor(1).graphic, 6);
    // A later page that is entirely blank never holds.
    map.events[1].pages[1] = EventPage{};
    // Needed because the map number is the one already loaded; without it enter would only move
    // the player, and the changed pages would not be read.
    w.field.forgetMap();
    w.enter(map, {5, 5});
    EXPECT_EQ(w.field.actor(1).graphic, 5);
}

TEST(FieldLoading, ConditionsEndAtTheFirstZero) {
    struct Case {
        bool flag5, flag7, flag9;
        bool holds;
    };
    // Conditions (5, -7, 0, 9): flag 5 set, flag 7 clear; the 9 after the 0 is ignored.
    const Case cases[] = {{true, false, false, true},
                          {true, false, true, true},
                          {false, false, true, false},
                          {true, true, true, false}};
    for (const Case& c : cases) {
        FieldWorld w;
        MapFile map = openMap();
        placePerson(map, 1, 10, 10, 5);
        EventPage& page2 = map.events[1].pages[2];
        page2.graphic = 9;
        page2.conditions = {5, -7, 0, 9};
        w.enter(map, {5, 5});
        // Set after entering, since entering clears the map-local flags, among them 5, 7 and 9. A
        // negative condition asks for a clear flag, so the last case fails on flag 7 although flag
        // 5 is set.
        w.flags.set(5, c.flag5);
        w.flags.set(7, c.flag7);
        w.flags.set(9, c.flag9);
        w.field.activatePages(false);
        EXPECT_EQ(w.field.actor(1).graphic == 9, c.holds)
            << "flags 5/7/9 = " << c.flag5 << c.flag7 << c.flag9;
    }
}

TEST(FieldLoading, MapLocalFlagsAreClearedOnANewMapUnlessKept) {
    FieldWorld w;
    // enter writes only the map it goes to, so the target of the plain enterMap below must be
    // written first.
    w.writeMap("other.map", openMap());
    w.enter(openMap(), {5, 5});
    // 0 and 299 are the ends of the map-local range, and 300 is the first flag that outlives a map
    // change.
    for (int n : {0, 150, 299, 300, 5000}) w.flags.set(n);
    w.field.enterMap(kOtherFixtureMap, {3, 3}, kFaceDown, true);
    EXPECT_EQ(w.flags.test(150), 1) << "kept when the caller asks";

    w.field.enterMap(kFixtureMap, {3, 3}, kFaceDown, false);
    for (int n : {0, 150, 299}) EXPECT_EQ(w.flags.test(n), 0) << "flag " << n;
    EXPECT_EQ(w.flags.test(300), 1);
    EXPECT_EQ(w.flags.test(5000), 1);
}

TEST(FieldLoading, EnteringTheSameMapAgainOnlyMovesThePlayer) {
    FieldWorld w;
    MapFile map = openMap();
    placePerson(map, 1, 10, 10);
    w.enter(map, {5, 5});
    // Serves as a marker: a full load would put the actor back on its page's tile (10, 10), so
    // finding it at (12, 14) shows that the events were left alone.
    w.field.actor(1).placeAt({12, 14});
    w.flags.set(20);
    w.field.enterMap(kFixtureMap, {7, 8}, kFaceUp, false);
    EXPECT_EQ(w.field.actor(1).tile(), (TilePos{12, 14}));
    EXPECT_EQ(w.flags.test(20), 1);
    EXPECT_EQ(w.player().tile(), (TilePos{7, 8}));
    EXPECT_EQ(w.scripts.loaded.size(), 1u) << "the script is not read again";
    // forgetMap makes the next entry a full one.
    w.field.forgetMap();
    w.field.enterMap(kFixtureMap, {7, 8}, kFaceUp, false);
    EXPECT_EQ(w.field.actor(1).tile(), (TilePos{10, 10}));
    EXPECT_EQ(w.flags.test(20), 0);
}

TEST(FieldLoading, TileZeroAlwaysBlocks) {
    FieldWorld w;
    MapFile map = openMap();
    map.setTile(0, 6, 5, kVoid);
    w.enter(map, {5, 5});
    EXPECT_TRUE(w.field.map().tileKind(kVoid).blocked());
    EXPECT_TRUE(w.field.map().tileKind(kVoid).solidObject());
    EXPECT_EQ(w.field.map().block({6, 5}), kBlockWall);
    EXPECT_EQ(w.field.map().block({7, 5}), kBlockFree);
}

TEST(FieldLoading, TileDrawnEventsBlockTheirTile) {
    FieldWorld w;
    MapFile map = openMap();
    // For an event drawn as a tile the graphic is a tile number, and that tile's attributes decide
    // the block: kWall gives kBlockWall and kRock gives kBlockSolid. Setting passThrough overrides
    // this and leaves the tile free.
    EventPage& chest = placePerson(map, 1, 8, 8, kWall);
    chest.drawnAsTile = 1;
    EventPage& rock = placePerson(map, 2, 9, 8, kRock);
    rock.drawnAsTile = 1;
    EventPage& ghost = placePerson(map, 3, 10, 8, kWall);
    ghost.drawnAsTile = 1;
    ghost.passThrough = 1;
    placePerson(map, 4, 11, 8); // people block by standing there, not in the block map
    w.enter(map, {5, 5});
    EXPECT_EQ(w.field.map().block({8, 8}), kBlockWall);
    EXPECT_EQ(w.field.map().block({9, 8}), kBlockSolid);
    EXPECT_EQ(w.field.map().block({10, 8}), kBlockFree);
    EXPECT_EQ(w.field.map().block({11, 8}), kBlockFree);
}

TEST(FieldLoading, AMissingOrDamagedMapLeavesTheMapThePartyIsOn) {
    FieldWorld w;
    MapFile map = openMap();
    placePerson(map, 1, 10, 10);
    // A marker: the damaged file was made from an open map with floor here, so a wall at (20, 20)
    // after the failed entries shows that the old ground is still in place.
    map.setTile(0, 20, 20, kWall);
    w.enter(map, {5, 5});
    // This flag is in the map-local range and set after entering, so a failed entry must not get
    // as far as clearing flags.
    w.flags.set(3);
    // A damaged one: a compressed stream cut short.
    std::vector<uint8_t> packed;
    PackCodec().compress(writeMapFile(openMap()), packed);
    // Cut in half, the stream cannot be expanded in full, which is the case where a temporary file
    // could be left behind.
    packed.resize(packed.size() / 2);
    w.dir.write("map/damaged.map", packed);

    for (int bad : {kMissingFixtureMap, kDamagedFixtureMap}) {
        w.field.enterMap(bad, {30, 31}, kFaceRight, false);
        EXPECT_EQ(w.field.loadedMapName(), "fixture.map");
        EXPECT_EQ(w.field.map().ground({20, 20}), kWall);
        EXPECT_EQ(w.field.actor(1).active, 1);
        EXPECT_EQ(w.flags.test(3), 1);
        EXPECT_EQ(w.player().tile(), (TilePos{30, 31})) << "the player is still placed";
        EXPECT_FALSE(std::filesystem::exists(w.dir.root() / "map/u8wh4kf.map"));
    }
    // Map numbers outside the list change nothing either.
    w.field.enterMap(600, {1, 1}, kFaceDown, false);
    w.field.enterMap(-1, {1, 1}, kFaceDown, false);
    EXPECT_EQ(w.field.loadedMapName(), "fixture.map");
}

TEST(FieldLoading, AMissingOrShortTilesetKeepsThePreviousTiles) {
    FieldWorld w;
    w.enter(openMap(), {5, 5});
    ASSERT_TRUE(w.field.map().tileKind(kWall).blocked());
    MapFile other = openMap();
    other.setTilesetName("gone.tls");
    w.writeMap("other.map", other);
    // gone.tls does not exist yet. The map itself is still entered, and only its tiles stay as the
    // fixture tileset defined them.
    w.field.enterMap(kOtherFixtureMap, {5, 5}, kFaceDown, false);
    EXPECT_EQ(w.field.loadedMapName(), "other.map");
    EXPECT_TRUE(w.field.map().tileKind(kWall).blocked());

    std::vector<uint8_t> shortTileset = writeTilesetFile(TilesetFile{});
    shortTileset.resize(1000);
    w.dir.write("map/gone.tls", shortTileset);
    // other.map is already loaded, so it must be forgotten before the next entry tries the tileset
    // again, now present but only 1000 bytes long.
    w.field.forgetMap();
    w.field.enterMap(kOtherFixtureMap, {5, 5}, kFaceDown, false);
    EXPECT_TRUE(w.field.map().tileKind(kWall).blocked());
}

TEST(FieldLoading, OverworldMapsAllowJumpPointsAndShowTheirMarks) {
    FieldWorld w;
    MapFile world = openMap();
    world.header[kHeaderWorldMap] = 1;
    // Marks are given in map tiles and listed at a quarter of that: (40, 80) becomes (10, 20). The
    // second one belongs to another map, so entry 1 of the list stays at x = -1.
    w.game.markMap(40, 80, kOverworldFixtureMap, 1);
    w.game.markMap(400, 80, kFixtureMap, 0);
    w.enter(world, {5, 5}, kFaceDown, kOverworldFixtureMap);
    EXPECT_TRUE(w.field.map().worldMap());
    EXPECT_NE(w.game.progress[kStateBits] & kStateJumpRegisterAllowed, 0);
    EXPECT_EQ(w.field.marks()[0].x, 10);
    EXPECT_EQ(w.field.marks()[0].y, 20);
    EXPECT_EQ(w.field.marks()[0].kind, 1);
    EXPECT_EQ(w.field.marks()[1].x, -1) << "marks of other maps are not listed";

    // Going to an ordinary map must take the permission away again, not just fail to grant it.
    w.enter(openMap(), {5, 5});
    EXPECT_EQ(w.game.progress[kStateBits] & kStateJumpRegisterAllowed, 0);
}

} // namespace
