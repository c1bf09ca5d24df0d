// What the field asks of the game state: encounters, floor damage, leader, radar marks, flags.
#include "party_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using FieldRules = PartyTest;

void setList(GameState& s, int map, std::initializer_list<int> enemies) {
    auto& row = s.encounters.rows[static_cast<size_t>(map)];
    row.fill(0);
    int i = 0;
    for (int e : enemies) row[static_cast<size_t>(i++)] = e;
}

TEST_F(FieldRules, EncounterGroupSizesAndVarieties) {
    for (int p = 0; p < 4; ++p) member(p)[kMemberPresent] = 1; // n = 4
    state.progress[kMoney] = 1000;
    state.progress[kMapId] = 7;
    setList(state, 7, {11, 12, 13, 14, 15});
    // Candidates P..T are list entries 0..4 = enemies 11..15.
    struct Case {
        int sizeRoll;  // random(0..n): size = roll + 1
        int wholeRoll; // random(0..100) < 35: size = n
        int threeRoll; // n = 4: random(0..100) < 20: size = 3
        int variety;
        std::vector<int> group;
    };
    const Case cases[] = {
        {0, 50, 50, 0, {11}},
        {1, 50, 50, 1, {11, 12}},
        {1, 50, 50, 0, {11, 11}},
        {2, 50, 50, 2, {11, 12, 13}},
        {2, 50, 50, 1, {11, 12, 12}},
        {2, 50, 50, 0, {11, 11, 11}},
        {3, 50, 50, 3, {11, 12, 13, 14}},
        {3, 50, 50, 2, {11, 12, 12, 13}},
        {3, 50, 50, 1, {11, 11, 12, 12}},
        {3, 50, 50, 0, {11, 11, 11, 11}},
        {4, 50, 50, 4, {11, 12, 13, 14, 15}},
        {4, 50, 50, 3, {11, 12, 12, 12, 12}},
        {4, 50, 50, 2, {11, 11, 12, 13, 13}},
        {4, 50, 50, 1, {11, 12, 14, 12, 13}},
        {4, 50, 50, 0, {11, 11, 11, 11, 11}},
        {0, 34, 50, 3, {11, 12, 13, 14}}, // 35 in 101: the whole party's size
        {4, 50, 19, 2, {11, 12, 13}},     // with four members, 20 in 101: three
    };
    for (const Case& c : cases) {
        random.values = {c.sizeRoll, c.wholeRoll, c.threeRoll, c.variety, 0, 1, 2, 3, 4};
        random.asked.clear();
        state.rollEncounterGroup();
        std::vector<int> got;
        for (int32_t e : state.encounterGroup)
            if (e != 0) got.push_back(e);
        EXPECT_EQ(got, c.group) << "size roll " << c.sizeRoll << " variety " << c.variety;
        ASSERT_GE(random.asked.size(), 4u);
        EXPECT_EQ(random.asked[0], 4);
        EXPECT_EQ(random.asked[4], 4); // candidates come from the five-entry list
    }
}

TEST_F(FieldRules, EncounterGroupLimitsAndTheRareGroup) {
    state.progress[kMapId] = 7;
    setList(state, 7, {21, 22});
    // Alone and poor: never more than one enemy.
    state.progress[kMoney] = 100;
    random.values = {1, 50, 0, 0, 0, 0, 0, 0};
    state.rollEncounterGroup();
    EXPECT_EQ(state.encounterGroup[0], 21);
    EXPECT_EQ(state.encounterGroup[1], 0);

    // Map 53 makes small groups five strong, and 1 in 14 the rare enemy alone.
    state.progress[kMapId] = 53;
    state.progress[kMoney] = 1000;
    setList(state, 53, {31});
    random.values = {0, 50, 0, 0, 0, 0, 0, 0, 5};
    state.rollEncounterGroup();
    EXPECT_EQ(std::count(state.encounterGroup.begin(), state.encounterGroup.end(), 31), 5);
    random.values = {0, 50, 0, 0, 0, 0, 0, 0, 0};
    state.rollEncounterGroup();
    EXPECT_EQ(state.encounterGroup[0], 38);
    EXPECT_EQ(state.encounterGroup[1], 0);
    EXPECT_EQ(random.asked.back(), 13);
}

TEST_F(FieldRules, EmptyEncounterListGivesNoGroup) {
    state.progress[kMapId] = 9;
    setList(state, 9, {});
    state.encounterGroup[0] = 99;
    random.values = {0, 50, 0};
    state.rollEncounterGroup();
    for (int32_t e : state.encounterGroup) EXPECT_EQ(e, 0);
    // A map number outside the table has no list either.
    state.progress[kMapId] = 5000;
    state.rollEncounterGroup();
    EXPECT_EQ(state.encounterGroup[0], 0);
}

TEST_F(FieldRules, StepsToEncounterFollowTheNormalSpread) {
    state.gauss().seed(1234);
    state.progress[kEncounterBase] = 20;
    state.progress[kEncounterRange] = 5;
    double sum = 0, sumSq = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        state.rollStepsToEncounter();
        const int x = state.progress[kStepsToEncounter];
        EXPECT_GE(x, 12);
        sum += x;
        sumSq += static_cast<double>(x) * x;
    }
    // 2 * (20 + 5g): mean about 40 (a little lower from truncation), spread about 10.
    const double mean = sum / n;
    EXPECT_NEAR(mean, 39.5, 1.0);
    EXPECT_NEAR(std::sqrt(sumSq / n - mean * mean), 10.0, 1.0);

    state.progress[kEncounterBase] = 0;
    state.progress[kEncounterRange] = 0;
    state.rollStepsToEncounter();
    EXPECT_EQ(state.progress[kStepsToEncounter], 12);
}

TEST_F(FieldRules, FloorDamage) {
    for (int p = 0; p < 3; ++p) member(p)[kMemberPresent] = 1;
    member(0)[kMemberHp] = 50;
    member(1)[kMemberHp] = 20;
    member(2)[kMemberHp] = 30;
    field.damage = 20;
    EXPECT_TRUE(state.floorDamage(false));
    EXPECT_EQ(member(1)[kMemberHp], 20); // only the answer without apply

    EXPECT_TRUE(state.floorDamage(true));
    EXPECT_EQ(member(0)[kMemberHp], 30);
    EXPECT_EQ(member(1)[kMemberHp], 0); // damage equal to HP: standing at 0
    EXPECT_EQ(state.ailments[1].bytes[kAilmentFainted], 0);
    EXPECT_EQ(member(2)[kMemberHp], 10);

    EXPECT_TRUE(state.floorDamage(true));
    EXPECT_EQ(state.ailments[1].bytes[kAilmentFainted], 1);
    EXPECT_EQ(state.ailments[2].bytes[kAilmentFainted], 1);
    EXPECT_EQ(member(0)[kMemberHp], 10);
    EXPECT_EQ(field.wipeOut, -1);

    // The last one standing is kept at 1 HP; she had more than 1 HP, so no wipe-out.
    EXPECT_TRUE(state.floorDamage(true));
    EXPECT_EQ(member(0)[kMemberHp], 1);
    EXPECT_EQ(state.ailments[0].bytes[kAilmentFainted], 0);
    EXPECT_EQ(field.wipeOut, 0);
    EXPECT_TRUE(state.floorDamage(true));
    EXPECT_EQ(member(0)[kMemberHp], 1);
    EXPECT_EQ(field.wipeOut, 1);

    // みさ leading with her shield holds floors up to her level's threshold.
    state.progress[kFieldLeader] = 2;
    member(2)[kMemberEspLevel] = 1;
    field.damage = 75;
    EXPECT_FALSE(state.floorDamage(true));
    field.damage = 76;
    EXPECT_TRUE(state.floorDamage(false));
    member(2)[kMemberEspLevel] = 7;
    field.damage = 999;
    EXPECT_FALSE(state.floorDamage(false));
}

TEST_F(FieldRules, LeaderCyclesThroughPresentMembers) {
    member(2)[kMemberPresent] = 1;
    state.cycleFieldLeader();
    EXPECT_EQ(state.progress[kFieldLeader], 2);
    EXPECT_EQ(state.progress[kFieldLeaderGraphic], 36);
    EXPECT_EQ(field.sprite, 36);
    state.cycleFieldLeader();
    EXPECT_EQ(state.progress[kFieldLeader], 0);
    EXPECT_EQ(field.sprite, 34);
}

TEST_F(FieldRules, MapMarksFormARingWithOneFreeEntry) {
    state.markMap(400, 800, 5, 1);
    EXPECT_EQ(state.mapMarks[0].key, 5);
    EXPECT_EQ(state.mapMarks[0].x, 100);
    EXPECT_EQ(state.mapMarks[0].y, 200);
    EXPECT_EQ(state.mapMarks[1].key, -1);
    state.markMap(404, 804, 5, 1); // within 2 of an existing mark: nothing
    state.markMap(407, 800, 5, 1); // 101: still within
    EXPECT_EQ(state.mapMarks[1].key, -1);
    state.markMap(408, 800, 5, 1); // 102: far enough
    state.markMap(400, 800, 5, 2); // another colour class
    state.markMap(400, 800, 6, 1); // another map
    EXPECT_EQ(state.mapMarks[1].x, 102);
    EXPECT_EQ(state.mapMarks[2].key2, 2);
    EXPECT_EQ(state.mapMarks[3].key, 6);
    EXPECT_EQ(state.mapMarks[4].key, -1);

    // Fill the ring: the newest mark always frees the entry after it.
    for (int i = 4; i < kMapMarkCount + 10; ++i) state.markMap(i * 16, 0, 7, 0);
    int free = 0;
    for (const MapMark& m : state.mapMarks) free += m.key == -1 ? 1 : 0;
    EXPECT_EQ(free, 1);
}

TEST_F(FieldRules, MenuExitSetsStepCostAndPossessionFlags) {
    struct Case {
        std::vector<int> worn;
        int cost;
    };
    const Case cases[] = {{{}, 2}, {{88}, 1}, {{89}, 5}, {{88, 89}, 2}};
    for (const Case& c : cases) {
        for (int s = 1; s < kUsedSlots; ++s) slot(3, s) = {}; // position 3 is not present
        int s = 1;
        for (int id : c.worn) slot(3, s++) = {static_cast<int16_t>(id), -32};
        state.refreshOnMenuExit();
        EXPECT_EQ(state.progress[kEncounterStepCost], c.cost);
    }
    bagAt(10) = {32, 1};
    espAt(4) = {382, 1};
    flags.set(11);
    state.refreshOnMenuExit();
    EXPECT_EQ(flags.test(10), 1);
    EXPECT_EQ(flags.test(11), 1); // set before: never cleared here
    EXPECT_EQ(flags.test(12), 0);
    EXPECT_EQ(flags.test(13), 1);
    EXPECT_EQ(flags.test(14), 0);
    state.progress[kClears] = 1;
    state.refreshOnMenuExit();
    EXPECT_EQ(flags.test(14), 1);
}

TEST_F(FieldRules, CatalogueFlagsCountWhatWasHeld) {
    clearPosition0();
    slot(0, 1) = {kSword, 1};
    slot(1, 1) = {kKnife, 1}; // position 1 is not present: not counted
    bagAt(5) = {kPotion, 1};
    espAt(200) = {kFire, 0};
    state.progress[kMoney] = 500;
    state.updateCatalogue();
    for (int id : {501, int{kSword}, int{kPotion}, int{kFire}})
        EXPECT_EQ(flags.test(28800 + id), 1) << id;
    EXPECT_EQ(flags.test(28800 + kKnife), 0);
    EXPECT_EQ(state.catalogueSeen, 4);
    EXPECT_EQ(flags.test(28890), 1); // the fixed command, set after counting
    state.updateCatalogue();
    EXPECT_EQ(state.catalogueSeen, 5);
    EXPECT_EQ(state.progress[kMaxMoney], 500);
    state.progress[kMoney] = 20;
    state.updateCatalogue();
    EXPECT_EQ(state.progress[kMaxMoney], 500);
}

TEST_F(FieldRules, CurrentPlaceKeepsWholeCharacters) {
    state.progress[kMapId] = 33;
    field.x = 115;
    field.y = 132;
    field.place = toSjis("みなとまち");
    state.setCurrentPlace(32);
    EXPECT_EQ(state.jumpPoints[32].mapId, 33);
    EXPECT_EQ(state.jumpPoints[32].x, 115);
    EXPECT_EQ(sjisToUtf8(state.jumpPoints[32].name), "みなとまち");
    std::string longName = "a";
    for (int i = 0; i < 40; ++i) longName += toSjis("あ");
    field.place = longName;
    state.setCurrentPlace(0);
    EXPECT_EQ(std::string(state.jumpPoints[0].name).size(), 63u); // "a" + 31 whole characters
}

} // namespace
