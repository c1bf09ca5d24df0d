// The field on a map made the way modders make theirs: the cove of tests/fixtures/maps, drawn
// in Tiled and compiled by nlmap in the build. Its pages, counter, slide, ladder and rock
// behave as written in the Tiled files.
#include "tests/field/field_fixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

constexpr int kCoveMap = 9;
constexpr int kBaker = 1;

std::vector<uint8_t> compiled(const char* name) {
    std::ifstream in(std::string(NL_FIXTURE_MAPS) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class CompiledCove : public ::testing::Test {
protected:
    CompiledCove() {
        const auto map = compiled("cove.map");
        const auto tiles = compiled("cove.tls");
        EXPECT_FALSE(map.empty() || tiles.empty())
            << "the build compiles the cove into " NL_FIXTURE_MAPS;
        w.dir.write("map/cove.map", map);
        w.dir.write("map/cove.tls", tiles);
        w.setMapName(kCoveMap, "cove.map");
    }
    // Enters the cove keeping the flags a test set (40 and 41 are map-local flags).
    void enter(TilePos at, int facing) {
        w.field.enterMap(kCoveMap, at, facing, true);
        w.frame(); // the entry script's frame
    }
    FieldWorld w;
};

TEST_F(CompiledCove, PagesFollowTheirFlagConditions) {
    const struct {
        int flag40, flag41;
        int graphic, label;
    } cases[] = {{1, 0, 12, 10}, {1, 1, 13, 11}, {0, 1, 13, 11}};
    for (const auto& c : cases) {
        w.flags.set(40, c.flag40);
        w.flags.set(41, c.flag41);
        w.field.forgetMap();
        enter({110, 127}, kFaceDown);
        EXPECT_EQ(w.field.actor(kBaker).graphic, c.graphic) << c.flag40 << c.flag41;
        EXPECT_EQ(w.field.actor(kBaker).scriptLabel, c.label) << c.flag40 << c.flag41;
    }
}

TEST_F(CompiledCove, TheBakerIsTalkedToAcrossTheCounter) {
    w.flags.set(40, 1);
    enter({104, 126}, kFaceUp);
    w.field.actor(kBaker).x = 104; // wandering aside, she stands behind the counter
    w.field.actor(kBaker).y = 124;
    EXPECT_EQ(w.field.findTalkTarget(0), kBaker);
    w.player().x = 100; // no counter tile in between: nobody to talk to
    EXPECT_EQ(w.field.findTalkTarget(0), -1);
}

TEST_F(CompiledCove, TheIcePatchCarriesThePartyToItsFarSide) {
    enter({108, 129}, kFaceRight);
    const int steps = w.game.progress[kSteps];
    for (int i = 0; i < 60 && (i == 0 || w.player().moving); ++i) w.frame(i == 0 ? pad::kRight : 0);
    EXPECT_EQ(w.player().tile(), (TilePos{114, 129}));
    EXPECT_EQ(w.game.progress[kSteps], steps + 1) << "only the step off the ice counts";
}

TEST_F(CompiledCove, TheLadderTurnsClimbersUpAndTheRockBlocks) {
    enter({112, 126}, kFaceRight);
    w.walkUntilIdle(pad::kUp); // onto the ladder's foot
    w.walkUntilIdle(pad::kLeft);
    EXPECT_EQ(w.player().facing, kFaceUp) << "on a ladder the party faces up";

    enter({109, 130}, kFaceRight);
    w.walkUntilIdle(pad::kRight); // the rock at 110, 130 is blocked
    EXPECT_EQ(w.player().tile(), (TilePos{109, 130}));
}

} // namespace
