// A damaged save is mended field by field as it loads: each fault is put right where the game
// can go on with it, told on stderr in one line, and everything sound around it stays.
#include "party/loaded_state_checks.h"
#include "save_fixture.h"

#include <functional>

namespace {

using DamagedSave = SaveTest;

// Damages one field of a good game state, saves it and checks what loading makes of it. Each case
// pairs a change with the expected mended value and a piece of the message. The path is the same
// throughout: fill the state, break it, write the payload to a slot, load it through saves and
// inspect both the state and the LoadResult. Two further tests cover a current place that cannot
// be entered and payloads that end early. All of them work on the one state held by the SaveTest
// fixture.
struct Damage {
    const char* name;
    std::function<void(GameState&)> damage;            // as the payload carries it
    std::function<void(const GameState&)> expectation; // after the load
    const char* told;                                  // part of the stderr line
};

// Mending follows a few patterns: an unknown id empties its entry, a number out of range goes to
// the nearest limit (field leader 7 becomes 3, jump slots 40 become 31), and a bad destination or
// mark gets -1. The current place stays valid in these cases, so placeUsable is true.
TEST_F(DamagedSave, EachFaultIsMendedAndToldAndTheRestIsKept) {
    const std::vector<Damage> cases = {
        {"an item id beyond the table in the bag",
         [](GameState& s) {
             s.bag[5] = {9999, 3};
         },
         [](const GameState& s) { EXPECT_EQ(s.bag[5].itemId, 0); }, "bag: item id outside"},
        {"a negative id in an equipment slot",
         [](GameState& s) {
             s.equipment[1][7] = {-5, 2};
         },
         [](const GameState& s) { EXPECT_EQ(s.equipment[1][7].itemId, 0); },
         "equipment: item id outside"},
        {"an ESP id beyond the table",
         [](GameState& s) {
             s.espStock[9] = {800, 2};
         },
         [](const GameState& s) {
             EXPECT_EQ(s.espStock[9].itemId, 0);
             // An empty ESP entry has the value -1 as well as id 0, so clearing the id alone would
             // not be enough.
             EXPECT_EQ(s.espStock[9].value, -1);
         },
         "ESP stock: item id outside"},
        {"one ESP id in two entries",
         [](GameState& s) {
             s.espStock[7] = {kFire, 4};
         },
         [](const GameState& s) {
             // The counts are added into the earlier entry and the later one is emptied, so the
             // player loses no uses.
             EXPECT_EQ(s.espStock[0].value, 7); // 3 + 4
             EXPECT_EQ(s.espStock[7].itemId, 0);
         },
         "ESP stock: one id in two entries"},
        {"a negative ESP count", [](GameState& s) { s.espStock[0].value = -7; },
         [](const GameState& s) { EXPECT_EQ(s.espStock[0].value, 0); }, "ESP stock: count below 0"},
        {"a material entry of another material",
         [](GameState& s) {
             s.materials[4] = {17, 2};
         },
         [](const GameState& s) {
             // A material's id must equal its index. The id is put right and the count of 2 is
             // kept.
             EXPECT_EQ(s.materials[4].materialId, 4);
             EXPECT_EQ(s.materials[4].count, 2);
         },
         "materials: entry of another material"},
        {"a character that does not exist", [](GameState& s) { s.members[1][kMemberCharId] = 9; },
         [](const GameState& s) { EXPECT_EQ(s.members[1][kMemberCharId], 3); },
         "position 1: character outside 0..3"},
        {"a graphic beyond the sheet", [](GameState& s) { s.members[0][kMemberGraphic] = 500; },
         [](const GameState& s) { EXPECT_EQ(s.members[0][kMemberGraphic], 34); },
         "position 0: graphic outside"},
        {"more HP than the most", [](GameState& s) { s.members[1][kMemberHp] = 100000; },
         [](const GameState& s) { EXPECT_EQ(s.members[1][kMemberHp], s.members[1][kMemberMaxHp]); },
         "position 1: HP outside"},
        {"no position present",
         [](GameState& s) {
             for (auto& m : s.members) m[kMemberPresent] = 0;
         },
         [](const GameState& s) { EXPECT_TRUE(s.members[0].present()); },
         "no position holds a member"},
        {"an ailment byte that is not a flag",
         [](GameState& s) { s.ailments[2].bytes[kAilmentSick] = 200; },
         [](const GameState& s) { EXPECT_EQ(s.ailments[2].bytes[kAilmentSick], 1); },
         "position 2: ailment"},
        {"more jump slots than there are", [](GameState& s) { s.progress[kJumpSlotsMax] = 40; },
         [](const GameState& s) { EXPECT_EQ(s.progress[kJumpSlotsMax], 31); }, "jump slots"},
        {"a jump point to a map without a file", [](GameState& s) { s.jumpPoints[3].mapId = 400; },
         [](const GameState& s) { EXPECT_EQ(s.jumpPoints[3].mapId, -1); },
         "jump points: a destination that cannot be entered"},
        {"a jump point off the map", [](GameState& s) { s.jumpPoints[3].x = 300; },
         [](const GameState& s) { EXPECT_EQ(s.jumpPoints[3].mapId, -1); },
         "jump points: a destination that cannot be entered"},
        {"a radar mark of a map number beyond the list",
         [](GameState& s) {
             s.mapMarks[100] = {900, 1, 2, 0};
         },
         [](const GameState& s) { EXPECT_EQ(s.mapMarks[100].key, -1); },
         "radar marks: map number outside"},
        {"a field leader beyond the four", [](GameState& s) { s.progress[kFieldLeader] = 7; },
         [](const GameState& s) { EXPECT_EQ(s.progress[kFieldLeader], 3); }, "field leader"},
        {"negative money", [](GameState& s) { s.progress[kMoney] = -5; },
         [](const GameState& s) { EXPECT_EQ(s.progress[kMoney], 0); }, "money outside"},
        {"a negative play time", [](GameState& s) { s.progress[kPlayTime] = -1; },
         [](const GameState& s) { EXPECT_EQ(s.progress[kPlayTime], 0); }, "play time outside"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a fresh, filled state for each case, so damage from the one before cannot
        // carry over. Damage is applied last, after setCurrentPlace, so that nothing overwrites it
        // before the payload is taken.
        state.newGame(false);
        fillEveryBlock();
        state.setCurrentPlace(kCurrentPlaceJumpPoint);
        c.damage(state);
        writeSlot(0, payloadOf());
        // Wipes the state after writing, so the expectations see what the load brought back and
        // not leftovers in memory.
        state.newGame(false);
        ::testing::internal::CaptureStderr();
        const SaveFiles::LoadResult loaded = saves.load(0);
        const std::string stderrText = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(loaded.loaded);
        EXPECT_TRUE(loaded.placeUsable);
        c.expectation(state);
        // Exactly one fault also proves that the filled state is sound by itself and that one mend
        // does not set off another.
        ASSERT_EQ(loaded.faults.size(), 1u) << ::testing::PrintToString(loaded.faults);
        EXPECT_NE(loaded.faults[0].find(c.told), std::string::npos) << loaded.faults[0];
        // The whole stderr text is compared: program name, slot file, the same fault as in the
        // result, and a single newline.
        EXPECT_EQ(stderrText, "nightlark: save\\data00.dat.ico: " + loaded.faults[0] + "\n");
        // Mending the sound save changes nothing.
        EXPECT_TRUE(mendLoadedState(state).empty());
    }
}

TEST_F(DamagedSave, APlaceTheFieldCannotEnterLeavesTheCallerToChooseOne) {
    // Each lambda has a type of its own, so they are wrapped in one std::function type to share a
    // braced list.
    for (auto damage : {std::function<void(JumpPoint&)>([](JumpPoint& j) { j.mapId = 600; }),
                        std::function<void(JumpPoint&)>([](JumpPoint& j) { j.mapId = 12; }),
                        std::function<void(JumpPoint&)>([](JumpPoint& j) { j.y = -3; })}) {
        state.newGame(false);
        fillEveryBlock();
        state.setCurrentPlace(kCurrentPlaceJumpPoint);
        // Here the damaged entry is the current place itself. The load still succeeds, and
        // placeUsable false tells the caller to pick a destination before entering the field.
        damage(state.jumpPoints[kCurrentPlaceJumpPoint]);
        writeSlot(1, payloadOf());
        ::testing::internal::CaptureStderr();
        const SaveFiles::LoadResult loaded = saves.load(1);
        ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(loaded.loaded);
        EXPECT_FALSE(loaded.placeUsable);
        EXPECT_EQ(state.progress[kMoney], 4321); // the rest of the save is there
    }
}

TEST_F(DamagedSave, APayloadCutAnywhereLoadsAsFarAsItGoes) {
    fillEveryBlock();
    state.setCurrentPlace(kCurrentPlaceJumpPoint);
    // Taken once before the loop, so the cuts all shorten the same bytes even though later loads
    // change the state.
    const std::vector<uint8_t> whole = payloadOf();
    // Runs from an empty payload to one ending 10 bytes into the flags, so reading stops in
    // different blocks.
    for (size_t cut : {size_t{0}, size_t{50}, size_t{2200}, size_t{5000}, size_t{24519},
                       kPayloadFlagsOffset + 10}) {
        SCOPED_TRACE(cut);
        writeSlot(2, std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(cut)));
        ::testing::internal::CaptureStderr();
        // The state is not reset between cuts, so it is the load that must return the unreached
        // part to new-game values.
        const SaveFiles::LoadResult loaded = saves.load(2);
        ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(loaded.loaded);
        // Must be an ASSERT, since the next line reads the first element. Only that fault is
        // compared; the list may hold more.
        ASSERT_FALSE(loaded.faults.empty());
        EXPECT_EQ(loaded.faults[0], "the save ends early; the rest is new");
        // What was not reached is a new game's: ESP entries stay empty, marks free.
        EXPECT_EQ(state.espStock[255].value, -1);
        EXPECT_EQ(state.mapMarks[2047].key, -1);
        EXPECT_TRUE(mendLoadedState(state).empty());
    }
}

} // namespace
