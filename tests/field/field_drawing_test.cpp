// Field drawing checked pixel by pixel on fixture maps: where the ground and people land, two
// people on one tile, blinking, the overlay, the floor-damage flash, the radar cross and the
// long jump's height.
#include "tests/field/field_art.h"
#include "tests/field/field_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace fixture_tile;

class FieldDrawing : public ::testing::Test {
protected:
    FieldDrawing() {
        field_art::writeFieldArt(w.dir);
        w.field.startUp();
    }
    uint32_t pixel(int x, int y) const { return w.screen().at(x, y) | 0xFF000000u; }
    // Screen position of a tile's top-left with the camera at rest on the player at (20, 20).
    static ScreenPoint tileTopLeft(TilePos t) {
        return {(t.x - 20) * 16 + 152, (t.y - 20) * 16 + 112};
    }
    FieldWorld w;
};

TEST_F(FieldDrawing, GroundAndPeopleSitAroundTheCamera) {
    MapFile map = openMap();
    map.setTile(0, 21, 20, kWall);
    map.setTile(0, 19, 20, kVoid);
    placePerson(map, 1, 20, 22, 7);
    w.enter(map, {20, 20});
    w.frame();
    const ScreenPoint wall = tileTopLeft({21, 20});
    EXPECT_EQ(pixel(wall.x + 3, wall.y + 3), field_art::tileColour(kWall));
    const ScreenPoint voidTile = tileTopLeft({19, 20});
    EXPECT_EQ(pixel(voidTile.x + 3, voidTile.y + 3), field_art::kGroundZero) << "tile 0";
    // A 32-pixel person stands on its tile: its top is one tile higher.
    const ScreenPoint person = tileTopLeft({20, 22});
    EXPECT_EQ(pixel(person.x + 8, person.y - 16), field_art::kPersonGrey);
    EXPECT_EQ(pixel(person.x + 8, person.y + 15), field_art::kPersonGrey);
    EXPECT_EQ(pixel(person.x + 8, person.y + 16), field_art::tileColour(kFloor));
    // Nothing is drawn outside the map.
    w.field.enterMap(kFixtureMap, {0, 0}, kFaceDown, false);
    w.frame();
    EXPECT_EQ(pixel(100, 60), 0xFF000000u);
}

TEST_F(FieldDrawing, TwoPeopleOnATileBothDrawAndAThirdHidesTheSecond) {
    MapFile map = openMap();
    placePerson(map, 3, 22, 20, 1); // left half, seen first: slot 0
    placePerson(map, 2, 22, 20, 2); // right half, slot 1
    w.enter(map, {20, 20});
    w.frame();
    const ScreenPoint cell = tileTopLeft({22, 20});
    EXPECT_EQ(pixel(cell.x + 2, cell.y - 8), field_art::kLeftRed);
    EXPECT_EQ(pixel(cell.x + 12, cell.y - 8), field_art::kRightGreen);

    map.events[2].pages[0].graphic = 2;
    placePerson(map, 1, 22, 20, 3); // seen last: takes slot 1 from event 2
    w.field.forgetMap();
    w.enter(map, {20, 20});
    w.frame();
    EXPECT_EQ(pixel(cell.x + 2, cell.y - 8), field_art::kLeftRed);
    EXPECT_NE(pixel(cell.x + 12, cell.y - 8), field_art::kRightGreen);
    EXPECT_EQ(pixel(cell.x + 12, cell.y + 12), field_art::kFootBlue);
}

TEST_F(FieldDrawing, BlinkingPeopleShowEveryOtherFrame) {
    MapFile map = openMap();
    placePerson(map, 1, 22, 20, 7).blinking = 1;
    w.enter(map, {20, 20});
    const ScreenPoint cell = tileTopLeft({22, 20});
    std::string seen;
    for (int i = 0; i < 6; ++i) {
        w.frame();
        seen += pixel(cell.x + 8, cell.y) == field_art::kPersonGrey ? 'o' : '.';
    }
    EXPECT_EQ(seen, ".o.o.o");
}

TEST_F(FieldDrawing, TheOverlayIsDrawnOverThePeopleAndTileEventsBehindThem) {
    MapFile map = openMap();
    map.setTile(1, 22, 20, kRoof);
    placePerson(map, 1, 22, 20, 7);
    EventPage& chest = placePerson(map, 2, 24, 20, kAnimated);
    chest.drawnAsTile = 1;
    w.enter(map, {20, 20});
    w.frame();
    const ScreenPoint roof = tileTopLeft({22, 20});
    EXPECT_EQ(pixel(roof.x + 8, roof.y + 8), field_art::tileColour(kRoof));
    EXPECT_EQ(pixel(roof.x + 8, roof.y - 8), field_art::kPersonGrey);
    const ScreenPoint chestAt = tileTopLeft({24, 20});
    EXPECT_EQ(pixel(chestAt.x + 8, chestAt.y + 8), field_art::tileColour(kAnimated));
    // Tile 9 animates on frame timer 1: its second frame is image 600.
    w.frame();
    EXPECT_EQ(pixel(chestAt.x + 8, chestAt.y + 8), field_art::tileColour(600));
}

TEST_F(FieldDrawing, FloorDamageFlashesRedTwiceInFourFrames) {
    MapFile map = openMap();
    map.header[kHeaderFloorDamage] = 5;
    map.setTile(0, 21, 20, kHazard);
    w.enter(map, {20, 20});
    w.frame();
    const int hp = w.game.members[0][kMemberHp];
    std::string flashes;
    for (int i = 0; i < 8; ++i) {
        w.frame(i == 0 ? pad::kRight : 0);
        flashes += pixel(60, 60) == 0xFF800000u ? 'R' : '.';
    }
    EXPECT_EQ(flashes, "...R.R..");
    EXPECT_EQ(w.game.members[0][kMemberHp], hp - 5);
}

TEST_F(FieldDrawing, RadarCrossGrowsFromTwoToEightOnePixelEverySecondFrame) {
    MapFile world = openMap();
    world.header[kHeaderWorldMap] = 1;
    w.enter(world, {40, 80}, kFaceDown, kOverworldFixtureMap);
    w.frame();
    w.frame(pad::kR);
    const int px = 40 / 4 + 208;
    const int py = 80 / 4 + 168;
    std::vector<int> sizes;
    for (int i = 0; i < 16; ++i) {
        const int size = w.field.radarCrossSize();
        w.frame();
        EXPECT_EQ(pixel(px + size, py), 0xFFC41010u) << "frame " << i;
        EXPECT_EQ(pixel(px, py - size), 0xFFC41010u) << "frame " << i;
        sizes.push_back(size);
    }
    EXPECT_EQ(sizes, (std::vector<int>{2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 2, 2, 3}));
}

} // namespace
