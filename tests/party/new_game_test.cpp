// A new game: the party that sets out, and what survives from a finished game.
#include "party_fixture.h"

#include <gtest/gtest.h>

namespace {

using NewGame = PartyTest;

// The fixture's SetUp has already run newGame(false), so the body reads the state that call left
// and does not start a game itself.
TEST_F(NewGame, StartsWithMinamiAloneAndTheStartingEquipment) {
    EXPECT_EQ(state.presentCount(), 1);
    const int hp[4] = {72, 175, 315, 198};
    const int spirit[4] = {4, 4, 4, 19};
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(member(p)[kMemberCharId], p);
        EXPECT_EQ(member(p)[kMemberGraphic], 34 + p);
        EXPECT_EQ(member(p)[kMemberEspLevel], 1);
        EXPECT_EQ(member(p)[kMemberHp], hp[p]);
        EXPECT_EQ(member(p)[kMemberBaseMaxHp], hp[p]);
        // The four stats sit in consecutive words, so + 3 reaches the last base stat.
        EXPECT_EQ(member(p)[kMemberBaseAttack + 3], spirit[p]);
        // Effective stats are worked out for present members only; the absent keep 0.
        for (int k = 0; k < 4 && p > 0; ++k) EXPECT_EQ(member(p)[kMemberAttack + k], 0) << p;
        EXPECT_EQ(slot(p, 0).itemId, 501 + p);
        EXPECT_EQ(slot(p, 0).value, kValueEspCard);
    }
    // Slot 0 holds the card checked above, so these lists start at slot 1: 505, at index 3 of
    // position 1, is expected in slot 4.
    const std::vector<std::vector<int>> rest = {
        {121, 401, 211}, {161, 285, 441, 505}, {133, 242, 340, 421}, {388, 202, 402, 331, 351}};
    for (int p = 0; p < 4; ++p)
        for (size_t i = 0; i < rest[static_cast<size_t>(p)].size(); ++i)
            EXPECT_EQ(slot(p, static_cast<int>(i) + 1).itemId, rest[static_cast<size_t>(p)][i]);
    EXPECT_EQ(state.progress[kFieldLeaderGraphic], 34);
    // Compared whole rather than masked, so any other state bit left on fails too.
    EXPECT_EQ(state.progress[kStateBits], kStateTeleportForbidden); // 505 sits on an absent member
    for (int m = 0; m < kMaterialEntries; ++m) {
        EXPECT_EQ(state.materials[static_cast<size_t>(m)].materialId, m);
        EXPECT_EQ(state.materials[static_cast<size_t>(m)].count, (m <= 2 || m == 4) ? 1 : 0);
    }
    EXPECT_EQ(espAt(0).value, -1);
    EXPECT_GE(field.resets, 1);
}

TEST_F(NewGame, ForgetsThePreviousGameButCanKeepTheClearCount) {
    // Each pass dirties the state again, so the second does not lean on what the first left.
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keeping the clear count" : "from scratch");
        state.markMap(100, 100, 3, 0);
        state.jumpPoints[4].mapId = 12;
        bagAt(0) = {kPotion, 1};
        espAt(0) = {kFire, 2};
        state.progress[kMoney] = 900;
        state.progress[kClears] = 2;
        state.stepTimers[5] = 77;
        flags.set(100);
        // Flag 28800 + item id is the item's catalogue entry. It survives along with the clear
        // count when keep is true, while flag 100 is cleared either way.
        flags.set(28800 + kPotion);

        state.newGame(keep);
        for (const MapMark& m : state.mapMarks) ASSERT_EQ(m.key, -1);
        EXPECT_EQ(state.jumpPoints[4].mapId, -1);
        EXPECT_EQ(bagAt(0).itemId, 0);
        EXPECT_EQ(espAt(0).itemId, 0);
        EXPECT_EQ(espAt(0).value, -1);
        EXPECT_EQ(state.progress[kMoney], 0);
        EXPECT_EQ(state.stepTimers[5], 0);
        EXPECT_EQ(flags.test(100), 0);
        EXPECT_EQ(state.progress[kClears], keep ? 2 : 0);
        EXPECT_EQ(flags.test(28800 + kPotion), keep ? 1 : 0);
    }
}

TEST_F(NewGame, StatsComeFromBaseValuesAndEquipment) {
    clearPosition0();
    member(0)[kMemberHp] = 72;
    slot(0, 1) = {kSuit, -32};
    slot(0, 2) = {kSword, 3};
    state.recomputeStats();
    // Base 72 plus the suit's 10. Below, attack is base 6 plus the sword's 6, and defence is base
    // 3 plus the suit's 5.
    EXPECT_EQ(member(0)[kMemberMaxHp], 82);
    EXPECT_EQ(member(0)[kMemberAttack], 6 + 6);
    EXPECT_EQ(member(0)[kMemberAttack + 1], 3 + 5);
    // HP is raised to the suit's maximum first, so that taking the suit off has something to cut.
    member(0)[kMemberHp] = 82;
    slot(0, 1) = {};
    state.recomputeStats();
    EXPECT_EQ(member(0)[kMemberHp], 72); // HP never above the new maximum

    slot(0, 3) = {321, 1}; // the walking-speed boost on a present member
    state.recomputeStats();
    EXPECT_NE(state.progress[kStateBits] & kStateSpeedBoost, 0);
    slot(0, 3) = {};
    // The bit must go again with the item: recomputeStats derives it from what is worn now.
    state.recomputeStats();
    EXPECT_EQ(state.progress[kStateBits] & kStateSpeedBoost, 0);
}

TEST_F(NewGame, CarryingItemsCardsMaterialsAndCards) {
    // Entry 63 stays free. addItem returns the index it filled, and the knife arrives with the
    // table's full durability of 20.
    for (int i = 0; i < 63; ++i) bagAt(i) = {kPotion, 1};
    EXPECT_EQ(state.addItem(kKnife), 63);
    EXPECT_EQ(bagAt(63).value, 20);
    EXPECT_EQ(state.addItem(kKnife), -1); // the 64 entries are full
    EXPECT_EQ(state.addItem(kFire), -1);  // ESP cards do not go into the bag
    EXPECT_EQ(state.addItem(9999), -1);

    EXPECT_EQ(state.addEspCard(kFire), 0);
    EXPECT_EQ(state.addEspCard(kHeal), 1);
    // A second copy joins the existing stack, so the index is 0 again and the count becomes 2.
    EXPECT_EQ(state.addEspCard(kFire), 0);
    EXPECT_EQ(espAt(0).value, 2);
    // Ids 102 to 355 are all different and none is kThunder (31), so there is neither a stack to
    // join nor a free entry.
    for (int i = 2; i < kEspEntries; ++i) espAt(i) = {static_cast<int16_t>(100 + i), 1};
    EXPECT_EQ(state.addEspCard(kThunder), -1); // 256 distinct cards: no room

    state.addMaterial(3, 5);
    // 5 - 9 would be -4; the count stops at 0.
    state.addMaterial(3, -9);
    state.addMaterial(40, 1); // no such material: ignored
    EXPECT_EQ(state.materials[3].count, 0);

    state.giveIdCard(6);
    EXPECT_TRUE(state.hasIdCard(6));
    EXPECT_FALSE(state.hasIdCard(5));
    // Card n is bit n, so card 6 alone gives 1 << 6 = 64.
    EXPECT_EQ(state.progress[kIdCards], 64);
}

} // namespace
