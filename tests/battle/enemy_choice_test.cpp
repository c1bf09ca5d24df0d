// Target choice in all four modes, and the scripted boss's patience with shielded members.
#include "battle_fixture.h"

namespace {

constexpr int kAny = -2; // a random index of the side

TEST_F(BattleTest, TargetsFollowTheirRangeInEveryMode) {
    fullParty();
    startWith({kSlime, kSlime, kSlime});
    core.fighter(4)[kAlive] = 0; // the first enemy is gone: defaults skip it
    core.fighter(0).ailment(kFainted) = 1;
    struct Case {
        int range, mode, side, index;
    };
    const Case cases[] = {
        // The player's default target, where the cursor starts.
        {0, 0, kEnemySide, 1},
        {4, 0, kEnemySide, 1},
        {1, 0, kPartySide, 0}, // the first present member, fainted or not
        {5, 0, kPartySide, 0},
        {2, 0, kEnemySide, -1},
        {6, 0, kEnemySide, -1},
        {3, 0, kPartySide, -1},
        {7, 0, kPartySide, -1},
        {8, 0, kBothSides, -1},
        {10, 0, kPartySide, 2},
        // An enemy choosing (the actor here is the party position 2's mirror, enemy slot 2).
        {1, 1, kEnemySide, kAny},
        {2, 1, kPartySide, -1},
        {3, 1, kEnemySide, -1},
        {9, 1, kBothSides, -1},
        // A confused party member: ranges 0..3 turn round, 4..7 do not.
        {0, 2, kPartySide, kAny},
        {4, 2, kEnemySide, kAny},
        {1, 2, kEnemySide, kAny},
        {5, 2, kPartySide, kAny},
        {2, 2, kPartySide, -1},
        {6, 2, kEnemySide, -1},
        {3, 2, kEnemySide, -1},
        {7, 2, kPartySide, -1},
        {10, 2, kEnemySide, 2},
        // A confused enemy.
        {0, 3, kEnemySide, kAny},
        {4, 3, kPartySide, kAny},
        {1, 3, kPartySide, kAny},
        {5, 3, kEnemySide, kAny},
        {2, 3, kEnemySide, -1},
        {6, 3, kPartySide, -1},
        {3, 3, kPartySide, -1},
        {7, 3, kEnemySide, -1},
    };
    for (const Case& c : cases) {
        defineItem(kResistCard, "ためし", 101, -32, {{kItemRange, c.range}});
        const int actor = c.mode == 0 || c.mode == 2 ? 2 : kFirstEnemy + 2;
        core.chooseTarget(actor, kResistCard, c.mode);
        const BattleTarget t = core.target();
        EXPECT_EQ(t.side, c.side) << "range " << c.range << " mode " << c.mode;
        if (c.index != kAny) {
            EXPECT_EQ(t.index, c.index) << "range " << c.range << " mode " << c.mode;
        } else if (t.side == kEnemySide) {
            EXPECT_TRUE(t.index >= 1 && t.index <= 2) << "a living enemy, not " << t.index;
        } else {
            // Single random party targets are standing members for ranges 0 and 4.
            const bool standingOnly = c.range == 0 || c.range == 4;
            EXPECT_TRUE(t.index >= (standingOnly ? 1 : 0) && t.index <= 3)
                << "range " << c.range << " mode " << c.mode << " index " << t.index;
        }
    }
}

TEST_F(BattleTest, ConfusedEnemyWithASelfCommandKeepsToItself) {
    fullParty();
    startWith({kSlime, kSlime});
    defineItem(kResistCard, "じぶん", 51, -32, {{kItemRange, 10}});
    core.chooseTarget(5, kResistCard, 3);
    EXPECT_EQ(core.target().side, kEnemySide);
    EXPECT_EQ(core.target().index, 1);
}

TEST_F(BattleTest, ScriptedBossTakesAShieldedMemberOnlyAfterAHundredDraws) {
    SeededRandom seeded(7);
    random.after = &seeded;
    for (int id : {407, 454, 428, 620, 470}) defineItem(id, "わざ", 51, -32, {{kItemPower, 10}});
    defineEnemy(kBoss, "ボス", {1, 900, 20, 0, 8, 8, {kBite}, 100, 0, 0, 1});
    fullParty();
    startWith({kBoss});
    core.fighter(0).ailment(kShielded) = 1;
    core.fighter(1).ailment(kAirborne) = 1;
    core.fighter(2).ailment(kShielded) = 1;
    core.fighter(3).ailment(kAirborne) = 1;
    core.setCycle(1);
    random.asked.clear();
    core.chooseEnemyCommand(4);
    EXPECT_EQ(core.target().side, kPartySide);
    // Every draw of a member among the four asks random(0..3): all hundred were made.
    EXPECT_EQ(std::count(random.asked.begin(), random.asked.end(), 3), 100);

    // An ordinary enemy takes the first draw, shield or not.
    random.asked.clear();
    core.chooseTarget(4, kBite, 1);
    EXPECT_EQ(std::count(random.asked.begin(), random.asked.end(), 3), 1);
}

} // namespace
