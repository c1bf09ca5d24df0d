// Choices made without the player: enemy commands, confused fighters and the weighted target.
#include "battle_fixture.h"

namespace {

// Checks what BattleCore picks without a player: chooseEnemyCommand leaves a slot number in
// kChosenSlot, and chooseTarget leaves a side and an index in target(). Each test defines its
// items and enemies before startWith, then scripts the draws or feeds them from a fixed seed. The
// first enemy is fighter 4, and slot 11 is the choice when no other command serves.
TEST_F(BattleTest, EnemyThatCannotPayForAnyCommandUsesTheFixedOne) {
    defineItem(553, "ひっさつ", 51, -32, {{kItemPpCost, 50}, {kItemPower, 99}});
    defineEnemy(kSlime, "スライム", {2, 30, 5, 2, 4, 3, {553, 553}, 10});
    startWith({kSlime});
    core.setCycle(2);
    core.chooseEnemyCommand(4);
    EXPECT_EQ(core.fighter(4).ailment(kChosenSlot), 11);
    // The search gives up instead of looping for ever: 100 draws with maximum 121 are counted.
    EXPECT_EQ(std::count(random.asked.begin(), random.asked.end(), 121), 100);
}

TEST_F(BattleTest, BehavioursTwoAndThreeWaitInTheFirstCycle) {
    for (int behaviour : {2, 3}) {
        defineEnemy(kSlime, "スライム", {2, 30, 5, 2, 4, 3, {kBite}, 10, 0, 0, behaviour});
        startWith({kSlime});
        core.setCycle(1);
        core.chooseEnemyCommand(4);
        EXPECT_EQ(core.fighter(4).ailment(kChosenSlot), 11) << behaviour;
        // The same enemy gets slot 0 now, so the 11 above came from the cycle and not from a lack
        // of commands.
        core.setCycle(2);
        random.byMax[121] = {121}; // the ordinary pick: slot 0
        core.chooseEnemyCommand(4);
        EXPECT_EQ(core.fighter(4).ailment(kChosenSlot), 0) << behaviour;
    }
}

TEST_F(BattleTest, EnemiesHitTheFrontMemberMostOften) {
    // A fixed seed gives the same sample on each run. With 20000 draws the standard deviation is
    // about 0.0035, so the tolerance of 0.02 is nearly six times that.
    SeededRandom seeded(11);
    random.after = &seeded;
    fullParty();
    startWith({kSlime});
    const int draws = 20000;
    int front = 0;
    for (int i = 0; i < draws; ++i) {
        core.chooseTarget(4, kBite, 1);
        front += core.target().index == 0 ? 1 : 0;
    }
    // 0.25 + 0.75 x (0.25 + 0.25 x 0.66 + 0.25 x 0.25) = 0.61
    EXPECT_NEAR(static_cast<double>(front) / draws, 0.61, 0.02);
}

TEST_F(BattleTest, ScriptedBossOpensWithItsOwnCommandsAndAvoidsShields) {
    SeededRandom seeded(5);
    random.after = &seeded;
    for (int id : {407, 454, 428, 620, 470}) defineItem(id, "わざ", 51, -32, {{kItemPower, 10}});
    defineEnemy(kBoss, "ボス", {1, 900, 20, 0, 8, 8, {kBite}, 100, 0, 0, 1});
    fullParty();
    startWith({kBoss});
    // Members 0 to 2 are shielded, which leaves index 3 as the one target expected in all 50
    // picks.
    for (int p = 0; p < 3; ++p) core.fighter(p).ailment(kShielded) = 1;
    core.setCycle(1);
    for (int i = 0; i < 50; ++i) {
        core.chooseEnemyCommand(4);
        const int slot = core.fighter(4).ailment(kChosenSlot);
        // 3 or 2 in the first cycle; below 10000 HP a pick may turn to 7 and, without ESP
        // reflection, on to 4.
        EXPECT_TRUE(slot == 2 || slot == 3 || slot == 4) << slot;
        EXPECT_EQ(core.target().side, kPartySide);
        EXPECT_EQ(core.target().index, 3);
    }
    // The enemy was defined with kBite alone, so these commands were put into its slots by the
    // battle.
    EXPECT_EQ(core.fighter(4).slots[1].itemId, 428);
    EXPECT_EQ(core.fighter(4).slots[6].itemId, 620);
    EXPECT_EQ(core.fighter(4).slots[7].itemId, 470);
}

TEST_F(BattleTest, ConfusedMemberMirrorsOnlyTheFirstRanges) {
    fullParty();
    startWith({kSlime, kSlime});
    defineItem(kResistCard, "ねらいうち", 103, -32, {{kItemRange, 4}});
    defineItem(702, "じぶんだけ", 303, -64, {{kItemRange, 10}});
    // The stick sets no range word, so its range is 0 and the attack turns on the party; ranges 4
    // and 10 below stay on the enemy side.
    core.chooseTarget(2, kStick, 2);
    EXPECT_EQ(core.target().side, kPartySide);
    core.chooseTarget(2, kResistCard, 2);
    EXPECT_EQ(core.target().side, kEnemySide);
    core.chooseTarget(2, 702, 2);
    EXPECT_EQ(core.target().side, kEnemySide);
    EXPECT_EQ(core.target().index, 2);
}

} // namespace
