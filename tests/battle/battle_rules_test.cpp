// The formulas under every rule: hit chance, drift, the level estimate and the properties.
#include "battle/battle_rules.h"
#include "battle_fixture.h"

namespace {

TEST(BattleFormulas, HitChance) {
    const struct {
        int accuracy, evasion, chance;
    } cases[] = {
        {9, 9, 98},   // near equals with low stats: capped at 98
        {10, 20, 81}, // above 50 from the accuracy bonus
        {0, 50, 24},  // below 30: halved and lifted
        {0, 200, 5},  // never below 5
    };
    for (const auto& c : cases)
        EXPECT_EQ(hitChance(c.accuracy, c.evasion), c.chance) << c.accuracy << " " << c.evasion;
}

TEST(BattleFormulas, DriftStepsBackTowardTheReference) {
    const struct {
        int current, reference, step;
    } cases[] = {
        {10, 10, 0},  {11, 10, -1}, {9, 10, 0}, // one below stays there
        {20, 10, -5}, {0, 100, 10}, {1000, 0, -1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drift(c.current, c.reference), c.step) << c.current << " " << c.reference;
}

TEST_F(BattleTest, LevelsOfBothSides) {
    startWith({kSlime});
    EXPECT_EQ(fighterLevel(core.fighter(0)), 5);
    EXPECT_EQ(fighterLevelNow(core.fighter(0)), 10);
    EXPECT_EQ(fighterLevel(core.fighter(4)), 3);
}

TEST_F(BattleTest, MachinesResistByTypeAndSlotsGrantTheirCodes) {
    defineItem(kResistCard, "おまもり", 206, -32, {{kItemSpecial, 1}, {kItemSpecial + 2, 47}});
    state.equipment[0][3] = EquipSlot{kResistCard, -32};
    startWith({kGuardBot});
    for (int code : {15, 16, 18, 19, 20, 21, 22}) EXPECT_TRUE(core.fighter(4).has(code)) << code;
    EXPECT_FALSE(core.fighter(4).has(17));
    EXPECT_TRUE(core.fighter(0).has(1));
    EXPECT_TRUE(core.fighter(0).has(47));
    EXPECT_FALSE(core.fighter(0).has(15));
}

} // namespace
