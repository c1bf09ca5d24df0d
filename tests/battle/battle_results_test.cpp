// Applying results: ailments and their resistances, caps, deaths, removal with money and drops,
// learning from kill counts and the ESP-card drop.
#include "battle_fixture.h"

namespace {

TEST_F(BattleTest, SleepAndConfusionNeverExceedFifteenTurns) {
    startWith({kSlime});
    act(0, 0, {kEnemySide, 0});
    // The numbers of these effects are also the indexes of their ailments, which lets one loop
    // variable serve both calls.
    for (int effect : {11, 12}) {
        // Turns add up: 9, then 9 + 9 = 18 cut to 15, then 15 again. The third round shows that a
        // full counter stays at its cap.
        for (int times = 0; times < 3; ++times) {
            core.result(4).effect = effect;
            core.result(4).effectParam = 9;
            core.applyResults();
        }
        EXPECT_EQ(core.fighter(4).ailment(effect), 15) << effect;
    }
    // Six applications came before this, yet only the last message is there: each applyResults()
    // starts the pending text anew.
    EXPECT_EQ(pending(), codes("スライムは_こんらんした。\n"));
}

TEST_F(BattleTest, MachineResistsEveryAilmentButConfusion) {
    startWith({kGuardBot});
    act(0, 0, {kEnemySide, 0});
    const struct {
        int effect;
        const char* message;
    } resisted[] = {
        {1, "ロボは_びょうきに_つよい。\n"}, {2, "ロボは_マヒに_つよい。\n"},
        {3, "ロボは_どくに_つよい。\n"},     {4, "ロボは_もうもくに_つよい。\n"},
        {11, "ロボは_ねむりに_つよい。\n"},  {13, "ロボは_ちっそくに_つよい。\n"},
    };
    for (const auto& c : resisted) {
        core.result(4).effect = c.effect;
        core.result(4).effectParam = 3;
        core.applyResults();
        EXPECT_EQ(pending(), codes(c.message)) << c.effect;
        // The message alone would not prove resistance, so the counter is checked too. It must
        // still be 0 although the result asked for 3 turns.
        EXPECT_EQ(core.fighter(4).ailment(c.effect), 0) << c.effect;
    }
    // Machines lack only the confusion resistance (17) itself; the mind resistance (16) they
    // do have still keeps confusion off, as the confusion rule reads.
    EXPECT_FALSE(core.fighter(4).has(kResistConfusion));
    core.result(4).effect = 12;
    core.result(4).effectParam = 3;
    core.applyResults();
    EXPECT_EQ(pending(), codes("ロボは_こんらんに_つよい。\n"));
}

TEST_F(BattleTest, FiveDeathsInOneActionMakeOneMessage) {
    startWith({kSlime, kSlime, kSlime, kSlime, kSlime});
    act(0, 0, {kEnemySide, -1});
    // The results are written by hand in place of a calculation. An index of -1 in act() aims at
    // the whole side, so all five are applied in one action.
    for (int f = 4; f < 9; ++f) core.result(f).amount = 100;
    core.applyResults();
    EXPECT_EQ(pending(), codes("5たい_たおした。"));
    for (int f = 4; f < 9; ++f) EXPECT_FALSE(core.fighter(f).present());
    EXPECT_EQ(core.fighter(0)[kKills], 5);
    // Each slime carries 10, so five of them leave 50. The kills are credited to the acting
    // fighter 0.
    EXPECT_EQ(core.moneyFound(), 50);
    EXPECT_TRUE(audio.played(23));
}

TEST_F(BattleTest, FewerDeathsAreNamedOneByOne) {
    startWith({kSlime, kSlime});
    act(0, 0, {kEnemySide, -1});
    // The second slime's result stays untouched. It survives, and the single death is named
    // instead of counted.
    core.result(4).amount = 100;
    core.applyResults();
    EXPECT_EQ(pending(), codes("スライムは_しんだ。\n"));
    EXPECT_EQ(core.defeated(4), 1);
}

TEST_F(BattleTest, EnemyDyingOfPoisonLeavesThroughRemoval) {
    startWith({kSlime, kSlime});
    core.fighter(4).ailment(kPoisoned) = 1;
    core.fighter(4)[kHp] = 1;
    // The poisoned slime must itself be the actor, since the poison is worked out for the fighter
    // whose action has just ended. With 1 HP left, the smallest loss is fatal.
    act(4, 0, {kPartySide, 0});
    core.afterAction();
    EXPECT_FALSE(core.fighter(4).present());
    EXPECT_EQ(core.defeated(4), 1);
    EXPECT_EQ(core.moneyFound(), 10);
    EXPECT_TRUE(audio.played(23));
    // Removal also clears the ailments, so nothing of the dead enemy stays behind in its place.
    EXPECT_EQ(core.fighter(4).ailment(kPoisoned), 0);
}

TEST_F(BattleTest, TwelveDropsAtMostAndLaterOnesAreLost) {
    startWith({kSlime, kSlime, kSlime, kSlime, kSlime, kSlime, kSlime, kSlime});
    random.fallback = 1; // every common and rare drop comes up
    // Eight enemies have to fill twelve places, so some must leave more than one item. Those that
    // find no free place are dropped without disturbing the earlier ones.
    for (int f = 4; f < 12; ++f) core.removeEnemy(f, false);
    int filled = 0;
    for (int32_t d : core.drops()) filled += d != 0 ? 1 : 0;
    EXPECT_EQ(filled, 12);
}

TEST_F(BattleTest, KillCountsTeachItems) {
    startWith({kSlime});
    core.fighter(0)[kKills] = 9;
    act(0, 0, {kEnemySide, 0});
    random.fallback = 120; // no drops of the slime, no ESP card
    core.result(4).amount = 100;
    core.applyResults();
    EXPECT_EQ(core.fighter(0)[kKills], 10);
    // The tenth kill (9 + 1) reaches the count at which the item is learned. What is learned goes
    // into the same list as drops, here in its first place.
    EXPECT_EQ(core.drops()[0], kTeleport);
}

TEST_F(BattleTest, EspDropEndsWithoutACardWhenListBHasNoWeight) {
    // The only card of list B carries 99, which gives it no weight at level 3. The roll therefore
    // succeeds and still yields 0, meaning no card.
    defineItem(600, "とおいカード", 303, -64, {{kItemEspDropB, 99}});
    core.buildEspDropLists();
    startWith({kSlime});
    // The roll comes up (0), the level is the slime's spirit 3, list B is taken (50).
    random.byMax[99] = {0, 50};
    EXPECT_EQ(core.rollEspDrop(4, 0), 0);

    defineItem(601, "ちかいカード", 303, -64, {{kItemEspDropB, 3}});
    // The lists are made from the item definitions, so they must be rebuilt after a new card is
    // defined. Card 600 is still there, but only 601 can be drawn at level 3.
    core.buildEspDropLists();
    random.byMax[99] = {0, 50};
    EXPECT_EQ(core.rollEspDrop(4, 0), 601);
}

TEST_F(BattleTest, StatChangeOnTheActorSurvivesItsOwnDrift) {
    startWith({kSlime, kSlime});
    act(4, 0, {kEnemySide, 0});
    core.result(4).effect = 18;
    // The parameter packs two values: the change plus 32768 in the lower 16 bits, and the stat
    // number above them. The offset allows for negative changes: +10 is stored as 32778 and -10
    // would be 32758.
    core.result(4).effectParam = (10 + 32768) + 65536 * kAttack;
    core.applyResults();
    EXPECT_EQ(pending(), codes("スライムは_こうげきが_10_あがった！\n"));
    core.afterAction();
    // At the end of its own action a fighter's stats move back toward their reference. Here 15
    // stands well above 5, so without the exception for a fresh change some of the 10 would
    // already be gone.
    EXPECT_EQ(core.fighter(4).current(kAttack), 5 + 10);
}

} // namespace
