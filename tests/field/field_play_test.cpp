// Field play on fixture maps: step lengths, dashing, the direction buttons, wandering bounds,
// slides, ladders, touch and bump triggers, talking across counters, long jumps, the encounter
// countdown, hazardous floors, and the hand-overs to scripts, the camp menu and the title.
#include "tests/field/field_fixture.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace fixture_tile;

// A world whose party stands on an open fixture map, past the entry script's frame.
class FieldPlay : public ::testing::Test {
protected:
    // Spends the first frame, on which the buttons do nothing, so that a test's next frame can
    // already move the party. That frame also leaves the entry script's start in w.scripts.starts,
    // so tests that enter this way and compare the list clear it first.
    void enter(const MapFile& map, TilePos at, int facing = kFaceDown) {
        w.enter(map, at, facing);
        w.frame(); // the entry script's frame
    }
    FieldWorld w;
};

// Calls w.enter directly, because the fixture's own enter would already have used up the frame
// under test. Right is held on that frame to show that the press moves nobody.
TEST_F(FieldPlay, TheFirstFrameStartsTheEntryScript) {
    w.enter(openMap(), {20, 20});
    EXPECT_FALSE(w.field.entryScriptStarted());
    w.frame(pad::kRight);
    EXPECT_TRUE(w.field.entryScriptStarted());
    // The first value of a Start is the script label and the last is the event number. The touch
    // test, for instance, expects label 11 with event 1 and label 12 with event 2.
    EXPECT_EQ(w.scripts.starts, (std::vector<RecordingScripts::Start>{{0, -1, 0}}));
    EXPECT_EQ(w.player().tile(), (TilePos{20, 20})) << "no control before the entry script";
}

TEST_F(FieldPlay, AStepTakesFourFramesAndABoostedDashTwo) {
    struct Case {
        const char* what;
        bool boost;
        int held;
        int frames;
    };
    const Case cases[] = {
        {"walking", false, pad::kRight, 4},
        {"dashing without the boost is not faster", false, pad::kRight | pad::kCross, 4},
        {"walking with the boost", true, pad::kRight, 4},
        {"dashing with the boost", true, pad::kRight | pad::kCross, 2},
    };
    for (const Case& c : cases) {
        enter(openMap(), {20, 20});
        // The cases share one world, so the boost bit has to be cleared as well as set, or a case
        // could inherit it from an earlier one.
        if (c.boost)
            w.game.progress[kStateBits] |= kStateSpeedBoost;
        else
            w.game.progress[kStateBits] &= ~kStateSpeedBoost;
        // walkUntilIdle returns the number of frames it ran. One tile in 4 frames is a quarter of
        // a tile a frame on average, and the boosted dash covers half a tile.
        EXPECT_EQ(w.walkUntilIdle(c.held), c.frames) << c.what;
        EXPECT_EQ(w.player().tile(), (TilePos{21, 20})) << c.what;
        EXPECT_EQ(w.player().offset(), (PixelOffset{0, 0})) << c.what;
        w.field.forgetMap();
    }
}

TEST_F(FieldPlay, UpAndLeftHeldWalksLeft) {
    enter(openMap(), {20, 20});
    w.walkUntilIdle(pad::kUp | pad::kLeft);
    EXPECT_EQ(w.player().tile(), (TilePos{19, 20}));
    EXPECT_EQ(w.player().facing, kFaceLeft);
    // A count of 1 rules out that an upward step was taken as well as the one to the left.
    EXPECT_EQ(w.game.progress[kSteps], 1);
}

TEST_F(FieldPlay, WallsAndPeopleStopThePlayerWhoTurnsToFaceThem) {
    MapFile map = openMap();
    map.setTile(0, 21, 20, kWall);
    placePerson(map, 1, 20, 21);
    enter(map, {20, 20});
    // A refused step is over after one frame, against four for a walked one, yet it still turns
    // the player, who entered facing down.
    EXPECT_EQ(w.walkUntilIdle(pad::kRight), 1);
    EXPECT_EQ(w.player().tile(), (TilePos{20, 20}));
    EXPECT_EQ(w.player().facing, kFaceRight);
    w.walkUntilIdle(pad::kDown);
    EXPECT_EQ(w.player().tile(), (TilePos{20, 20}));
    EXPECT_EQ(w.player().facing, kFaceDown);
}

TEST_F(FieldPlay, BoundsKeepAWandererOnItsColumn) {
    MapFile map = openMap();
    EventPage& walker = placePerson(map, 1, 10, 10);
    walker.speedClass = 1;
    walker.wanderClass = 0;
    // Equal limits leave no room sideways, while rows 6 to 14 give nine rows to wander in.
    walker.minX = walker.maxX = 10;
    walker.minY = 6;
    walker.maxY = 14;
    // Four columns off the wanderer's column, so the player does not stand in its way.
    enter(map, {14, 10});
    std::set<int> rows;
    for (int i = 0; i < 3000; ++i) {
        w.frame();
        ASSERT_EQ(w.field.actor(1).x, 10) << "frame " << i;
        // The pixel offset is checked along with the tile, so a sideways step that has only just
        // begun would fail too.
        ASSERT_EQ(w.field.actor(1).offsetX, 0) << "frame " << i;
        ASSERT_GE(w.field.actor(1).y, 6);
        ASSERT_LE(w.field.actor(1).y, 14);
        rows.insert(w.field.actor(1).y);
    }
    EXPECT_GT(rows.size(), 3u) << "it does wander up and down";
}

TEST_F(FieldPlay, SlidesCarryOnUntilFloorOrAnObstacleAndCountNoSteps) {
    struct Case {
        const char* what;
        int16_t after; // the tile after three slide tiles
        TilePos end;
        int steps;
    };
    // From (20, 20) the party slides over 21, 22 and 23. With floor behind them it comes to rest
    // on 24, and only that arrival counts as a step; with a wall there it stops on 23, still on a
    // slide tile, and the count stays 0.
    const Case cases[] = {{"onto the floor", kFloor, {24, 20}, 1},
                          {"into a wall", kWall, {23, 20}, 0}};
    for (const Case& c : cases) {
        MapFile map = openMap();
        for (int x = 21; x <= 23; ++x) map.setTile(0, x, 20, kSlide);
        map.setTile(0, 24, 20, c.after);
        w.field.forgetMap();
        enter(map, {20, 20});
        w.game.progress[kSteps] = 0;
        w.game.progress[kStepsToEncounter] = 100;
        w.walkUntilIdle(pad::kRight);
        EXPECT_EQ(w.player().tile(), c.end) << c.what;
        EXPECT_EQ(w.game.progress[kSteps], c.steps) << c.what;
        // An ordinary step costs 2 here, so the floor case leaves 98 and the wall case the full
        // 100.
        EXPECT_EQ(w.game.progress[kStepsToEncounter], 100 - 2 * c.steps) << c.what;
    }
}

TEST_F(FieldPlay, OnALadderThePlayerFacesUp) {
    MapFile map = openMap();
    map.setTile(0, 20, 20, kLadder);
    enter(map, {21, 20});
    w.walkUntilIdle(pad::kLeft);
    EXPECT_EQ(w.player().tile(), (TilePos{20, 20}));
    // Walking left normally ends facing left, so facing up can only come from the ladder tile.
    EXPECT_EQ(w.player().facing, kFaceUp);
}

TEST_F(FieldPlay, TouchEventsStartOnStepEndOrOnABump) {
    MapFile map = openMap();
    EventPage& mat = placePerson(map, 1, 21, 20, 0);
    mat.trigger = 1;
    // Lets the player step onto the mat. The door below has no such flag and is drawn with the
    // wall tile, so it can only be bumped into.
    mat.passThrough = 1;
    mat.scriptLabel = 11;
    EventPage& door = placePerson(map, 2, 20, 21, kWall);
    door.drawnAsTile = 1;
    door.trigger = 1;
    door.scriptLabel = 12;
    enter(map, {20, 20});
    w.scripts.starts.clear();

    // One frame begins the four-frame step but does not finish it. The idle frames that follow
    // complete it with no button held, and only then does the mat's script start.
    w.frame(pad::kRight);
    EXPECT_TRUE(w.scripts.starts.empty()) << "not before the step ends";
    w.walkUntilIdle(0);
    EXPECT_EQ(w.scripts.starts, (std::vector<RecordingScripts::Start>{{11, -1, 1}}));

    w.scripts.starts.clear();
    // Goes back from the mat to (20, 20), which puts the door at (20, 21) directly below the
    // player.
    w.walkUntilIdle(pad::kLeft);
    w.walkUntilIdle(pad::kDown); // the door is in the way: a bump
    EXPECT_EQ(w.scripts.starts, (std::vector<RecordingScripts::Start>{{12, -1, 2}}));
    EXPECT_EQ(w.player().tile(), (TilePos{20, 20}));
}

TEST_F(FieldPlay, TalkingReachesAcrossACounterOnly) {
    struct Case {
        const char* what;
        int16_t between;
        int shopkeeperX;
        bool talks;
    };
    // The tile between is always laid at x = 21. In the first case the shopkeeper stands on that
    // very tile; in the others the talk has to pass over it to reach x = 22, which only the
    // counter allows.
    const Case cases[] = {
        {"right in front", kFloor, 21, true},
        {"across a counter", kCounter, 22, true},
        {"across a wall", kWall, 22, false},
        {"two tiles away on the floor", kFloor, 22, false},
    };
    for (const Case& c : cases) {
        MapFile map = openMap();
        map.setTile(0, 21, 20, c.between);
        placePerson(map, 1, c.shopkeeperX, 20).scriptLabel = 30;
        w.field.forgetMap();
        enter(map, {20, 20}, kFaceRight);
        w.scripts.starts.clear();
        w.frame(pad::kCircle);
        const std::vector<RecordingScripts::Start> expected =
            c.talks ? std::vector<RecordingScripts::Start>{{30, 1, 1}}
                    : std::vector<RecordingScripts::Start>{};
        EXPECT_EQ(w.scripts.starts, expected) << c.what;
    }
}

TEST_F(FieldPlay, LongJumpsGoOverGapsOnly) {
    struct Case {
        const char* what;
        int16_t first, second;
        bool jumps;
    };
    // The player looks right from x = 20, so the first tile is x = 21 and the second x = 22. Water
    // is passed over, a rock ends the search, and a free tile right in front leaves no gap to
    // jump.
    const Case cases[] = {
        {"over one gap onto the first free tile", kWater, kFloor, true},
        {"a solid object before the first free tile", kRock, kFloor, false},
        {"the first free tile is the next one", kFloor, kFloor, false},
    };
    for (const Case& c : cases) {
        MapFile map = openMap();
        map.setTile(0, 21, 20, c.first);
        map.setTile(0, 22, 20, c.second);
        w.field.forgetMap();
        enter(map, {20, 20}, kFaceRight);
        // The jump depends on who leads, so the level is raised on the member whose character id
        // equals this leader number. The range is one more than the level in both jump tests.
        w.game.progress[kFieldLeader] = 1;
        for (PartyMember& m : w.game.members)
            if (m[kMemberCharId] == 1) m[kMemberEspLevel] = 4; // range 5
        w.frame(pad::kSquare);
        // Right after the press the counter holds the length of the jump in tiles: 2 for a landing
        // on x = 22, and 0 when no jump began.
        EXPECT_EQ(w.field.jumpCounter(), c.jumps ? 2 : 0) << c.what;
        for (int i = 0; i < 20; ++i) w.frame();
        EXPECT_EQ(w.player().tile(), (TilePos{c.jumps ? 22 : 20, 20})) << c.what;
    }
}

TEST_F(FieldPlay, ALongJumpRaisesThePlayerAndStartsNoEncounter) {
    MapFile map = openMap();
    map.setTile(0, 21, 20, kWater);
    map.setTile(0, 22, 20, kWater);
    // Gives the map something to fight. With an empty list no battle could start anyway, and the
    // check at the end would prove nothing.
    w.game.encounters.rows[kFixtureMap][0] = 3;
    enter(map, {20, 20}, kFaceRight);
    w.game.progress[kFieldLeader] = 1;
    for (PartyMember& m : w.game.members)
        if (m[kMemberCharId] == 1) m[kMemberEspLevel] = 2; // range 3
    // Less than the cost of a single ordinary step, so any of the three jump steps would bring on
    // a battle if jumping ran the countdown down.
    w.game.progress[kStepsToEncounter] = 1;
    w.frame(pad::kSquare);
    // Water on 21 and 22 makes 23 the first free tile, exactly at the limit of range 3.
    ASSERT_EQ(w.field.jumpCounter(), 3);
    w.frame();
    // Heights are negative while the player is in the air.
    EXPECT_LT(w.field.jumpHeight(), 0);
    for (int i = 0; i < 20; ++i) w.frame();
    EXPECT_EQ(w.player().tile(), (TilePos{23, 20}));
    EXPECT_EQ(w.game.progress[kSteps], 3) << "jump steps are steps";
    EXPECT_EQ(w.links.count("battle"), 0);
}

TEST_F(FieldPlay, TheEncounterCountdownStartsABattleOrRollsAgainWhereNothingLives) {
    MapFile map = openMap();
    enter(map, {20, 20});
    // -E doubles the step cost: cost 2 takes 4 a step.
    w.programState.encounterRate = kFrequentEncounters;
    w.game.progress[kStepsToEncounter] = 100;
    w.walkUntilIdle(pad::kRight);
    EXPECT_EQ(w.game.progress[kStepsToEncounter], 96);
    w.programState.encounterRate = kNormalEncounters;

    // An empty list: the party stays and a new countdown (at least 12) starts.
    w.game.progress[kStepsToEncounter] = 2;
    // The step costs 2 and uses up the countdown exactly, so this step has to decide between a
    // battle and a new countdown.
    w.walkUntilIdle(pad::kRight);
    EXPECT_EQ(w.links.count("battle"), 0);
    EXPECT_GE(w.game.progress[kStepsToEncounter], 12);

    w.game.encounters.rows[kFixtureMap][0] = 3;
    w.game.progress[kStepsToEncounter] = 2;
    w.game.progress[kStepClock] = 0;
    w.walkUntilIdle(pad::kRight);
    EXPECT_EQ(w.links.count("battle"), 1);
    EXPECT_EQ(w.links.useList, 0);
    EXPECT_EQ(w.links.params, BattleParams{});
    EXPECT_EQ(w.game.progress[kStepClock], 1);
}

TEST_F(FieldPlay, TheShieldBearerKeepsOffFloorsHerShieldCannotHoldButMayLeaveThem) {
    MapFile map = openMap();
    map.header[kHeaderFloorDamage] = 100; // more than level 1 holds (75)
    map.setTile(0, 21, 20, kHazard);
    map.setTile(0, 22, 20, kHazard);
    enter(map, {20, 20});
    w.game.progress[kFieldLeader] = 2;
    // The leader's shield at level 1 holds 75 against a damage of 100, so the step onto x = 21 is
    // refused and she stays where she is.
    w.walkUntilIdle(pad::kRight);
    EXPECT_EQ(w.player().tile(), (TilePos{20, 20}));

    // Puts her straight onto the hazardous tile, which she could not have reached on foot. The
    // frame after it is again the entry script's.
    w.field.enterMap(kFixtureMap, {21, 20}, kFaceDown, false);
    w.frame();
    w.walkUntilIdle(pad::kUp);
    EXPECT_EQ(w.player().tile(), (TilePos{21, 19})) << "off the hazardous floor";
    // With a shield that holds she walks on it.
    for (PartyMember& m : w.game.members)
        if (m[kMemberCharId] == 2) m[kMemberEspLevel] = 2;
    w.walkUntilIdle(pad::kDown);
    EXPECT_EQ(w.player().tile(), (TilePos{21, 20}));
}

TEST_F(FieldPlay, AFloorThatWipesThePartyOutReturnsToTheTitle) {
    MapFile map = openMap();
    map.header[kHeaderFloorDamage] = 500;
    map.setTile(0, 21, 20, kHazard);
    enter(map, {20, 20});
    w.game.members[0][kMemberHp] = 1;
    w.walkUntilIdle(pad::kRight);
    // Compares the whole list of calls, so the return to the title must be the only hand-over,
    // made once.
    EXPECT_EQ(w.links.calls, std::vector<std::string>{"title 0"});
}

TEST_F(FieldPlay, ButtonsOpenTheCampMenuChangeTheLeaderAndSwitchTelepathy) {
    MapFile map = openMap();
    EventPage& boulder = placePerson(map, 1, 20, 21, kRock);
    boulder.drawnAsTile = 1;
    boulder.scriptLabel = 44;
    enter(map, {20, 20});
    // With the breaker leading, □ breaks what stands in front.
    w.scripts.starts.clear();
    w.frame(pad::kSquare);
    // The middle value is 3 for breaking, where a talk with the circle button passes 1.
    EXPECT_EQ(w.scripts.starts, (std::vector<RecordingScripts::Start>{{44, 3, 1}}));
    w.frame();

    w.frame(pad::kTriangle);
    EXPECT_EQ(w.links.count("camp menu"), 1);
    EXPECT_FALSE(w.field.menuRequested());

    // Gives the L button somebody to hand the lead to; the new leader's graphic must then show on
    // the player.
    w.game.members[3][kMemberPresent] = 1;
    w.frame();
    w.frame(pad::kL);
    EXPECT_EQ(w.game.progress[kFieldLeader], 3);
    EXPECT_EQ(w.player().graphic, w.game.members[3][kMemberGraphic]);

    w.frame();
    // The same button that broke the boulder now switches telepathy on, because its effect depends
    // on who leads.
    w.frame(pad::kSquare);
    EXPECT_TRUE(w.field.telepathyOn());
    w.frame();
    w.frame(pad::kL);
    EXPECT_FALSE(w.field.telepathyOn()) << "a leader change ends telepathy";
}

TEST_F(FieldPlay, SteppingOnAWarpSparkleRingsAndAllowsAJumpPointHere) {
    MapFile map = openMap();
    EventPage& warp = placePerson(map, 1, 21, 20, kGraphicWarpSparkle);
    warp.drawnAsTile = 1;
    warp.passThrough = 1;
    enter(map, {20, 20});
    // Drops whatever was played on entering, so the list holds just the sound of the step onto the
    // sparkle.
    w.sounds.played.clear();
    w.walkUntilIdle(pad::kRight);
    EXPECT_EQ(w.sounds.played, std::vector<int>{6});
    EXPECT_NE(w.game.progress[kStateBits] & kStateJumpRegisterAllowed, 0);
    EXPECT_EQ(w.field.effect(kEffectWarp).counter, 19) << "started at 20, drawn once";
    EXPECT_EQ(w.field.effect(kEffectWarp).at, (TilePos{21, 20}));
}

} // namespace
