// The course of a battle: its start, the order of turns, turn-losing ailments, escape, victory
// with growth and spoils, defeat with its retry, and the write-back into the game state.
#include "battle_fixture.h"

namespace {

// Drives BattleCore from start to leave, either one step at a time or by whole frames, and checks
// its state, its pending message and what reaches the game state. The party are fighters 0 to 3
// and enemies begin at 4; the order list marks unused places with negative numbers, which are
// dropped here. Game state is prepared before startWith, because the fighters are built from it,
// while changes to a fighter come after. The last tests press buttons to choose a command and a
// target.
std::vector<int> actorsInOrder(const BattleCore& core) {
    std::vector<int> out;
    for (int f : core.order())
        if (f >= 0) out.push_back(f);
    return out;
}

TEST_F(BattleTest, FirstCycleHoldsOnlyTheSideThatStrikesFirst) {
    fullParty();
    startWith({kSlime, kSlime});
    // 1 gives the first cycle to the party, -1 to the enemies.
    core.setFirstStrike(1);
    core.makeTurnOrder();
    for (int f : actorsInOrder(core)) EXPECT_LT(f, kFirstEnemy);
    EXPECT_EQ(actorsInOrder(core).size(), 4u);
    core.makeTurnOrder(); // from the second cycle on everybody acts
    EXPECT_EQ(actorsInOrder(core).size(), 6u);

    // A new start counts cycles from the beginning, so the next order is a first cycle again.
    startWith({kSlime, kSlime});
    core.setFirstStrike(-1);
    core.makeTurnOrder();
    EXPECT_EQ(actorsInOrder(core), (std::vector<int>{4, 5}));
}

TEST_F(BattleTest, GuardianActsTwiceFromTheSixthCycle) {
    startWith({kGuardian});
    for (int cycle = 1; cycle <= 7; ++cycle) {
        // Each call moves on to the next cycle, so the loop variable only keeps count beside it.
        core.makeTurnOrder();
        const auto order = actorsInOrder(core);
        const auto turns = std::count(order.begin(), order.end(), 4);
        EXPECT_EQ(turns, cycle >= 6 ? 2 : 1) << "cycle " << cycle;
    }
}

TEST_F(BattleTest, ActsFirstPropertyLeadsOnlyTheFirstCycle) {
    fullParty();
    defineItem(kResistCard, "はやてのくつ", 206, -32, {{kItemSpecial, kActsFirst}});
    state.equipment[3][1] = EquipSlot{kResistCard, -32};
    // With so low a base speed, only the property can put member 3 in front.
    state.members[3][kMemberBaseAttack + 2] = 1; // the slowest of all
    state.recomputeStats();
    startWith({kSlime});
    core.makeTurnOrder();
    EXPECT_EQ(core.order()[0], 3);
    core.makeTurnOrder();
    EXPECT_NE(core.order()[0], 3);
}

TEST_F(BattleTest, EqualKeysKeepFighterOrder) {
    fullParty();
    // The scripts answer 0 to every draw here, so equal speeds give equal keys. The slime has
    // speed 4 against 7 and comes last.
    for (PartyMember& m : state.members) m[kMemberBaseAttack + 2] = 7;
    state.recomputeStats();
    startWith({kSlime});
    core.makeTurnOrder();
    EXPECT_EQ(actorsInOrder(core), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(BattleTest, FrozenMemberNeverActsAndSaysSoEachTurn) {
    core.setAutoParty(true);
    core.setAutoAdvance(false); // the player reads every message and presses ○
    // The scarecrow only watches, so nothing ends the battle while the turns are counted.
    startWith({kScarecrow});
    core.fighter(0).ailment(kFrozen) = 3;
    random.fallback = 100; // the ice never melts
    std::vector<std::string> seen;
    BattleButtons confirm;
    confirm.confirm = true;
    // A message stays up for several frames. Remembering whether it was shown in the last frame
    // records it once per turn.
    bool shown = false;
    // The frame limit turns a battle that hangs into a failed size check.
    for (int frame = 0; frame < 1000 && seen.size() < 3; ++frame) {
        core.frame(confirm);
        const bool now = core.state() == kStateResults && core.actor() == 0;
        if (now && !shown) seen.push_back(pending());
        shown = now;
    }
    ASSERT_EQ(seen.size(), 3u);
    for (const std::string& m : seen)
        EXPECT_EQ(m, codes("みなみは＿こおりついたまま＿うごけない。"));
    // Lost turns do not count this ailment down, unlike sleep below.
    EXPECT_EQ(core.fighter(0).ailment(kFrozen), 3);
}

TEST_F(BattleTest, EnemiesThawMuchFasterInScriptedBattles) {
    const struct {
        int32_t useList;
        int drawMax, draw;
        bool thaws;
    } cases[] = {
        {1, 99, 79, true},
        {1, 99, 80, false}, // scripted: 80 in 100
        {0, 100, 0, true},
        {0, 100, 1, false}, // otherwise 1 in 101
    };
    // Draws 0 to 79 of 0..99 thaw in a scripted battle, which is 80 in 100; otherwise only 0 of
    // 0..100 does. The cases sit on both sides of each limit.
    for (const auto& c : cases) {
        startWith({kSlime});
        core.setUseList(c.useList);
        core.fighter(4).ailment(kFrozen) = 2;
        // With the enemies striking first, fighter 4 is alone in the first order, so startTurn
        // must take it.
        core.setFirstStrike(-1);
        core.makeTurnOrder();
        random.byMax[c.drawMax] = {c.draw};
        core.startTurn();
        // The turn goes straight to the results in both outcomes: thawing uses it up too.
        EXPECT_EQ(core.state(), kStateResults);
        EXPECT_EQ(pending(), codes(c.thaws ? "スライムは＿もとに＿もどった。"
                                           : "スライムは＿こおりついたまま＿うごけない。"))
            << c.useList << " " << c.draw;
    }
}

TEST_F(BattleTest, LastTurnOfSleepWakesAndStillLosesTheTurn) {
    startWith({kSlime});
    // 1 is the last turn of sleep: startTurn brings it to 0, yet the state moves on to the results
    // without a command.
    core.fighter(0).ailment(kAsleep) = 1;
    core.setFirstStrike(1);
    core.makeTurnOrder();
    core.startTurn();
    EXPECT_EQ(pending(), codes("みなみは＿めを＿さました。"));
    EXPECT_EQ(core.state(), kStateResults);
    EXPECT_EQ(core.fighter(0).ailment(kAsleep), 0);
}

TEST_F(BattleTest, FleeingSkipsPoisonAndKeepsKillsOutOfTheWriteBack) {
    state.ailments[0].bytes[kPoisoned] = 1;
    state.members[0][kMemberKills] = 2;
    startWith({kSlime});
    core.setUseList(0); // a random encounter can be fled
    // Differs from the 2 in the game state, so the check after leave shows which of them was kept.
    core.fighter(0)[kKills] = 7;
    act(0, 2, {kPartySide, 0}); // the teleport card
    // These calls do by hand what the frames would do for one action: prepare it, work out the
    // hit, apply it, then settle what follows.
    core.prepareAction();
    core.oneHit();
    core.applyResults();
    EXPECT_TRUE(core.fled());
    core.afterAction();
    // Still the starting HP, although the member is poisoned.
    EXPECT_EQ(core.fighter(0)[kHp], 72);
    EXPECT_EQ(pending(), codes("みなみは_にげだした。"));
    EXPECT_EQ(core.state(), kStateVictoryOrEscape);
    core.leave();
    EXPECT_EQ(state.members[0][kMemberKills], 2);
    // A fled battle counts both as an escape and as a battle.
    EXPECT_EQ(state.progress[kEscapes], 1);
    EXPECT_EQ(state.progress[kBattles], 1);
    EXPECT_EQ(core.exit(), BattleExit::Field);
}

TEST_F(BattleTest, RetryRepeatsTheEnemiesAndTheFirstStrike) {
    state.progress[kMapId] = 34;
    state.encounters.rows[34][0] = kSlime;
    state.encounters.rows[34][1] = kScarecrow;
    random.byMax[1] = {0, 1}; // group size 1, candidate P = the scarecrow
    // With 0 as the second argument an empty list is filled from the encounter row of the current
    // map; with 1 it is refused, as EmptyGroupIsRefusedWithoutAnyChange shows.
    ASSERT_TRUE(core.start(EnemyList{}, 0, BattleParams{}));
    ASSERT_EQ(core.fighter(4)[kFighterId], kScarecrow);
    core.rollFirstStrike();
    ASSERT_EQ(core.firstStrike(), 1);
    const std::string strike = pending();
    EXPECT_EQ(strike, codes("みなみの＿せんせいこうげき！"));

    // The only member present faints, so afterAction finds the party beaten.
    core.fighter(0).ailment(kFainted) = 1;
    act(0, 0, {kEnemySide, 0});
    core.afterAction();
    ASSERT_EQ(core.state(), kStateDefeat);
    core.defeatMessage();
    EXPECT_EQ(core.state(), kStateRetryPrompt);
    random.byMax[1] = {1, 0}; // a new roll would give the slime
    core.chooseRetry(0);
    EXPECT_EQ(core.fighter(4)[kFighterId], kScarecrow);
    EXPECT_EQ(core.enemyCount(), 1);
    EXPECT_EQ(core.fighter(0)[kHp], 72); // nothing of the lost battle was kept
    EXPECT_FALSE(core.fighter(0).fainted());
    // The number of draws so far; if it is unchanged after rollFirstStrike, the strike was
    // repeated and not rolled again.
    const size_t draws = random.asked.size();
    core.rollFirstStrike();
    EXPECT_EQ(random.asked.size(), draws);
    EXPECT_EQ(core.firstStrike(), 1);
    EXPECT_EQ(pending(), strike);
}

TEST_F(BattleTest, DefeatOverridesVictoryWhenTheLastMemberFallsToPoison) {
    startWith({kSlime});
    // The enemy is already out, so the battle would be won if poison did not take the member's
    // last HP in afterAction.
    core.fighter(4)[kAlive] = 0;
    core.fighter(0).ailment(kPoisoned) = 1;
    core.fighter(0)[kHp] = 1;
    act(0, 0, {kEnemySide, 0});
    core.afterAction();
    EXPECT_EQ(core.state(), kStateDefeat);
    EXPECT_EQ(pending(), codes("みなみたちは_ぜんめつした。"));
    EXPECT_TRUE(core.fighter(0).fainted());
    EXPECT_EQ(state.progress[kWipeOuts], 1);
}

TEST_F(BattleTest, StoryDefeatGoesToTheClosingSequenceWithoutARetry) {
    BattleParams params{};
    params.storyDefeat = 1;
    startWith({kTitan}, params);
    core.fighter(0).ailment(kFainted) = 1;
    act(0, 0, {kEnemySide, 0});
    core.afterAction();
    ASSERT_EQ(core.state(), kStateDefeat);
    // One frame is enough to end the battle here; an ordinary defeat goes on to the retry prompt.
    core.frame(BattleButtons{});
    EXPECT_FALSE(core.running());
    EXPECT_EQ(core.exit(), BattleExit::ClosingSequence);
    EXPECT_EQ(state.members[0][kMemberHp], 72); // nothing written back
}

TEST_F(BattleTest, GrowthMessageNamesStatsThenHp) {
    state.members[0][kMemberBaseMaxHp] = 40;
    startWith({kSlime});
    Fighter& f = core.fighter(0);
    // Growth words are laid out by stat, so the same kAttack offset picks the flag, the gathered
    // growth and the base stat.
    f.tempWord(kMayGrow + kAttack) = 1;
    f[kGrowth + kAttack] = 140;
    f[kHpGrowth] = 120;
    const int attack = f[kBaseStat + kAttack];
    core.victoryGrowthAndSpoils();
    // The 5 belongs to HP: the base maximum goes from 40 to 45, while attack rises by 1 and is
    // only named.
    EXPECT_EQ(pending(), codes("みなみは＿こうげきと＿HPが＿5＿あがった!\n"));
    EXPECT_EQ(f[kBaseStat + kAttack], attack + 1);
    EXPECT_EQ(f[kBaseMaxHp], 45);
    // Growth starts over from 0; nothing of the 140 is carried on.
    EXPECT_EQ(f[kGrowth + kAttack], 0);
    EXPECT_TRUE(audio.played(34));
    EXPECT_EQ(core.state(), kStateGrowthShown);
}

TEST_F(BattleTest, SpoilsGoToTheBagAndWinningWritesBack) {
    state.progress[kMoney] = 50;
    state.equipment[0][3] = EquipSlot{22, 1}; // a rice ball, eaten in the battle
    startWith({kSlime});
    random.byMax[120] = {0, 1}; // both drops come up
    // Removing the enemy rolls its drops, so the draws are queued before this call. The common
    // drop comes first, then the rare one.
    core.removeEnemy(4, false);
    EXPECT_EQ(core.drops()[0], 22);
    EXPECT_EQ(core.drops()[1], 23);
    // Value 0 marks the rice ball as used up; leave then empties that slot in the game state.
    core.fighter(0).slots[3].value = 0;
    core.victoryGrowthAndSpoils();
    EXPECT_EQ(pending(), codes("おにぎり\nあめだま＿を＿てにいれた。\n"));
    EXPECT_TRUE(audio.played(30));
    EXPECT_EQ(state.bag[0].itemId, 22);
    EXPECT_EQ(state.bag[1].itemId, 23);
    core.fighter(0)[kEspLevel] = 9;                  // the ESP level is never written back
    core.fighter(0).ailment(kPoisoned) = 1;          // the party keeps its ailments
    core.fighter(0).ailment(kAsleep) = 3;            // but not the battle's own
    core.fighter(0).slots[1] = EquipSlot{kStick, 7}; // only slot values go back
    core.leave();
    EXPECT_EQ(state.members[0][kMemberEspLevel], 1);
    EXPECT_EQ(state.ailments[0].bytes[kPoisoned], 1);
    EXPECT_EQ(state.ailments[0].bytes[kAsleep], 0);
    // The fighter's slot held the stick by then, so an unchanged id beside the new value 7 shows
    // that only the value was copied.
    EXPECT_EQ(state.equipment[0][1].itemId, kSpark);
    EXPECT_EQ(state.equipment[0][1].value, 7);
    // 50 from before and 10 for the slime.
    EXPECT_EQ(state.progress[kMoney], 60);
    EXPECT_EQ(state.equipment[0][3].itemId, 0); // used up
    EXPECT_EQ(audio.battleEnds, 1);
}

TEST_F(BattleTest, EmptyGroupIsRefusedWithoutAnyChange) {
    EXPECT_FALSE(core.start(EnemyList{}, 1, BattleParams{}));
    EXPECT_FALSE(core.running());
    EXPECT_TRUE(audio.sounds.empty());
    EXPECT_EQ(audio.battleStarts, 0);
}

TEST_F(BattleTest, SlotElevenAlwaysHoldsTheFixedCommand) {
    // This entry must give way: slot 11 is overwritten for members and enemies alike when the
    // battle starts.
    state.equipment[0][11] = EquipSlot{kStick, 5};
    startWith({kSlime});
    for (int f : {0, 4}) {
        EXPECT_EQ(core.fighter(f).slots[11].itemId, 90);
        EXPECT_EQ(core.fighter(f).slots[11].value, -64);
    }
}

TEST_F(BattleTest, AppearanceMessageListsDistinctNames) {
    startWith({kSlime, kSlime});
    EXPECT_EQ(pending(), codes("スライム\nが＿あらわれた！"));
    // The second slime stands last, so a repeated name is dropped even when other names come
    // between. The five names left break into lines after every second one.
    startWith({kSlime, kScarecrow, kGuardBot, kBoss, kTitan, kSlime});
    EXPECT_EQ(pending(), codes("スライム, カカシ,\nロボ, ボス,\nタイタン\nが＿あらわれた！"));
}

TEST_F(BattleTest, AutomaticBattleEndsAndWritesBack) {
    // The seed makes the whole battle repeatable, and the limit of 5000 frames below keeps one
    // that does not end from hanging the test.
    SeededRandom seeded(7);
    random.after = &seeded;
    fullParty();
    core.setAutoParty(true);
    startWith({kSlime, kSlime});
    for (int frame = 0; frame < 5000 && core.running(); ++frame) core.frame(BattleButtons{});
    EXPECT_FALSE(core.running());
    EXPECT_EQ(core.exit(), BattleExit::Field);
    EXPECT_EQ(state.progress[kBattles], 1);
    // Two slimes at 10 each.
    EXPECT_EQ(state.progress[kMoney], 20);
}

} // namespace

namespace {

// The player's command and target choice, one pressed button a frame after the pause that
// follows every state change.
class CommandChoiceTest : public BattleTest {
protected:
    void press(BattleButtons b) {
        // A button given during the pause would be lost, so three empty frames go by first.
        for (int i = 0; i < 3; ++i) core.frame(BattleButtons{});
        core.frame(b);
    }
    // Takes a pointer to one of the button flags and sets only that one.
    static BattleButtons with(bool BattleButtons::*field) {
        BattleButtons b;
        b.*field = true;
        return b;
    }
};

TEST_F(CommandChoiceTest, ButtonsChooseCommandAndTarget) {
    core.setAutoAdvance(false);
    startWith({kSlime, kSlime});
    random.fallback = 99; // no first strike; the party member is faster than the slimes
    // Automatic advance is off, so the opening messages need confirm; the loop stops as soon as a
    // command is asked for, before a press could choose one.
    for (int i = 0; i < 50 && core.state() != kStateChooseCommand; ++i)
        core.frame(with(&BattleButtons::confirm));
    ASSERT_EQ(core.state(), kStateChooseCommand);
    ASSERT_EQ(core.actor(), 0);

    press(with(&BattleButtons::pageDown)); // slot 4: empty, refused
    EXPECT_EQ(core.fighter(0).ailment(kChosenSlot), 4);
    EXPECT_EQ(core.fighter(0).ailment(kFirstVisibleRow), 1);
    press(with(&BattleButtons::confirm));
    EXPECT_EQ(core.state(), kStateChooseCommand);
    EXPECT_TRUE(audio.played(4));

    // Back from slot 4 to slot 0, then one down.
    press(with(&BattleButtons::pageUp));
    press(with(&BattleButtons::down)); // slot 1: the ESP card
    press(with(&BattleButtons::confirm));
    ASSERT_EQ(core.state(), kStateChooseTarget);
    EXPECT_TRUE(audio.played(3));
    EXPECT_EQ(core.target().side, kEnemySide);
    EXPECT_EQ(core.target().index, 0);
    press(with(&BattleButtons::right));
    EXPECT_EQ(core.target().index, 1);
    press(with(&BattleButtons::down)); // range 0: over to the party side
    EXPECT_EQ(core.target().side, kPartySide);
    press(with(&BattleButtons::cancel));
    EXPECT_EQ(core.state(), kStateChooseCommand);
    EXPECT_TRUE(audio.played(1));

    // Cancel kept slot 1 chosen, so this confirm opens the target choice again and the next one
    // accepts the first target.
    press(with(&BattleButtons::confirm));
    press(with(&BattleButtons::confirm)); // the first slime
    EXPECT_NE(core.state(), kStateChooseTarget);
    // The member starts with 43 PP and the ESP card costs 5. The earlier cancelled choice cost
    // nothing.
    EXPECT_EQ(core.fighter(0)[kPp], 43 - 5);
}

} // namespace
