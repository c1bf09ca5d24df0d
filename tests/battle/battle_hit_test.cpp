// One hit of an action: reflection, shields, crimson targets, firearms, the teleport card.
#include "battle_fixture.h"

namespace {

TEST_F(BattleTest, EspOnAReflectingAllyBouncesToAnEnemy) {
    fullParty();
    startWith({kSlime, kSlime});
    // Only the member being hit needs the status. The caster is an ally in fullParty(), so this
    // also shows that an ESP aimed at one's own side is turned toward the enemy side.
    core.fighter(1).tempWord(kReflectTurns) = 2;
    act(0, 1, {kPartySide, 1}); // スパーク on しば
    core.calculate(1);
    EXPECT_EQ(core.result(1).effect, 16);
    // The original target keeps effect 16 and the record of who received the ESP. The damage
    // itself is stored under fighter 4, the first enemy, so the result of fighter 1 alone does not
    // tell how the action ended.
    EXPECT_EQ(core.reflected(1), 1);
    // Spirit 4 x (0 + ap 2) = 8, less 0.005 x (8 x the slime's spirit 3): 7.
    EXPECT_EQ(core.result(4).amount, 7);
    core.applyResults();
    // rfind with position 0 is a prefix test. Only the start of the text is fixed here, so
    // whatever follows the reflection line is left open.
    EXPECT_EQ(pending().rfind(codes("しばは_ESPを_はねかえした！\n"), 0), 0u);
    EXPECT_EQ(core.fighter(4)[kHp], 23);
}

TEST_F(BattleTest, EspOfAnEnemyOnAReflectingMemberReturnsToItsCaster) {
    startWith({kSlime});
    giveSlot(4, 1, kSpark, -64);
    // Fighter 4 casts and fighter 0 reflects, so the calculation is asked for the member, yet the
    // damage has to turn up in the caster's own result.
    core.fighter(0).tempWord(kReflectTurns) = 2;
    act(4, 1, {kPartySide, 0});
    core.calculate(0);
    EXPECT_EQ(core.result(0).effect, 16);
    EXPECT_GT(core.result(4).amount, 0);
    EXPECT_EQ(core.result(0).amount, 0);
}

TEST_F(BattleTest, SealedCasterMissesOthers) {
    startWith({kSlime});
    core.fighter(0).ailment(kEspSealed) = 2;
    act(0, 1, {kEnemySide, 0});
    core.calculate(4);
    EXPECT_EQ(core.result(4).miss, 1);
    EXPECT_EQ(core.result(4).amount, 0);
}

TEST_F(BattleTest, ShieldTakesOneHitAndBreaks) {
    startWith({kSlime});
    core.fighter(0).ailment(kShielded) = 1;
    // Slot 0 is the plain attack. It stays the current action until the next act(), which is why
    // the same bite can be calculated again at the end of this test, once the shield is gone.
    act(4, 0, {kPartySide, 0}); // the slime bites
    core.calculate(0);
    EXPECT_EQ(core.result(0).amount, 0);
    EXPECT_EQ(core.result(0).effect, 10);
    // The -1 is carried out only by applyResults(): the count goes from 1 to 0 there and the
    // shield ends. Calculating alone leaves the fighter's ailment as it was.
    EXPECT_EQ(core.result(0).effectParam, -1);
    EXPECT_EQ(core.result(0).shown, 0);
    EXPECT_TRUE(audio.played(52));
    core.applyResults();
    EXPECT_EQ(pending(), codes("シールドは＿きえさった。\n"));
    EXPECT_FALSE(core.fighter(0).shielded());
    // Attack 5 x 2 + 8 = 18 against defence 3 x 5.
    EXPECT_EQ(core.calculate(0), 3);
}

TEST_F(BattleTest, CrimsonTargetIsAlwaysHitAndDefendsOnce) {
    random.fallback = 99; // every hit roll fails, every spread is at its top
    startWith({kSlime});
    act(4, 0, {kPartySide, 0});
    EXPECT_EQ(core.calculate(0), 0);
    EXPECT_EQ(core.result(0).miss, 1);
    // The action and the rolls stay the same between the two calculations, so the ailment alone
    // accounts for the change. With the usual five times defence the hit would be 23 - 15 = 8;
    // with one it is 23 - 3 = 20.
    core.fighter(0).ailment(kCrimson) = 1;
    // 18 + spread 5 against defence 3 x 1.
    EXPECT_EQ(core.calculate(0), 20);
    EXPECT_EQ(core.result(0).miss, 0);
}

TEST_F(BattleTest, FirearmsAgainstBossesAndInScriptedBattles) {
    struct Case {
        int enemy;
        int32_t useList;
        int drawMax, draw, amount;
    };
    const Case cases[] = {
        {kBoss, 0, 200, 0, 30},     {kBoss, 0, 200, 200, 50},     // 30..50 % outside scripts
        {kGuardian, 0, 200, 0, 15}, {kGuardian, 0, 200, 200, 25}, // the guardian halves again
        {kBoss, 1, 100, 0, 60},     {kBoss, 1, 100, 100, 70},     // 60..70 % in scripted battles
    };
    for (const Case& c : cases) {
        startWith({c.enemy});
        // This has to follow startWith(), which begins a scripted battle. The list decides both
        // the percentage and the range of the draw: 0 to 200 adds up to 20 points to 30, and 0 to
        // 100 adds up to 10 points to 60.
        core.setUseList(c.useList);
        // With the target's defence and the shooter's attack both at zero, the weapon's own damage
        // is all that is left. It comes to 100 before the boss rule, so the percentages can be
        // read straight from the amounts.
        core.fighter(4)[kCurrentStat + kDefence] = 0;
        giveSlot(0, 3, kGun, 30);
        core.fighter(0)[kCurrentStat + kAttack] = 0;
        act(0, 3, {kEnemySide, 0});
        // Scripted draws are queued by their upper bound, so a firearm that asked for the wrong
        // range would not receive this value.
        random.byMax[c.drawMax] = {c.draw};
        EXPECT_EQ(core.calculate(4), c.amount) << c.enemy << " " << c.useList << " " << c.draw;
    }
}

TEST_F(BattleTest, TeleportAgainstFarStrongerEnemiesAlwaysFails) {
    startWith({kTitan});
    // The use list must be 0 here. In a scripted battle the card fails whatever the strength of
    // the enemy, as the last part shows, and this failure would then prove nothing.
    core.setUseList(0);
    act(0, 2, {kPartySide, 0});
    core.calculate(0);
    EXPECT_FALSE(core.fled());
    core.applyResults();
    EXPECT_EQ(pending(), codes("みなみは_テレポートに_しっぱいした。\n"));

    startWith({kSlime}); // a weaker enemy: the party gets away
    core.setUseList(0);
    act(0, 2, {kPartySide, 0});
    core.calculate(0);
    EXPECT_TRUE(core.fled());
    EXPECT_EQ(view.fled, 1);

    startWith({kSlime}); // never out of a scripted battle
    // setUseList(0) is left out on purpose, so the battle keeps the scripted list given by
    // startWith(). The enemy is the same one the party has just escaped from.
    act(0, 2, {kPartySide, 0});
    core.calculate(0);
    EXPECT_FALSE(core.fled());
}

TEST_F(BattleTest, SickTargetTakesMoreAndAirborneTargetIsMissed) {
    startWith({kSlime});
    act(4, 0, {kPartySide, 0});
    core.fighter(0).ailment(kSick) = 1;
    // Sickness multiplies the finished damage by 1.8 in whole numbers: the bite's 3 becomes 54 /
    // 10 = 5.
    EXPECT_EQ(core.calculate(0), 3 * 18 / 10);
    // The target is still sick, so the miss also shows that being airborne wins over the sickness
    // bonus.
    core.fighter(0).ailment(kAirborne) = 1;
    EXPECT_EQ(core.calculate(0), 0);
    EXPECT_EQ(core.result(0).miss, 1);
}

TEST_F(BattleTest, StealingTakesMoneyUpToWhatTheEnemyCarries) {
    defineItem(702, "スリ", 51, -32, {{kItemBattleEffect, 41}});
    startWith({kSlime});
    giveSlot(0, 3, 702, -32);
    act(0, 3, {kEnemySide, 0});
    core.setMoney(100);
    // d = 5 - 3 - 0 + 30: a sure success; 5 + 16 x 1 (speed 5 against 4 counts as 1).
    random.byMax[20] = {0, 0};
    // Each queue holds two values because the theft is calculated twice, once for the full sum and
    // once against what is left.
    random.byMax[30] = {30, 30};
    random.byMax[16] = {5, 5};
    core.calculate(4);
    EXPECT_EQ(core.result(4).effect, 22);
    EXPECT_EQ(core.result(4).effectParam, 21);
    core.applyResults();
    EXPECT_EQ(pending(), codes("21R＿ぬすんだ。\n"));
    EXPECT_EQ(core.money(), 121);
    // The slime carries 10: at most 3 x 10 in all, so only 9 more.
    core.calculate(4);
    EXPECT_EQ(core.result(4).effectParam, 9);
}

TEST_F(BattleTest, RevengeHitsTheAttackerBack) {
    defineItem(703, "とげのよろい", 206, -32, {{kItemSpecial, kRevenge30}});
    // The slime is redefined with the armour before startWith(), so that the fighter made from
    // this definition already carries it.
    defineEnemy(kSlime, "スライム", {2, 300, 5, 2, 4, 3, {kBite, 703}, 10});
    startWith({kSlime});
    core.fighter(0)[kCurrentStat + kAttack] = 40;
    act(0, 0, {kEnemySide, 0}); // the stick: 40 + 10 against defence 2 x 5
    EXPECT_EQ(core.calculate(4), 40);
    // The attacker receives 30 % of the damage dealt: 40 x 30 / 100 = 12. It is stored in the
    // attacker's own result while the target's is being calculated, and gets its own animation
    // number.
    EXPECT_EQ(core.result(0).amount, 12);
    EXPECT_EQ(core.result(0).heal, 0);
    EXPECT_EQ(view.animations.back().target, 0);
    EXPECT_EQ(view.animations.back().number, 12);
}

TEST_F(BattleTest, GuardBlocksHitsButOnlyBulletproofGuardsStopBullets) {
    fullParty();
    startWith({kSlime});
    core.fighter(1).tempWord(kGuardKind) = 250;
    // A chance of 100 takes luck out of the test, so only the guard kind decides what is stopped.
    core.fighter(1).tempWord(kGuardChance) = 100;
    act(4, 0, {kPartySide, 1});
    EXPECT_EQ(core.calculate(1), 0);
    EXPECT_EQ(core.result(1).effect, 16);
    EXPECT_TRUE(audio.played(52));

    giveSlot(0, 3, kGun, 30);
    act(0, 3, {kPartySide, 1});
    // Guard kind 250 has just blocked the bite but lets the bullet through. Kind 245 then stops
    // the same shot with nothing else changed.
    EXPECT_GT(core.calculate(1), 0);
    core.fighter(1).tempWord(kGuardKind) = 245;
    EXPECT_EQ(core.calculate(1), 0);
}

TEST_F(BattleTest, ExtraHitEndsTheActionWithABonus) {
    defineItem(215, "れんげき", 101, -32, {{kItemPower, 10}, {kItemAp, 1}});
    defineItem(704, "ついげきのうでわ", 206, -32, {{kItemSpecial, kExtraAttack}});
    startWith({kSlime});
    giveSlot(0, 3, 215, -32);
    giveSlot(0, 4, 704, -32);
    // The bracelet is put in its slot after the battle has begun, so the property is switched on
    // by hand.
    core.fighter(0).properties[kExtraAttack] = 1;
    act(0, 3, {kEnemySide, 0});
    core.prepareAction();
    EXPECT_EQ(core.hitsLeft(), 2);
    // prepareAction() has to run first because it sets the count. Setting it to 0 afterwards jumps
    // over the ordinary hits to the point where the bonus is given.
    core.setHitsLeft(0); // the last hit
    core.announceAndCalculate();
    // (level 5 - 0.5 x level 3) x (5 + 250) x 0.0048 = 4.28
    EXPECT_EQ(core.result(4).amount, 4);
    EXPECT_EQ(pending(), codes("おまけ！"));
}

} // namespace
