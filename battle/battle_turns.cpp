// The course of a cycle: the order of turns, the start of a turn with its turn-losing ailments,
// preparing an action with growth from use, the hits one at a time, and the checks after it.
#include "battle/battle_core.h"
#include "battle/battle_rules.h"
#include "battle/battle_text.h"
#include "party/game_ids.h"
#include "party/game_state.h"
#include "ui/list_cursor.h"
#include "ui/message_system.h"

#include <algorithm>
#include <cmath>

namespace {

// Key of an empty place. It must lie below every real key, so that empty places sort to the end of
// the order.
constexpr int kNoKey = -32768;
constexpr int kFirstActorBonus = 999999;
constexpr int kCommandRowsInView = 4;
constexpr int kExtraHitAnimation = 11;
constexpr int kAfterLastHitWait = 7;

// Growth tables by cycle number (cycles 0..9).
constexpr int kGrowthA[10] = {0, 9, 6, 5, 3, 3, 2, 2, 2, 2};
// Both tables are read with cycle_ after makeTurnOrder() has raised it, so actions in the first
// cycle use entry 1: 9 and 16.
constexpr int kGrowthB[10] = {0, 16, 8, 8, 6, 6, 2, 2, 2, 2};

constexpr bool takesExtraHit(int id) {
    return id == 215 || id == 217 || id == 218 || id == 219 || id == 221 || id == 222 || id == 231;
}

} // namespace

// Gives each fighter two places, 2f and 2f + 1, then sorts keys and order_ together. The second
// place stays empty except for the guardian. After the sort the used places lie in front, which
// lets afterAction() stop at the first -1.
void BattleCore::makeTurnOrder() {
    std::array<int, kOrderLength> keys;
    keys.fill(kNoKey);
    order_.fill(-1);
    // cycle_ is raised only at the end of this method, so here it still counts the cycles already
    // ordered.
    const bool firstCycle = cycle_ == 0;
    for (int f = 0; f < kFighterCount; ++f) {
        if (firstCycle && firstStrike_ == 1 && f >= kFirstEnemy) continue;
        if (firstCycle && firstStrike_ == -1 && f < kFirstEnemy) continue;
        const Fighter& fi = fighter(f);
        // A fainted party member can still be present and get a place; startTurn() then passes the
        // turn on.
        if (!fi.present()) continue;
        const double s = fi.current(kSpeed);
        // The spread grows with speed: at speed 100 it is 0.09 * 100 + 3 = 12, so a draw of 1
        // gives a key of 112. Every call draws anew.
        auto key = [&] { return static_cast<int>(s + gauss_.next() * (0.09 * s + 3)); };
        const size_t first = static_cast<size_t>(2 * f);
        int k = key();
        if (fi.isPartyMember()) k += rnd(5);
        // Large enough to put the fighter ahead of ordinary speeds, in the first cycle only.
        if (firstCycle && fi.has(kActsFirst)) k += kFirstActorBonus;
        keys[first] = k;
        order_[first] = f;
        // cycle_ is 5 when the sixth cycle is ordered, so from then on the guardian acts twice,
        // the second time with a key of its own.
        if (cycle_ > 4 && fi.isEnemy() && fi[kFighterId] == enemy::kGuardian) {
            keys[first + 1] = key();
            order_[first + 1] = f;
        }
    }
    // Largest key first; a later key takes the place only when strictly larger.
    for (int i = 0; i < kOrderLength - 1; ++i) {
        int best = i;
        for (int j = i + 1; j < kOrderLength; ++j)
            if (keys[static_cast<size_t>(j)] > keys[static_cast<size_t>(best)]) best = j;
        std::swap(keys[static_cast<size_t>(i)], keys[static_cast<size_t>(best)]);
        // Must be swapped together with the key, or the keys would no longer belong to their
        // fighters.
        std::swap(order_[static_cast<size_t>(i)], order_[static_cast<size_t>(best)]);
    }
    ++cycle_;
    orderPos_ = 0;
}

void BattleCore::startTurn() {
    actor_ = order_[static_cast<size_t>(orderPos_)];
    if (actor_ < 0) {
        // A cycle in which nobody can act: the battle is decided already (or the next cycle
        // brings the other side in after a first strike).
        setState(kStateMakeOrder);
        // Called after setState(), because a victory or defeat found here replaces the state just
        // set.
        checkVictoryAndDefeat();
        return;
    }
    Fighter& a = fighter(actor_);
    const bool able = a.present() && !a.fainted() && !a.airborne();
    if (able && a.has(kRegenerates)) {
        // A maximum of 120 heals 12 + 1 plus the roll. The popup shows the full amount even when
        // the HP stop at the maximum.
        const int heal = a[kMaxHp] / 10 + rnd(2) + 1;
        view_.showPopup(actor_, heal, true);
        a[kHp] = std::min(a[kHp] + heal, a[kMaxHp]);
    }
    // A guard lasts until the guarding fighter's next turn, even if that fighter cannot act.
    // kGuardedBy holds the guard's index plus one, so that 0 can mean unguarded.
    for (Fighter& g : fighters_)
        if (g.tempWord(kGuardedBy) == actor_ + 1)
            for (int w : {kGuardKind, kGuardedBy, kGuardChance, kGuardColour}) g.tempWord(w) = 0;
    if (able) {
        if (a.ailment(kEspSealed) > 0) --a.ailment(kEspSealed);
        if (a.tempWord(kReflectTurns) > 0) --a.tempWord(kReflectTurns);
    }
    if (turnLosingAilment()) {
        // Makes waitingForMessage() true in the results state whatever hitsLeft_ holds, so the
        // message is not passed by.
        actionTookPlace_ = true;
        takePending();
        setState(kStateResults);
        return;
    }
    if (a[kAlive] == 1 && !a.fainted()) {
        if (autoParty_) {
            choosePartyCommand(actor_);
            setState(kStatePrepare);
        } else {
            setState(kStateChooseCommand);
        }
    } else if (a[kAlive] == -1) {
        setState(kStateEnemyChoice);
    } else {
        setState(kStateAfterAction);
    }
}

// Returns true when the turn is lost, with the message ready to be taken. Only the first ailment
// found is handled, so a sleeper who is also frozen does not get nearer to waking. The turn in
// which an ailment ends is lost as well.
bool BattleCore::turnLosingAilment() {
    Fighter& a = fighter(actor_);
    if (!a.standing()) return false;
    clearMessage();
    if (a.ailment(kFrozen) > 0) {
        // Enemies in a scripted battle thaw far more readily than all other fighters.
        const bool thaws = scripted() && a.isEnemy() ? rnd(99) < 80 : rnd(100) < 1;
        if (thaws) a.ailment(kFrozen) = 0;
        sayName(actor_);
        say(thaws ? "は＿もとに＿もどった。" : "は＿こおりついたまま＿うごけない。");
        return true;
    }
    if (a.ailment(kSuffocating) > 0) {
        bool cleared = false;
        // The counter first runs down to 1, and only then does recovery depend on a roll. From 3
        // it goes to 2, then 1, and the third turn is the first with a chance to recover.
        if (a.ailment(kSuffocating) > 1) {
            --a.ailment(kSuffocating);
        } else if (rnd(100) < 80) {
            a.ailment(kSuffocating) = 0;
            cleared = true;
        }
        sayName(actor_);
        say(cleared ? "は＿もとに＿もどった。" : "は＿こきゅうが＿できず\nもだえている。");
        return true;
    }
    if (a.ailment(kAsleep) > 0) {
        // Counted down before the message is chosen: a value of 1 reaches 0 and wakes the sleeper,
        // while 2 becomes 1 and the sleep goes on.
        --a.ailment(kAsleep);
        sayName(actor_);
        say(a.ailment(kAsleep) == 0 ? "は＿めを＿さました。" : "は＿ねむっている。");
        return true;
    }
    if (a.ailment(kParalysed) != 0) {
        // There is no counter here. The same roll is made each turn until it succeeds.
        const bool cleared = rnd(100) < 15;
        if (cleared) a.ailment(kParalysed) = 0;
        sayName(actor_);
        say(cleared ? "の＿からだは\nじゆうを＿とりもどした。" : "の＿からだは＿うごかない。");
        return true;
    }
    return false;
}

// Tells whether a slot's command can be carried out now. PP must cover the cost for every kind of
// item. Outside the ESP kinds the slot also needs a value of at least 1, unless it is kind 51 or a
// weapon of kinds 101 to 199 whose maximum is the unlimited marker.
bool BattleCore::commandUsable(int f, int slot) const {
    const Fighter& a = fighter(f);
    const EquipSlot& s = a.slots[static_cast<size_t>(slot)];
    if (s.itemId == 0) return false;
    const ItemRecord& it = item(s.itemId);
    const int kind = it.kind();
    if (passiveInBattle(kind)) return false;
    if (it.ppCost() > a[kPp]) return false;
    if (!it.inEspKindRange()) {
        const bool unlimitedWeapon = kind >= 101 && kind <= 199 && it.maxValue() == kValueUnlimited;
        return s.value >= 1 || kind == 51 || unlimitedWeapon;
    }
    return true;
}

void BattleCore::commandInput(const BattleButtons& b) {
    Fighter& a = fighter(actor_);
    // The twelve slots in one column, four in view; the chosen slot and the first row in view
    // are kept in the fighter between turns.
    ListCursor list(kFixedCommandSlot + 1, 1, kCommandRowsInView);
    list.place(a.ailment(kChosenSlot), a.ailment(kFirstVisibleRow));
    list.move(b);
    const int cursor = list.index();
    a.ailment(kChosenSlot) = static_cast<uint8_t>(cursor);
    a.ailment(kFirstVisibleRow) = static_cast<uint8_t>(list.firstRow());
    // The cursor is stored before this return, so movement is kept on passes without a confirm.
    // Holding detail blocks the confirm.
    if (b.detail || !b.confirm) return;
    const int id = a.slots[static_cast<size_t>(cursor)].itemId;
    // Sets the starting target before the state changes, so that targetInput() has one to move.
    // This also happens for a command that is then refused.
    chooseTarget(actor_, id, 0);
    if (commandUsable(actor_, cursor)) {
        sound(sound::kConfirm);
        setState(kStateChooseTarget);
    } else {
        sound(sound::kRefused);
    }
}

void BattleCore::targetInput(const BattleButtons& b) {
    // Cancel wins over confirm when both arrive in one pass. The command list reopens at the
    // stored slot.
    if (b.cancel) {
        sound(sound::kCursor);
        setState(kStateChooseCommand);
        return;
    }
    if (b.confirm) {
        setState(kStatePrepare);
        return;
    }
    const int range = actionItem().range();
    // An index below zero stands for a whole group, where left and right have nothing to move.
    // Range 10 keeps its target fixed.
    if (target_.index >= 0 && range != 10 && (b.left || b.right)) {
        const bool party = target_.side == kPartySide;
        const int first = party ? 0 : kFirstEnemy;
        const int count = party ? kPartyFighters : enemyCount_;
        int i = target_.index;
        for (int tries = 0; tries < 9 && count > 0; ++tries) {
            // Adding count - 1 steps back without going negative: with four places, left from 0
            // gives 3 and right from 3 gives 0. Absent fighters are stepped over, and the limit on
            // tries ends the search.
            i = b.right ? (i + 1) % count : (i + count - 1) % count;
            if (fighter(first + i).present()) break;
        }
        target_.index = i;
    }
    // Only ranges below 4 may change sides. Ranges 0 and 1 then point at the first fighter present
    // there, while the others take the whole side with -1.
    if (range < 4 && (b.up || b.down)) {
        target_.side = b.up ? kEnemySide : kPartySide;
        const bool party = target_.side == kPartySide;
        if (range == 0 || range == 1) {
            const int first = party ? 0 : kFirstEnemy;
            const int count = party ? kPartyFighters : enemyCount_;
            target_.index = 0;
            for (int i = 0; i < count; ++i)
                if (fighter(first + i).present()) {
                    target_.index = i;
                    break;
                }
        } else {
            target_.index = -1;
        }
    }
}

// Settles the command, pays for it and sets the number of hits; the hits themselves follow in
// oneHit(). The cost and the growth are therefore taken once per action, not once per hit.
void BattleCore::prepareAction() {
    Fighter& a = fighter(actor_);
    if (a.ailment(kConfused) > 0) {
        // The counter drops first and must still be above 1 for a confused choice: 3 becomes 2 and
        // rolls, 2 becomes 1 and does not. Enemies have the higher limit, so they lose control
        // more often.
        --a.ailment(kConfused);
        const int limit = a.isPartyMember() ? 6 : 9;
        if (a.ailment(kConfused) > 1 && rnd(10) < limit) chooseConfusedCommand(actor_);
    }
    // Read only after the confusion step, which can put another command in place of the chosen
    // one.
    const int slot = actionSlot();
    const ItemRecord& it = actionItem();
    a[kPp] -= it.ppCost();
    EquipSlot& s = a.slots[static_cast<size_t>(slot)];
    // Only a counting value is used up: the markers of unlimited items and cards stay.
    if (!it.isEsp() && s.value > 0) --s.value;
    // An item with a combo of 0 still hits once.
    hitsLeft_ = std::max(it.words[kItemCombo], 1);
    extraHitMode_ = 0;
    const int id = s.itemId;
    // The additional hit comes last: a combo of 2 becomes 3 hits, and oneHit() knows the extra one
    // by hitsLeft_ having reached 0.
    if (a.has(kExtraAttack) && takesExtraHit(id)) {
        extraHitMode_ = 1;
        ++hitsLeft_;
    }
    if (a.isPartyMember()) growthFromUse(it, slot);
    if (it.isEsp()) ++a.tempWord(kEspActions);
    ++tally_.actions;
    if (it.words[kItemChargeUp] > 0) {
        sound(sound::kChargeUp);
        clearMessage();
        sayName(actor_);
        say("は＿");
        takePending();
        chargeCounter_ = 0;
        setState(kStateChargeUp);
    } else {
        setState(kStateHit);
    }
}

// Credits the actor for using an item, before any hit lands, so a miss counts too. Use 0 aimed
// away from the party is measured against the target's stat, use 1 against the enemies' highest
// level, and anything else earns nothing.
void BattleCore::growthFromUse(const ItemRecord& it, int /*slot*/) {
    Fighter& a = fighter(actor_);
    const int r = cycle_;
    // Guards the table lookups; from cycle 10 on there is no early bonus.
    const bool early = r >= 0 && r < 10;
    const int A = early ? kGrowthA[r] : 0;
    const int B = early ? kGrowthB[r] : 0;
    const int level = fighterLevel(a);
    if (it.words[kItemUse] == 0 && target_.side != kPartySide) {
        const int k = it.isEsp() ? kSpirit : std::clamp(it.words[kItemDependsOn], 0, 3);
        int T = 0, Lt = 0;
        if (target_.side == kEnemySide && target_.index >= 0) {
            const Fighter& t = fighter(kFirstEnemy + target_.index);
            T = t.effective(k);
            Lt = fighterLevel(t);
        } else {
            // Without a single target, the highest stat and the highest level among the enemies
            // count, and they may come from different enemies.
            for (int e = 0; e < enemyCount_; ++e) {
                const Fighter& t = fighter(kFirstEnemy + e);
                if (!t.present()) continue;
                T = std::max(T, t.effective(k));
                Lt = std::max(Lt, fighterLevel(t));
            }
        }
        // A target stat of 100 against the actor's 90 gives 10 + 10 + 1 = 21. Above 30 only a
        // quarter of the excess counts: 51 becomes 30 + 21 / 4 = 35.
        int g = T - a.effective(k) + static_cast<int>(std::sqrt(std::max(T, 0))) + 1;
        if (g > 30) g = 30 + (g - 30) / 4;
        g = std::clamp(g, -5, 100);
        // Applies when the target is at least 30 levels below the actor, as with 20 against 50.
        // The gain then mostly misses the bonuses of the other branch.
        if (Lt + 29 < level && rnd(99) < 90) {
            g = std::max(g, 0) + rnd(1);
        } else {
            g += early ? A + rnd(B) : 1 + rnd(1);
            if (a[kGrowth + 2] == 1) g += rnd(8);
            if (rnd(128) < 10) g += 10;
        }
        // Firearms train their own skill instead of a stat counter. A gain below 2 still adds 1;
        // otherwise the step is 5 below 5000 and 2 from there on.
        if (it.kind() == kKindFirearm) {
            int32_t& skill = a[kFirearmSkill];
            skill += g < 2 ? 1 : (skill < 5000 ? 5 : 2);
        }
        g = std::max(g, 0);
        if (a[kGrowth + 2] != -1 && it.kind() != kKindFirearm) {
            int32_t& counter = a[kGrowth + k];
            counter += g;
            // Only marks the stat as able to grow. A lucky roll needs a positive gain, but a
            // counter above 299 sets the mark even without one.
            const bool mark = rnd(99) < 50 && g > 0;
            if (mark || counter > 299) a.tempWord(kMayGrow + k) = 1;
        }
    } else if (it.words[kItemUse] == 1) {
        const int M = largestEnemyLevel();
        const int k = it.kind() == kKindShield ? kDefence : kSpirit;
        int g;
        if (M + 20 < level) {
            g = early ? std::max(rnd(B / 2) + 1, 0) : rnd(1) + 2;
        } else {
            const int base = M > level + 10 ? 10 : 4;
            // In cycle 1, with no enemy more than 10 levels above the actor, this is 4 - 2 + 10 *
            // 13 / 16 = 10 plus rnd(16). A stronger enemy raises the base from 4 to 10 and the sum
            // to 16.
            g = early ? std::max(base - 2 + (A + 1) * 13 / 16 + rnd(B), 0) : base + 1 + rnd(1);
        }
        // Helping the enemy side earns nothing. The roll below is still made, but a gain of 0 sets
        // no mark.
        if (a[kGrowth + 2] == -1 || target_.side == kEnemySide) g = 0;
        a[kGrowth + k] += g;
        if (rnd(99) < 50 && g > 0) a.tempWord(kMayGrow + k) = 1;
    }
}

void BattleCore::oneHit() {
    // Lowered first, so that 0 means the last hit from here through the results to afterAction(),
    // which all test it.
    --hitsLeft_;
    {
        int standing[kPartyFighters];
        int n = 0;
        for (int p = 0; p < kPartyFighters; ++p)
            if (fighter(p).standing()) standing[n++] = p;
        // Picked anew for each hit, since members can faint between hits; -1 when nobody stands.
        pickedMember_ = n > 0 ? standing[rnd(n - 1)] : -1;
    }
    const ItemRecord& it = actionItem();
    auto targetFighter = [&] {
        return target_.side == kPartySide ? target_.index : kFirstEnemy + target_.index;
    };
    if (hitsLeft_ == 0 && extraHitMode_ == 1) {
        const int t = target_.index >= 0           ? targetFighter()
                      : target_.side == kPartySide ? kPartySideTarget
                      : target_.side == kEnemySide ? kEnemySideTarget
                                                   : kEverybodyTarget;
        view_.startHitAnimation(t, kExtraHitAnimation, BattleColour{});
        sound(sound::kExtraHit);
    } else {
        const BattleColour colour{it.words[kItemColour], it.words[kItemColour + 1],
                                  it.words[kItemColour + 2]};
        const int number = it.words[kItemHitAnimation];
        // One target gets one animation. For a group, a nonzero word 21 plays a single animation
        // over the whole side; otherwise each present fighter of that side gets one, and a target
        // of everybody passes both side filters.
        if (target_.index >= 0) {
            view_.startHitAnimation(targetFighter(), number, colour);
        } else if (it.words[21] != 0) {
            view_.startHitAnimation(target_.side == kPartySide   ? kPartySideTarget
                                    : target_.side == kEnemySide ? kEnemySideTarget
                                                                 : kEverybodyTarget,
                                    number, colour);
        } else {
            for (int f = 0; f < kFighterCount; ++f) {
                const Fighter& t = fighter(f);
                if (!t.present()) continue;
                if (target_.side == kPartySide && !t.isPartyMember()) continue;
                if (target_.side == kEnemySide && !t.isEnemy()) continue;
                view_.startHitAnimation(f, number, colour);
            }
        }
        sound(it.words[kItemSound]);
    }
    // The outcome is worked out now but applied in kStateApply, once the animations have finished.
    announceAndCalculate();
    setState(kStateApply);
}

void BattleCore::afterAction() {
    // While hits remain, nothing below runs: poison, drift and the move to the next turn happen
    // once per action.
    if (hitsLeft_ > 0) {
        setState(kStateHit);
        return;
    }
    Fighter& a = fighter(actor_);
    if (!fled_ && a.standing() && !a.airborne() &&
        (a.ailment(kSick) != 0 || a.ailment(kPoisoned) != 0)) {
        // A maximum of 120 costs 20 + 1 plus the roll. Being both sick and poisoned costs no more
        // than one of them.
        const int damage = a[kMaxHp] / 6 + rnd(2) + 1;
        view_.showPopup(actor_, damage, false);
        a[kHp] -= damage;
        // This damage does not pass through applyResults(), so the tally, the removal of an enemy
        // and the fainting are handled here. The tally takes the full amount even when fewer HP
        // were left.
        tally_.damageTaken[static_cast<size_t>(actor_)] += damage;
        if (a[kHp] < 1) {
            a[kHp] = 0;
            if (a.isEnemy()) {
                removeEnemy(actor_, true);
            } else {
                a.ailment(kFainted) = 1;
            }
        }
    }
    for (int k = 0; k < 4; ++k) {
        int d = drift(a.current(k), a.effective(k));
        // A party member's raised stats fade at half speed: -4 becomes -2. A step of -1 is left
        // alone, as halving it would give 0 and the stat would never get back.
        if (a.isPartyMember() && d < -1) d /= 2;
        a[kCurrentStat + k] += d;
    }
    a[kEvasion] += drift(a[kEvasion], a.effective(kSpeed));

    if (fled_) {
        int present = 0;
        // Each present member holds 1, so a sum of 1 means the one fleeing is alone and the
        // message takes its singular form.
        for (int p = 0; p < kPartyFighters; ++p) present += fighter(p)[kAlive];
        clearMessage();
        sayName(actor_);
        say(present == 1 ? "は_にげだした。" : "たちは_にげだした。");
        takePending();
        setState(kStateVictoryOrEscape);
        return;
    }
    ++orderPos_;
    const bool more = orderPos_ < kOrderLength && order_[static_cast<size_t>(orderPos_)] >= 0;
    setState(more ? kStateTurnStart : kStateMakeOrder);
    // Must follow setState(), since the end of the battle takes precedence over the next turn.
    checkVictoryAndDefeat();
}

// Replaces the current state when one side is gone and otherwise changes nothing. Defeat is tested
// second, so if both sides are gone the battle is lost.
void BattleCore::checkVictoryAndDefeat() {
    bool enemyLeft = false;
    for (int e = 0; e < enemyCount_; ++e)
        enemyLeft = enemyLeft || fighter(kFirstEnemy + e).present();
    if (!enemyLeft) {
        clearMessage();
        say("てきを_ぜんめつさせた。\nてきの_からだから_");
        sayNumber(moneyFound_);
        say("R_みつけた。");
        takePending();
        audio_.playSong(-1);
        sound(sound::kVictory);
        setState(kStateVictoryOrEscape);
    }
    bool standing = false;
    for (int p = 0; p < kPartyFighters; ++p) standing = standing || fighter(p).standing();
    if (!standing) {
        int first = 0;
        // Runs downwards so that the lowest present position is the one left in first, and that
        // member is named for the party.
        for (int p = kPartyFighters - 1; p >= 0; --p)
            if (fighter(p).present()) first = p;
        clearMessage();
        sayName(first);
        say("たちは_ぜんめつした。");
        takePending();
        // Written straight to the game state when the defeat is found, before the player decides
        // on a retry.
        ++state_data_.progress[kWipeOuts];
        setState(kStateDefeat);
    }
}
