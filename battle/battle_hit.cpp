// One hit of an action: the announcement, and for every affected fighter the calculation of its
// result (reflection, power, special effect, hit or miss, defence, spread, elements, ailments,
// stealing, kills, revenge), plus the escape of the teleport card.
#include "battle/battle_core.h"
#include "battle/battle_rules.h"
#include "battle/battle_text.h"
#include "party/game_ids.h"
#include "party/game_state.h"
#include "party/gauss.h"
#include "ui/message_system.h"

#include <algorithm>
#include <cmath>

namespace {

// Bounds the search in reflectTarget, so a side with nobody standing cannot hang the frame; the
// reflected hit then falls back on the actor.
constexpr int kReflectionSweeps = 100;
// Weapon kinds with rules of their own.
constexpr int kKindAirStrike = 107; // twice the power from the air
constexpr int kKindMartialArt = 113;
// The element whose hits weigh by the target: gravity.
constexpr int kGravity = 6;

bool isLaser(int id) {
    return id == 211 || id == 212 || id == 216 || id == 233 || id == 234;
}

// Amounts are carried in 64 bits through the whole calculation and saturate here, so an oversized
// product becomes the largest int32_t instead of wrapping to a negative result.
int32_t toI32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

// Builds the text while the results are being calculated. Each calculate() resets messageCode_ and
// may set it again, so actionLine() has to come after the target loops, and with several targets
// it sees the code left by the last one calculated.
void BattleCore::announceAndCalculate() {
    Fighter& a = fighter(actor_);
    const ItemRecord& it = actionItem();
    clearMessage();
    if (a.ailment(kConfused) >= 2) {
        sayName(actor_);
        // From 2 upwards the actor is still confused; at exactly 1 the confusion ends with this
        // action and the counter is cleared.
        say("は_こんらんしている。\n");
    } else if (a.ailment(kConfused) == 1) {
        sayName(actor_);
        say("は_しょうきに＿もどった。\n");
        a.ailment(kConfused) = 0;
    }
    // Mode 0 is an attack and gets the "こうげき" wording. Kinds below 10 are forced to 1, so they get
    // the "つかった" wording whatever their use word says.
    const int mode = it.kind() < 10 ? 1 : it.words[kItemUse];
    sayName(actor_);
    say("は_");
    sayCodes(it.name);
    bool attackLine = false;
    // A negative index means the whole side. Fainted members are calculated too, because some
    // items work on them; elementsAndShield() turns the rest into misses.
    if (target_.side == kPartySide && target_.index < 0) {
        for (int p = 0; p < kPartyFighters; ++p)
            if (fighter(p).present()) calculate(p);
        if (mode == 0) {
            // Counting down leaves the lowest standing index in first, the member named before
            // "たち". With nobody standing it stays 0.
            int first = 0;
            for (int p = kPartyFighters - 1; p >= 0; --p)
                if (fighter(p).standing()) first = p;
            say("で\n");
            sayName(first);
            say("たちを_こうげき!\n");
            attackLine = true;
        }
    } else if (target_.side == kEnemySide && target_.index < 0) {
        for (int e = 0; e < enemyCount_; ++e)
            if (fighter(kFirstEnemy + e).present()) calculate(kFirstEnemy + e);
        if (mode == 0) {
            say("で\n");
            say("てきぜんたいを_こうげき!\n");
            attackLine = true;
        }
    } else if (target_.side == kBothSides) {
        for (int f = 0; f < kFighterCount; ++f)
            if (fighter(f).present()) calculate(f);
    } else {
        // The index counts within its side, so an enemy needs the offset to become a fighter
        // number. An index outside the table calculates nothing and falls through to the "つかった"
        // line.
        const int t = target_.side == kPartySide ? target_.index : kFirstEnemy + target_.index;
        if (t >= 0 && t < kFighterCount) calculate(t);
        if (mode == 0 && t >= 0 && t < kFighterCount) {
            say("で\n");
            sayName(t);
            say("を_こうげき!\n");
            attackLine = true;
        }
    }
    if (!attackLine) say("を_つかった!\n");

    actionLine();
    takePending();
    a.tempWord(kDamageTaken) = 0;
}

// Adjusts the line already composed by announceAndCalculate(). The cases that use fresh() or
// clearMessage() replace that line, while rage and doubled power add to it; an unlisted code
// leaves it as it is.
void BattleCore::actionLine() {
    auto fresh = [&](const char* text) {
        clearMessage();
        sayName(actor_);
        say(text);
    };
    switch (messageCode_) {
    case kMessageSendingFire:
        clearMessage();
        say("おくりびが＿いちめんを＿やきつくす！");
        break;
    case kMessageDrankPoison:
        fresh("は_かりうを＿のみほした。");
        break;
    case kMessageRage:
        sayName(actor_);
        say("の＿いかりが＿ばくはつした!");
        break;
    case kMessageWatch:
        fresh("は_ようすを＿うかがっている。");
        break;
    case kMessageExtraHit:
        clearMessage();
        say("おまけ！");
        break;
    case kMessageRockThrown:
        fresh("は_いわを_なげつけた。");
        break;
    case kMessageDoubled:
        say("こうか＿2ばい!");
        break;
    case kMessageLifeForLife:
    case kMessageSacrifice:
    case kMessageSacrificeInVain:
        fresh("は_みずからの＿いのちを＿なげうった…");
        break;
    case kMessageShieldUp:
        fresh("は＿シールドを＿てんかいした!");
        break;
    case kMessageReadMind:
    case kMessageReadMindFailed:
        fresh("は＿せいしんを＿しゅうちゅうさせた!");
        break;
    default:
        break;
    }
}

// Closes the hit for the fighter who reflected it, as guarded and without a popup, and returns who
// receives it instead. Between opponents that is the actor. The mark records the reason: 1 for
// ESP, 2 for a laser.
int BattleCore::reflectTarget(int t, int mark) {
    results_[static_cast<size_t>(t)] = TargetResult{1, 0, 0, 0, 0, kHitGuarded, 0, 0};
    reflected_[static_cast<size_t>(t)] = mark;
    const Fighter& a = fighter(actor_);
    const Fighter& tf = fighter(t);
    int next = actor_;
    if (tf.isPartyMember() == a.isPartyMember()) {
        // A reflection between allies goes to a random fighter of the other side.
        const int first = tf.isPartyMember() ? kFirstEnemy : 0;
        const int last = tf.isPartyMember() ? kFirstEnemy + enemyCount_ : kPartyFighters;
        bool found = false;
        // Each standing fighter has about one chance in four per sweep, so earlier slots are
        // favoured: of two candidates the first is picked about 57% of the time.
        for (int sweep = 0; sweep < kReflectionSweeps && !found; ++sweep)
            for (int f = first; f < last && !found; ++f)
                if (fighter(f).standing() && rnd(100) < 25) {
                    next = f;
                    found = true;
                }
    }
    const ItemRecord& it = actionItem();
    view_.startHitAnimation(
        next, it.words[kItemHitAnimation],
        BattleColour{it.words[kItemColour], it.words[kItemColour + 1], it.words[kItemColour + 2]});
    return next;
}

// Compares the actor's level with the highest level among the enemies present. Level 30 against 25
// gives 5 and about an 80% chance; equal levels give about 65%, and 30 or more levels below fails
// outright.
bool BattleCore::escapeSucceeds() {
    const int delta = fighterLevel(fighter(actor_)) - largestEnemyLevel();
    if (delta >= 21) return true;
    if (delta >= 11) return rnd(100) < 88;
    if (delta >= 1) return rnd(100) < 80;
    if (delta >= -9) return rnd(100) < 65;
    if (delta >= -19) return rnd(100) < 50;
    if (delta >= -29) return rnd(100) < 25;
    return false;
}

// Runs one fighter through the steps, each taking the outcome of the one before, so their order is
// part of the rules. neverMiss is applied right after the hit is resolved: it lifts misses from
// sealing, blindness and accuracy, but the later checks for airborne, fainted or absent targets
// can still set a miss.
int BattleCore::calculate(int target) {
    messageCode_ = kMessagePlain;
    messageParam_ = 0;
    const HitContext hit = aimHit(target);
    HitOutcome out;
    out.miss = hit.sealed;
    out = hitPower(hit, out);
    out = battleEffect(hit, out);
    out = itemBeforeSpread(hit, out);
    out = spread(hit, out);
    // A shielded target takes nothing from here on, but the shield itself is broken later, in
    // elementsAndShield().
    if (hit.target.shielded() && !out.miss && !out.heal) out.amount = 0;
    out = hit.item.words[kItemUse] == 0 ? resolveAttack(hit, out) : resolveUse(hit, out);
    if (out.neverMiss) out.miss = false;
    out = suffocateAndFreeze(hit, out);
    out = itemAfterResolution(hit, out);
    out = addedPoisonExtraHitAndAirborne(hit, out);
    out = elementsAndShield(hit, out);
    out = lastModifiers(hit, out);
    return storeResult(hit, out);
}

// Settles who is really hit before anything is calculated. The context holds references to the
// live fighters, so the later steps can change their ailments and words through it.
HitContext BattleCore::aimHit(int target) {
    Fighter& a = fighter(actor_);
    const ItemRecord& it = actionItem();
    const int id = a.slots[static_cast<size_t>(actionSlot())].itemId;
    const int kind = it.kind();
    const int be = it.battleEffect();
    const bool esp = it.isEsp() || kind == kKindLaser;
    int t = target;
    bool sealed = false;
    if (esp) {
        if (a.ailment(kEspSealed) < 1) {
            const Fighter& tf = fighter(t);
            // Reflection needs a present, grounded target and an item that does not cover a whole
            // side. The new target is not tested again here, so two ESP reflectors cannot pass a
            // hit back and forth.
            if ((tf.tempWord(kReflectTurns) > 0 || tf.has(kReflectsEsp)) && tf.present() &&
                !tf.airborne() && kind != kKindUniqueAbility && it.words[kItemWholeSide] == 0 &&
                be != battle_effect::kOneRandomAlly && id != item::kNeverReflected &&
                id != item::kShare)
                t = reflectTarget(t, 1);
        } else if (t != actor_) {
            // Sealed ESP fails against others but can still be used on oneself.
            sealed = true;
        }
    }
    {
        // Tested on the target left by the ESP step, so one hit can be reflected twice, once for
        // each reason.
        const Fighter& tf = fighter(t);
        if (tf.has(kReflectsLasers) && tf.present() && !tf.airborne() && isLaser(id))
            t = reflectTarget(t, 2);
    }
    Fighter& T = fighter(t);
    // type and self describe the final target: a hit reflected back to its user counts as self
    // from here on.
    return HitContext{
        .actor = a,
        .target = T,
        .item = it,
        .targetIndex = t,
        .itemId = id,
        .kind = kind,
        .effect = be,
        .element = it.words[kItemElement],
        .stat = esp ? kSpirit : std::clamp(it.words[kItemDependsOn], 0, 3),
        .type = T.isEnemy() ? enemyType(t) : 0,
        .esp = esp,
        .self = t == actor_,
        .sealed = sealed,
    };
}

// The basic power is stat times ap plus the item's power: 20 x 3 + 10 gives 70, or 140 for an air
// strike from the air. Martial arts and ESP replace this value with formulas of their own. The
// result is kept twice: power stays as the raw strength while amount is worked on by the later
// steps.
HitOutcome BattleCore::hitPower(const HitContext& hit, HitOutcome out) {
    const Fighter& a = hit.actor;
    const ItemRecord& it = hit.item;
    const int power = it.words[kItemPower];
    const int ap = it.ap();
    const int k = hit.stat;
    int64_t P = static_cast<int64_t>(a.current(k)) * ap + power;
    if (hit.kind == kKindAirStrike && a.airborne()) {
        P *= 2;
        messageCode_ = kMessageDoubled;
    }
    if (hit.kind == kKindFirearm && a.isPartyMember()) P += a[kFirearmSkill] / 30;
    if (!hit.esp) {
        // Blindness costs a party member about 40% of the hits and an enemy about 55%.
        if (a.ailment(kBlind) != 0 && rnd(100) > (a.isPartyMember() ? 60 : 45)) out.miss = true;
        if (hit.kind == kKindMartialArt) {
            // The factor f falls from 2 at a slot value of 1 to -0.5 at the maximum, and is 3.5 at
            // 0 or below. With speed 20, attack 30, ap 3 and power 10, a value of 1 gives 50 x
            // 0.55 x 5 + 10 = 147, and the maximum gives 78. An item without a maximum is measured
            // against 999.
            const int m = it.maxValue() <= 0 ? 999 : it.maxValue();
            const int v = a.slots[static_cast<size_t>(actionSlot())].value;
            // A one-use martial art has no wear to measure: it hits as a fresh one.
            const double f = v > 0 ? (m > 1 ? 2 - 2.5 * (v - 1) / (m - 1) : 2.0) : 3.5;
            P = static_cast<int64_t>((a.current(kSpeed) + a.current(kAttack)) * 0.55 * (ap + f) +
                                     power);
        }
    } else {
        // The target's spirit reduces the power by half a percent of Y. With ap 3, r 0.5 and
        // spirits 40 and 50, X is 140, Y is 7000 and P is 140 - 35 = 105. Y is taken modulo 65535,
        // so the reduction stays below 328 and starts again from zero beyond that.
        const double r = rnd(32768) / 32768.0;
        const double X = (r + ap) * a.current(kSpirit);
        const double Y = std::trunc(X * hit.target.current(kSpirit));
        P = static_cast<int64_t>(X - 0.005 * std::fmod(Y, 65535.0));
    }
    // Sickness halves the power before the crimson bonus is added, so the bonus is not halved. The
    // bonus is a little over four times the stat: at least 84 for a stat of 20.
    if (a.ailment(kSick) != 0) P /= 2;
    if (a.crimson() && P > 0) P += ((rnd(10) + 42) * static_cast<int64_t>(a.current(k))) / 10;
    out.power = P;
    out.amount = P;
    return out;
}

// Item rules that must act before spread and defence, because they set the amount those steps work
// on or decide whether the hit can miss.
HitOutcome BattleCore::itemBeforeSpread(const HitContext& hit, HitOutcome out) {
    Fighter& a = hit.actor;
    switch (hit.itemId) {
    case item::kSelfGuard:
        // An existing guard is kept. The guarding fighter is stored as index plus one.
        if (a.tempWord(kGuardKind) == 0) {
            a.tempWord(kGuardKind) = item::kSelfGuard;
            a.tempWord(kGuardedBy) = actor_ + 1;
            a.tempWord(kGuardChance) = 50;
            hit.target.tempWord(kGuardColour) = -1;
        }
        break;
    case item::kPoisonItem:
        if (hit.self) {
            out.effect = kHitPoison;
            messageCode_ = kMessageDrankPoison;
        }
        break;
    case item::kSureHitItem:
        messageCode_ = kMessageForbiddenMastered;
        out.neverMiss = true;
        if (out.amount < 1) {
            view_.stopHitAnimation(hit.targetIndex);
            messageCode_ = kMessageForbiddenFailed;
        }
        break;
    // Two thirds of the actor's missing HP is divided among the other standing, grounded,
    // unshielded fighters of both sides, plus 10 each. With 180 HP missing and three others, each
    // share is 120 / 3 + 10 = 50 and the actor's own is 150 as healing, or 0 while sealed. The
    // minimum of 1 prevents a division by zero.
    case item::kShare: {
        int n = 0;
        for (int f = 0; f < kFighterCount; ++f) {
            const Fighter& o = fighter(f);
            if (f != actor_ && o.standing() && !o.airborne() && !o.shielded()) ++n;
        }
        n = std::max(n, 1);
        out.amount = ((static_cast<int64_t>(a[kMaxHp]) - a[kHp]) * 2 / 3) / n + 10;
        if (hit.self) {
            out.amount = a.ailment(kEspSealed) > 0 ? 0 : out.amount * n;
            out.heal = true;
        }
        break;
    }
    case item::kTeleport:
        if (escapeSucceeds() && !scripted()) {
            fled_ = true;
            view_.partyFled();
        } else {
            fled_ = false;
            messageCode_ = kMessageTeleportFailed;
        }
        break;
    default:
        break;
    }
    return out;
}

// Randomises the amount. Amounts below 1, hits that ignore defence and the teleport card pass
// unchanged. Stats other than speed add a random part of up to about the stat itself.
HitOutcome BattleCore::spread(const HitContext& hit, HitOutcome out) {
    int64_t& A = out.amount;
    if (A < 1 || hit.effect == battle_effect::kIgnoresDefence || hit.itemId == item::kTeleport)
        return out;
    const Fighter& a = hit.actor;
    if (hit.stat == kSpeed) {
        const int64_t s = a.current(kSpeed);
        // A1 runs from 3.5 times speed below A to about one speed above it: with A 100 and speed
        // 20, roughly 30 to 120. Items without a combo keep A about 35% of the time and take the
        // midpoint about 23% of the time; combo items take A1 each time.
        const int64_t A1 = A - 7 * s / 2 + rnd(static_cast<int>(9 * s / 2));
        int64_t v;
        if (hit.item.words[kItemCombo] <= 1) {
            if (rnd(99) < 35) {
                v = A;
            } else if (rnd(99) < 35) {
                v = A1 + (A - A1) / 2;
            } else {
                v = A1;
            }
        } else {
            v = A1;
        }
        A = std::max<int64_t>(v - 2 + rnd(4), 0);
    } else {
        A += rnd(a.current(hit.stat));
    }
    return out;
}

// Subtracts defence and decides between guard and miss for attacks. Defence counts q times, so 20
// defence at the normal factor 5 takes off 100; ESP skips defence, guard and accuracy alike.
HitOutcome BattleCore::resolveAttack(const HitContext& hit, HitOutcome out) {
    const Fighter& a = hit.actor;
    Fighter& T = hit.target;
    int64_t& A = out.amount;
    const int q = defenceFactor(hit);
    int64_t D = static_cast<int64_t>(T.current(kDefence)) * q;
    if (!hit.esp) {
        const int guard = T.tempWord(kGuardKind);
        // The guard is judged by the raw power, before spread and defence. An unguarded hit that
        // already carries an effect skips the accuracy roll.
        if (guardBlocks(hit, out.power)) {
            A = 0;
            out.effect = kHitGuarded;
            sound(guard == item::kSelfGuard ? sound::kSelfGuardBlock : sound::kShieldBlock);
        } else if (out.effect == kHitPlain) {
            const int accuracy =
                a.current(kSpeed) + (a.isPartyMember() ? a.current(kAttack) / 3 : 0);
            int pc = hitChance(accuracy, T[kEvasion]) + (a.isPartyMember() ? 10 : 0);
            pc = std::min(pc, 98);
            // Set after the cap of 98, so the accuracy roll cannot miss a crimson target.
            if (T.crimson()) pc = 100;
            if (rnd(99) > pc) out.miss = true;
        }
    } else {
        D = 0;
    }
    A = A - D;
    const int range = hit.item.range();
    if (range == 2 || range == 3 || range == 6 || range == 7) A = 8 * A / 12;
    A = std::max<int64_t>(A, 0);
    if (T.isPartyMember() && !out.miss) {
        // Being hit makes a party member tougher.
        int64_t h = q != 5 ? 4 * A / 5 : A;
        // A hit below a ninth of current HP earns nothing, and one above maximum HP counts as half
        // the maximum. With 90 of 120 HP, 100 damage at factor 5 gives 82 growth, plus 57 because
        // it exceeds the HP left. This is written to the fighter at once, not through results_.
        if (T[kHp] / 9 > h) h = 0;
        if (h > T[kMaxHp]) h = T[kMaxHp] / 2;
        const int g = static_cast<int>(0.825 * static_cast<double>(h));
        if (T.standing()) {
            T[kHpGrowth] += g;
            if (T[kHp] - A < 0) T[kHpGrowth] += static_cast<int>(0.7 * g);
        }
    }
    return out;
}

// The later tests win: a crimson target has factor 1, but 3 against an effect that lowers defence,
// and 0 against ESP or an effect that ignores it.
int BattleCore::defenceFactor(const HitContext& hit) const {
    int q = 5;
    if (hit.target.crimson()) q = 1;
    if (hit.effect == battle_effect::kLowersDefence || hit.effect == battle_effect::kSpreadDamage)
        q = 3;
    if (hit.effect == battle_effect::kIgnoresDefence || hit.esp) q = 0;
    return q;
}

bool BattleCore::guardBlocks(const HitContext& hit, int64_t power) {
    const Fighter& T = hit.target;
    const int guard = T.tempWord(kGuardKind);
    if (T.fainted() || T.airborne() || guard <= 0) return false;
    // Only the guard items stop bullets.
    const bool canBlock =
        hit.kind != kKindFirearm || guard == item::kBulletGuard || guard == item::kSelfGuard;
    // A party member facing power that reaches their HP gets a second roll of about 40%, so a
    // guard chance of 50 becomes about 70% in all.
    return canBlock && (rnd(100) < T.tempWord(kGuardChance) ||
                        (T.isPartyMember() && power >= T[kHp] && rnd(99) < 40));
}

// Healing grows with the target's spirit, not the user's. A result of zero shows no popup.
HitOutcome BattleCore::resolveUse(const HitContext& hit, HitOutcome out) {
    out.amount = std::max<int64_t>(
        out.amount + static_cast<int64_t>(hit.item.ap()) * hit.target.current(kSpirit), 0);
    out.heal = true;
    if (out.amount == 0) out.noPopup = true;
    return out;
}

// Both ailments replace the damage: the amount drops to 0 and the effect carries the result. They
// are likely when the damage would reach the target's HP and rare otherwise. Bosses, plants and
// machines take a quarter of the damage instead of suffocating, and bosses cannot be frozen.
HitOutcome BattleCore::suffocateAndFreeze(const HitContext& hit, HitOutcome out) {
    const Fighter& T = hit.target;
    const int type = hit.type;
    int64_t& A = out.amount;
    if (hit.effect == battle_effect::kSuffocate) {
        if (T.isPartyMember() ||
            (type != kTypeBoss && type != kTypePlant && type != kTypeMachine)) {
            if ((T[kHp] <= A && rnd(100) < 70) || rnd(100) < 6) {
                out.effect = kHitSuffocate;
                out.param = rnd(100) < 20 ? rnd(2) + 1 : 1;
                A = 0;
                out.noPopup = true;
            }
        } else {
            A /= 4;
        }
        if (T.has(kResistSuffocation)) {
            A = 0;
            out.noPopup = false;
        }
    }
    if (hit.effect == battle_effect::kFreeze && ((T[kHp] <= A && rnd(100) < 60) || rnd(100) < 7) &&
        (T.isPartyMember() || type != kTypeBoss)) {
        out.effect = kHitFreeze;
        out.param = 1;
        A = 0;
        out.noPopup = true;
    }
    // Fire thaws the frozen.
    if (T.ailment(kFrozen) > 0 && hit.element == 1) {
        A = 0;
        out.effect = kHitFreeze;
        out.param = 0;
        out.noPopup = true;
    }
    if (hit.effect == battle_effect::kCure) A /= 4;
    return out;
}

// Item rules that need the amount after defence and the miss decision. Misses cleared here can
// still be set again by elementsAndShield().
HitOutcome BattleCore::itemAfterResolution(const HitContext& hit, HitOutcome out) {
    Fighter& a = hit.actor;
    const Fighter& T = hit.target;
    const int type = hit.type;
    int64_t& A = out.amount;
    switch (hit.itemId) {
    case item::kHuntsHumans:
        if (T.isEnemy() && type >= kTypeSoldier && type <= kTypeNameless) {
            A *= 2;
            if (T[kHp] < A && rnd(100) < 60) out.kill = true;
        }
        break;
    case item::kNeverMissesA:
    case item::kNeverMissesB:
    case item::kNeverMissesC:
        out.miss = false;
        break;
    case item::kHealingHack:
        // Half the damage goes into the actor's own result slot as healing. The case then
        // continues into the machine rule, so this item can destroy the guard robot too.
        results_[static_cast<size_t>(actor_)] = TargetResult{0, toI32(A / 2), 1, 0, 0, 0, 0, 0};
        view_.startHitAnimation(actor_, 47, BattleColour{});
        sound(sound::kHeal);
        [[fallthrough]];
    case item::kMachineHack:
        if (T.isEnemy() && T[kFighterId] == enemy::kGuardRobot && T[kHp] < out.power &&
            rnd(99) < 30)
            out.kill = true;
        break;
    case item::kFindsMoney:
        moneyFound_ = toI32(static_cast<int64_t>(moneyFound_) + A);
        break;
    case item::kCursedKnife:
        if (a.slots[static_cast<size_t>(actionSlot())].value == 0) {
            if (T.isPartyMember() || type == kTypeBoss || scripted()) {
                out.miss = true;
                messageCode_ = kMessageCursedKnifeMiss;
            } else {
                A = 10000000;
                messageCode_ = kMessageCursedKnifeKill;
            }
        }
        break;
    case item::kCrimsonBlade:
    case item::kCrimsonBladeB:
        // Needs a crimson actor and damage of at least 1.8 times the target's HP: 90 against 50
        // HP.
        if (a.crimson() && 18 * static_cast<int64_t>(T[kHp]) / 10 <= A && rnd(100) < 80) {
            out.kill = true;
            out.noPopup = true;
        }
        break;
    case item::kInvertsMisses:
        out.miss = !out.miss;
        break;
    case item::kFakeGoldCoin:
        if (out.kill) out.miss = false;
        break;
    case item::kStarShard:
        messageCode_ = kMessageRockThrown;
        // Goes back to the raw power, which drops the effect of spread and defence.
        if (out.effect == kHitPlain) A = out.power;
        break;
    case item::kSendingFire:
        messageCode_ = kMessageSendingFire;
        break;
    default:
        return sacrificeAndRevival(hit, out);
    }
    return out;
}

HitOutcome BattleCore::sacrificeAndRevival(const HitContext& hit, HitOutcome out) {
    Fighter& a = hit.actor;
    const Fighter& T = hit.target;
    switch (hit.itemId) {
    // The actor's own pass empties HP and PP at once, while the others receive a cure.
    // mayHitFainted keeps elementsAndShield() from turning that cure into a miss on the fainted.
    case item::kLifeForLife:
        messageCode_ = kMessageLifeForLife;
        if (hit.self) {
            out.noPopup = true;
            out.effect = kHitPlain;
            a[kHp] = 0;
            a[kPp] = 0;
        } else {
            out.effect = kHitCure;
            out.param = 2;
            out.mayHitFainted = true;
            out.noPopup = true;
        }
        break;
    case item::kReviveUnlessResisted:
        if (!T.fainted() || (hit.element > 0 && T.has(hit.element))) {
            out.effect = kHitPlain;
            out.heal = false;
        }
        if (out.effect == kHitPlain) out.heal = false;
        break;
    case item::kGrantsRegeneration:
        out.amount = 0;
        out.effect = kHitRegeneration;
        break;
    default:
        break;
    }
    return out;
}

HitOutcome BattleCore::addedPoisonExtraHitAndAirborne(const HitContext& hit, HitOutcome out) {
    const Fighter& a = hit.actor;
    const Fighter& T = hit.target;
    if (target_.index >= 0 && !hit.esp && hit.item.words[kItemUse] == 0 &&
        out.effect == kHitPlain && !out.miss && !out.heal && a.has(kAddsPoison) && rnd(100) < 58)
        out.effect = kHitPoison;
    // The extra hit discards the calculated amount and uses levels alone: 20 against 10 gives (20
    // - 5) x 270 x 0.0048 = 19, plus a small random part. An actor below half the target's level
    // does next to nothing.
    if (hitsLeft_ == 0 && extraHitMode_ == 1) {
        const int la = fighterLevel(a);
        out.amount = std::max<int64_t>(
            rnd(3) + static_cast<int64_t>((la - 0.5 * fighterLevel(T)) * (la + 250) * 0.0048), 0);
        messageCode_ = kMessageExtraHit;
    }
    if (!hit.self && T.airborne()) {
        out.amount = 0;
        out.miss = true;
        out.effect = kHitPlain;
    }
    return out;
}

HitOutcome BattleCore::elementsAndShield(const HitContext& hit, HitOutcome out) {
    Fighter& a = hit.actor;
    const Fighter& T = hit.target;
    const int element = hit.element;
    int64_t& A = out.amount;
    if (element > 0 && element <= 7 && !out.miss) {
        // Traits 1 to 7 resist an element and 8 to 14 are the matching weaknesses, so element 1
        // pairs with trait 8. For ordinary weapons a weakness gives a chance to kill outright; for
        // ESP, firearms and ability B it doubles the amount, and resistance cancels it.
        const int weakness = 7 + element;
        if (!hit.esp && hit.kind != kKindFirearm && hit.kind != kKindAbilityB) {
            if (T.has(weakness)) {
                // The threshold is drawn between one and two times the damage, so 100 damage
                // against 150 HP passes about half the time before the 80% roll.
                const bool lowHp = T[kHp] < A * (rnd(100) + 100) / 100 && rnd(99) < 80;
                if (lowHp || rnd(99) < 10 || (a.crimson() && rnd(99) < 80)) out.kill = true;
            }
        } else if (T.has(element)) {
            A = 0;
            out.effect = kHitPlain;
            out.kill = false;
        } else if (T.has(weakness)) {
            A *= 2;
        }
        if (element == kGravity)
            A = T.isEnemy() && hit.type == kTypeMachine ? 15 * A / 10 : 7 * A / 10;
    }
    if (T.shielded() && !out.miss && !out.heal) {
        // The shield takes the blow and breaks.
        A = 0;
        out.kill = false;
        out.effect = kHitShield;
        out.param = kShieldGone;
        out.noPopup = false;
        sound(sound::kShieldBlock);
    }
    // The actor lands once the hit is worked out; hitPower() has already read the airborne state
    // by then.
    a.ailment(kAirborne) = 0;
    if ((!out.mayHitFainted && T.fainted()) || !T.present()) out.miss = true;
    if (hit.esp && T.has(kHalvesEsp)) A /= 2;
    // Comes after every rule that can set a miss, so a missed hit leaves with no amount, kill or
    // effect.
    if (out.miss) {
        A = 0;
        out.kill = false;
        out.effect = kHitPlain;
    }
    return out;
}

HitOutcome BattleCore::lastModifiers(const HitContext& hit, HitOutcome out) {
    const Fighter& T = hit.target;
    int64_t& A = out.amount;
    // Firearms are weakened against enemies in scripted battles, to about 60 to 70%, and against
    // bosses, to about 30 to 50%.
    if (hit.kind == kKindFirearm && T.isEnemy()) {
        if (scripted()) {
            A = (rnd(100) + 600) * A / 1000;
        } else if (hit.type == kTypeBoss) {
            A = (rnd(200) + 300) * A / 1000;
            if (T[kFighterId] == enemy::kGuardian) A /= 2;
        }
    }
    if (T.ailment(kSick) != 0) A = 18 * A / 10;
    if (hit.itemId == item::kDrainWeapon &&
        (T.isPartyMember() || (hit.type >= kTypeSoldier && hit.type <= kTypeDeathPsychic))) {
        view_.startHitAnimation(actor_, 10, BattleColour{});
        results_[static_cast<size_t>(actor_)] = TargetResult{0, toI32(A / 3), 1, 0, 0, 0, 0, 0};
    }
    const int kind = hit.kind;
    const bool weapon = kind >= 101 && kind <= 149 && kind != 105 && kind != 110 && kind != 111 &&
                        kind != 112 && kind != 114;
    // Revenge answers a hit that landed without killing. It writes the actor's result slot after
    // the drain above, so it replaces the drained healing when both apply.
    if (!out.miss && !out.kill && ((weapon && !hit.self) || kind == kKindAbilityA)) {
        int64_t r = -1;
        if (T.has(kRevenge50)) {
            r = 5 * A / 10;
        } else if (T.has(kRevenge30)) {
            r = 3 * A / 10;
        }
        if (r >= 0) {
            // Only a fifth of the part above the target's maximum HP counts: 500 against a maximum
            // of 300 becomes 200 / 5 + 300 = 340.
            if (r > T[kMaxHp]) r = (r - T[kMaxHp]) / 5 + T[kMaxHp];
            view_.startHitAnimation(actor_, 12, BattleColour{});
            results_[static_cast<size_t>(actor_)] =
                TargetResult{out.noPopup ? 1 : 0,
                             toI32(r),
                             out.heal ? 1 : 0,
                             0,
                             0,
                             0,
                             0,
                             hit.effect == battle_effect::kHitsPp ? 1 : 0};
        }
    }
    return out;
}

// Written last, so when the actor is the target this replaces anything the earlier steps put in
// the actor's slot.
int BattleCore::storeResult(const HitContext& hit, const HitOutcome& out) {
    const int32_t amount = toI32(out.amount);
    results_[static_cast<size_t>(hit.targetIndex)] =
        TargetResult{out.noPopup ? 1 : 0, amount,
                     out.heal ? 1 : 0,    out.kill ? 1 : 0,
                     out.miss ? 1 : 0,    out.effect,
                     out.param,           hit.effect == battle_effect::kHitsPp ? 1 : 0};
    return amount;
}
