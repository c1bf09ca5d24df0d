// The special effects an item's battle-effect code adds to a hit: ailments with their chances
// (two tables), shattering and the other ways to end a fight at once, jumps and shields, guards,
// stat changes, cures and revives, stealing.
#include "battle/battle_core.h"
#include "battle/battle_rules.h"
#include "party/game_ids.h"
#include "party/game_state.h"
#include "party/gauss.h"

#include <algorithm>
#include <array>

namespace be = battle_effect;

// An ailment inflicted against a chance that grows with the level gap Δ:
// pc = base + gapTimes × Δ / gapPer, at least floor; then the bonus for the favoured enemy
// types and the plants' penalty; at most cap.
struct AilmentInfliction {
    // How long the ailment lasts: the parameter of its hit effect.
    enum class Length { None, Confusion, Sleep, EspSeal };
    // What a failure does to the hit.
    enum class Failure { MissWithoutAmount, Miss, Nothing };

    // inflictionOf searches by this and takes the first match, so each row needs a code of its
    // own. The rows use designated initialisers, which C++20 wants in declaration order, so a new
    // field must sit at the same place here and in the table.
    int code; // the battle-effect code
    int effect;
    // The product comes before the division, which truncates toward zero: paralysis at Δ = -9
    // gives 4 × -9 / 3 + 60 = 48, and at Δ = -40 gives -53 + 60 = 7, which the floor lifts to 15.
    int base, gapTimes, gapPer;
    // Applied before the favoured bonus and the plants' penalty, so a plant can still end below
    // it: 15 becomes 5.
    int floor;
    // Called without a null test, so a row with no favourites must name noType.
    bool (*favoured)(int type); // enemy types that fall for it more easily
    int favouredBonus = 23;
    bool plantsResist = false;
    // Applied before the party bonus, so a cap of 98 can still become a threshold of 108 for a
    // party member.
    int cap;
    bool partyBonus = true;
    Length length = Length::None;
    bool silentWithoutPower = true; // no popup when the hit has no power of its own
    // Nothing lets the hit go on without the ailment. Miss marks it as missed but leaves the
    // amount alone.
    Failure failure = Failure::MissWithoutAmount;
    // Tested after the roll, whether or not it succeeded. Only the amount is lost; an ailment that
    // took stays on the outcome.
    int resist = 0, otherResist = 0; // properties that take the hit's amount away
};

namespace {

constexpr int64_t kHugeAmount = 99999999;

// Enemy types (0 for a party member) that some ailments take more easily.
bool noType(int) {
    return false;
}
bool psychic(int t) {
    return t == kTypeDeathPsychic;
}
bool creatureOrAnimal(int t) {
    return t == kTypeCreature || t == kTypeAnimal;
}
bool plant(int t) {
    return t == kTypePlant;
}
// This range test, like the one in people(), depends on the numeric order of the type constants. A
// type inserted between the two ends would be included without any error.
bool soldierToMonster(int t) {
    return t >= kTypeSoldier && t <= kTypeMonster;
}
bool aboveMachines(int t) {
    return t > kTypeMachine;
}
bool people(int t) {
    return t >= kTypeSoldier && t <= kTypeNameless;
}

// Type 4 (plants) resist: 15 less, and 5 when that leaves 4 or less.
int plantPenalty(int pc) {
    pc -= 15;
    return pc <= 4 ? 5 : pc;
}

// The sleep and confusion length draw: Δ / 8 rounded toward zero from the negative side.
int lengthSpread(int delta) {
    int n = -((-delta) / 8);
    // A lead of less than 8 levels, or a lag, ends as 0, and the callers then draw rnd(0). Δ = 20
    // gives 2.
    if (n < 1) n = 0;
    if (n > 10) n = 9;
    return n;
}

using Length = AilmentInfliction::Length;
using Failure = AilmentInfliction::Failure;
// clang-format off
constexpr std::array<AilmentInfliction, 7> kInflictions{{
    {.code = be::kParalyse, .effect = kHitParalyse, .base = 60, .gapTimes = 4, .gapPer = 3,
     .floor = 15, .favoured = psychic, .favouredBonus = 26, .plantsResist = true, .cap = 98,
     .resist = kResistParalysis},
    {.code = be::kConfuse, .effect = kHitConfuse, .base = 60, .gapTimes = 3, .gapPer = 2,
     .floor = 15, .favoured = creatureOrAnimal, .plantsResist = true, .cap = 98,
     .length = Length::Confusion, .resist = kResistMind, .otherResist = kResistConfusion},
    {.code = be::kPoison, .effect = kHitPoison, .base = 75, .gapTimes = 2, .gapPer = 1,
     .floor = 15, .favoured = plant, .cap = 98, .silentWithoutPower = false,
     .resist = kResistPoison},
    {.code = be::kSleep, .effect = kHitSleep, .base = 65, .gapTimes = 3, .gapPer = 2,
     .floor = 20, .favoured = soldierToMonster, .cap = 98, .length = Length::Sleep,
     .resist = kResistMind, .otherResist = kResistSleep},
    {.code = be::kBlind, .effect = kHitBlind, .base = 75, .gapTimes = 2, .gapPer = 1,
     .floor = 15, .favoured = aboveMachines, .cap = 95, .silentWithoutPower = false,
     .failure = Failure::Miss, .resist = kResistBlindness},
    {.code = be::kSicken, .effect = kHitSicken, .base = 60, .gapTimes = 3, .gapPer = 2,
     .floor = 15, .favoured = people, .plantsResist = true, .cap = 90,
     .failure = Failure::Nothing, .resist = kResistSickness},
    {.code = be::kEspSeal, .effect = kHitEspSeal, .base = 70, .gapTimes = 3, .gapPer = 2,
     .floor = 15, .favoured = noType, .cap = 90, .partyBonus = false, .length = Length::EspSeal,
     .failure = Failure::Nothing},
}};
// clang-format on

// An ailment a hit may add by a flat chance, whatever the level gap.
struct SideChance {
    int code; // the battle-effect code
    int effect;
    // With partyBonus set, a party member adds 10, so 15 becomes 25 and sickness goes from 12 to
    // 22.
    int chance;
    bool partyBonus;
};
constexpr std::array<SideChance, 5> kSideChances{{
    {be::kMayParalyse, kHitParalyse, 15, true},
    {be::kMayConfuse, kHitConfuse, 15, true},
    {be::kMayPoison, kHitPoison, 15, true},
    {be::kMayBlind, kHitBlind, 15, false},
    {be::kMaySicken, kHitSicken, 12, true},
}};

// The pointer leads into a constant table that lives as long as the program. Null means that the
// code is no table ailment and another handler must take it.
const AilmentInfliction* inflictionOf(int code) {
    for (const AilmentInfliction& i : kInflictions)
        if (i.code == code) return &i;
    return nullptr;
}

const SideChance* sideChanceOf(int code) {
    for (const SideChance& c : kSideChances)
        if (c.code == code) return &c;
    return nullptr;
}

// Party members are better at making things stick.
int partyBonus(const HitContext& hit) {
    return hit.actor.isPartyMember() ? 10 : 0;
}

// Δ: the actor's level against the target's as it stands now.
int levelDelta(const HitContext& hit) {
    // Positive when the actor is ahead. halfLevelGap has the opposite sign, so its callers
    // subtract it.
    return fighterLevel(hit.actor) - fighterLevelNow(hit.target);
}

// The division truncates toward zero, so a difference of one level counts as none.
int halfLevelGap(const HitContext& hit) {
    return (fighterLevelNow(hit.target) - fighterLevel(hit.actor)) / 2;
}

// Saturates instead of wrapping, so a huge 64-bit power stays huge and positive as an int.
int powerOf(const HitOutcome& out) {
    return static_cast<int>(std::clamp<int64_t>(out.power, INT32_MIN, INT32_MAX));
}

// Works on a copy; the caller must assign the result. Fields other than miss and amount keep what
// earlier steps put there.
HitOutcome missWithoutAmount(HitOutcome out) {
    out.miss = true;
    out.amount = 0;
    return out;
}

} // namespace

// For a hit on oneself, 999 replaces pc, so penalties such as -100 don't count there; callers that
// must rule an effect out have to test before calling. Elsewhere -100 plus the party bonus is -90,
// which no draw falls below.
bool BattleCore::effectSucceeds(const HitContext& hit, int pc, bool withPartyBonus) {
    // On oneself every effect takes.
    return rnd(100) < (hit.self ? 999 : pc) + (withPartyBonus ? partyBonus(hit) : 0);
}

// The tables are asked first, so a code listed there never reaches the switch. What the switch
// doesn't know goes on to supportEffect and from there to cureOrGrant, which returns the outcome
// unchanged for an unknown code.
HitOutcome BattleCore::battleEffect(const HitContext& hit, HitOutcome out) {
    if (const AilmentInfliction* i = inflictionOf(hit.effect)) return inflict(hit, *i, out);
    if (const SideChance* c = sideChanceOf(hit.effect)) {
        // Compared directly instead of through effectSucceeds, so a hit on oneself gets no
        // certainty. A failed draw costs nothing: the hit goes on with its amount.
        if (rnd(100) < c->chance + (c->partyBonus ? partyBonus(hit) : 0)) {
            out.effect = c->effect;
            if (c->effect == kHitConfuse) out.param = rnd(3) + 2;
        }
        return out;
    }
    switch (hit.effect) {
    case be::kShatter:
        return shatter(hit, out);
    case be::kVanish:
    case be::kSelfSacrifice:
        return vanish(hit, out);
    case be::kSendAway:
    case be::kInstantDeath:
    case be::kBreakMachine:
    case be::kOneHitKill:
        return deadlyChance(hit, out);
    case be::kSteal:
        return steal(hit, out);
    default:
        return supportEffect(hit, out);
    }
}

HitOutcome BattleCore::inflict(const HitContext& hit, const AilmentInfliction& i, HitOutcome out) {
    // Used twice, for the chance and for the length of sleep or confusion, so a level lead makes
    // the ailment both likelier and longer.
    const int d = levelDelta(hit);
    int pc = std::max(i.gapTimes * d / i.gapPer + i.base, i.floor);
    if (i.favoured(hit.type)) pc += i.favouredBonus;
    if (i.plantsResist && hit.type == kTypePlant) pc = plantPenalty(pc);
    pc = std::min(pc, i.cap);
    if (effectSucceeds(hit, pc, i.partyBonus)) {
        out.effect = i.effect;
        switch (i.length) {
        case Length::Confusion:
            out.param = rnd(lengthSpread(d)) + 3 + rnd(1);
            break;
        case Length::Sleep:
            out.param = rnd(lengthSpread(d)) + 1 + rnd(2);
            break;
        case Length::EspSeal:
            out.param = rnd(2) + rnd(1) + 1 + rnd(1);
            break;
        case Length::None:
            break;
        }
        // Without this a pure ailment would show a popup for a hit that has no power. Poison and
        // blindness turn it off in the table and keep the popup.
        if (i.silentWithoutPower && powerOf(out) == 0) out.noPopup = true;
    } else if (i.failure == Failure::MissWithoutAmount) {
        out = missWithoutAmount(out);
    } else if (i.failure == Failure::Miss) {
        out.miss = true;
    }
    // A field the row leaves unset is asked as property 0. This comes last so that it also covers
    // a failed roll that kept its amount.
    if (hit.target.has(i.resist) || hit.target.has(i.otherResist)) out.amount = 0;
    return out;
}

HitOutcome BattleCore::shatter(const HitContext& hit, HitOutcome out) {
    const Fighter& a = hit.actor;
    const Fighter& T = hit.target;
    const int ap = hit.item.ap();
    // j ends as 0, 1 or 3, which makes the term 5 * j - 3 below -3, 2 or 12: mostly a small loss,
    // rarely a large gain.
    int j = rnd(10) <= 8 ? 0 : 1;
    if (j == 1 && rnd(10) > 7) j = 3;
    // With j = 0, a stat of 30, a draw of 3, ap 2, power 10 and defence 8, D = 30 × 2 + 10 - 40 =
    // 30. The 64-bit type also leaves room for 2 * D when D is set to 2000000000.
    int64_t D = static_cast<int64_t>(5 * j - 3 + a.current(hit.stat) + rnd(5)) * ap +
                hit.item.words[kItemPower] - 5 * static_cast<int64_t>(T.current(kDefence));
    if (cycle_ >= 3 && rnd(64) == 0) D = 2000000000;
    // D at or above the target's HP shatters outright. At half the HP or more a second draw
    // decides, and below half it fails. D = 30 shatters 30 HP, gets the second draw against 50 HP
    // and fails against 70.
    if (D < T[kHp] && (2 * D < T[kHp] || rnd(99) > 29)) {
        out.effect = kHitGrant;
        out.param = kDidNotShatter;
        out.noPopup = true;
    } else {
        out.kill = true;
        out.noPopup = true;
        messageCode_ = kMessageShattered;
        messageParam_ = 1;
    }
    // Both results drop the amount: success works through kill, failure through the granted
    // kDidNotShatter.
    out.amount = 0;
    return out;
}

HitOutcome BattleCore::vanish(const HitContext& hit, HitOutcome out) {
    Fighter& a = hit.actor;
    const Fighter& T = hit.target;
    const bool sacrifice = hit.effect == be::kSelfSacrifice;
    // Bosses resist, and in a scripted battle every target does, except the enemy kRareScarab,
    // which can vanish even then.
    const bool immune = ((T.isEnemy() && hit.type == kTypeBoss) || scripted()) &&
                        !(T.isEnemy() && T[kFighterId] == enemy::kRareScarab);
    if (immune) {
        out.miss = true;
        // The sacrifice is paid even when it achieves nothing, so the actor loses all HP and PP on
        // this path too.
        if (sacrifice) {
            messageCode_ = kMessageSacrificeInVain;
            a[kHp] = 0;
            a[kPp] = 0;
        }
        return out;
    }
    out.kill = true;
    out.noPopup = true;
    // Unlike the other instant endings, this one carries a huge amount along with kill; noPopup is
    // set above for it.
    out.amount = kHugeAmount;
    messageCode_ = kMessageVanished;
    messageParam_ = 1;
    if (sacrifice) {
        messageCode_ = kMessageSacrifice;
        a[kHp] = 0;
        a[kPp] = 0;
    }
    return out;
}

HitOutcome BattleCore::deadlyChance(const HitContext& hit, HitOutcome out) {
    const Fighter& T = hit.target;
    const int type = hit.type;
    const int P = powerOf(out);
    switch (hit.effect) {
    case be::kSendAway: {
        // A target 20 levels above gives 35 - 10 = 25, one 20 levels below gives 45.
        const int pc = std::clamp(35 - halfLevelGap(hit), 15, 75);
        // Tested before the roll, because effectSucceeds would let a hit on oneself through
        // whatever pc says.
        if (T.isPartyMember() || type == kTypeBoss || scripted()) {
            out = missWithoutAmount(out);
        } else if (effectSucceeds(hit, pc, true)) {
            out.effect = kHitSendAway;
            out.noPopup = true;
        } else {
            out = missWithoutAmount(out);
        }
        break;
    }
    case be::kInstantDeath:
    case be::kBreakMachine: {
        const bool death = hit.effect == be::kInstantDeath;
        int pc = std::clamp(35 - halfLevelGap(hit), 0, death ? 85 : 70);
        if (death) {
            // The bonus compares the HP left with the hit's own power, so a weakened target falls
            // more easily. It comes after the clamp and can lift 85 to 95.
            if (T.isEnemy() && type >= kTypeSoldier && type <= kTypeNameless && T[kHp] < P)
                pc += 10;
            if (T.isEnemy() && (type == kTypeBoss || type == kTypePlant || type == kTypeMachine))
                pc = -100;
        } else if (!(T.isEnemy() && type == kTypeMachine)) {
            pc = -100;
        }
        // Lowers the odds without ruling success out: the base 35 becomes -15, but the top value
        // 95 becomes 45, before the party bonus.
        if (scripted()) pc -= 50;
        if (effectSucceeds(hit, pc, true)) {
            out.kill = true;
            out.noPopup = true;
            out.amount = 0;
        } else {
            out = missWithoutAmount(out);
        }
        break;
    }
    case be::kOneHitKill: {
        int pc = std::clamp(35 - halfLevelGap(hit), 0, 75);
        if (T.isEnemy()) {
            const bool huntable = (type >= kTypeCreature && type <= kTypePlant) ||
                                  (type >= kTypeSoldier && type <= kTypeDeathPsychic);
            // A party member as target skips this block and keeps the plain level-based chance.
            if (huntable && T[kHp] < P) pc += 10;
            if (!huntable) pc = -100;
        }
        // There is no else: a failed roll leaves the outcome as an ordinary hit with its amount.
        // Success doesn't set noPopup, unlike instant death.
        if (effectSucceeds(hit, pc, true)) {
            out.kill = true;
            out.amount = 0;
        }
        break;
    }
    default:
        break;
    }
    return out;
}

HitOutcome BattleCore::steal(const HitContext& hit, HitOutcome out) {
    const Fighter& a = hit.actor;
    const Fighter& T = hit.target;
    // Uses fighterLevel for both sides, not fighterLevelNow as levelDelta does. The two draws
    // shift the gap up or down before it becomes a chance.
    const int d = fighterLevel(a) - fighterLevel(T) - rnd(20) + rnd(30);
    // d = 12 gives 28. A negative d counts as 0, so it can't eat into the 75 that kThiefLore adds
    // next.
    int pc = d > 0 ? 7 * d / 3 : 0;
    int m = 3;
    if (a.has(kThiefLore)) {
        pc += 75;
        m = 5;
    }
    pc = std::min(pc, 95);
    if (a.isPartyMember() && T.isPartyMember()) pc = -500;
    // Set before the roll, so a failed theft is still a steal effect; param = -1 marks the
    // failure, while 0 means success with nothing gained.
    out.effect = kHitSteal;
    if (rnd(100) >= pc) {
        out.param = -1;
        return out;
    }
    if (powerOf(out) == 0) out.noPopup = true;
    const int r = rnd(16);
    int s = a.current(kSpeed) - T.current(kSpeed);
    if (s < 2) s = rnd(1) + 1;
    // A speed lead of 5 and a draw of 7 give 7 + 80 = 87.
    int p = r + 16 * s;
    if (T.isEnemy()) {
        const int carried = state_data_.enemies.at(T[kFighterId]).words[kEnemyMoney];
        // Earlier thefts count against the limit: 20 carried, m = 3 and 10 already stolen leave
        // 50. A larger p is replaced by that plus a fresh draw, and a negative result is raised to
        // 0.
        const int cap = carried * m - T.tempWord(kMoneyStolen);
        if (p > cap) p = rnd(32) + cap;
        p = std::max(p, 0);
        if (carried == 0) p = 0;
    } else if (money_ <= 0) {
        p = 0;
    }
    out.param = p;
    return out;
}

HitOutcome BattleCore::supportEffect(const HitContext& hit, HitOutcome out) {
    Fighter& a = hit.actor;
    Fighter& T = hit.target;
    const int P = powerOf(out);
    switch (hit.effect) {
    case be::kJump:
        if (a.airborne()) {
            messageCode_ = kMessageAlreadyAirborne;
            out.miss = true;
        } else {
            out.effect = kHitJump;
            out.amount = 0;
        }
        break;
    case be::kShield:
        // A fainted actor raises nothing, and the outcome passes through unchanged.
        if (!a.fainted()) {
            out.effect = kHitShield;
            out.noPopup = true;
            messageCode_ = kMessageShieldUp;
            out.amount = 0;
        }
        break;
    case be::kReadMind: {
        // Even a far stronger target leaves 80; a lead of 10 levels gives 100.
        const int pc = std::clamp(90 - fighterLevel(T) + fighterLevel(a), 80, 101);
        if (rnd(100) < pc) {
            out.effect = kHitScan;
            out.noPopup = true;
            messageCode_ = kMessageReadMind;
        } else {
            out.miss = true;
            messageCode_ = kMessageReadMindFailed;
        }
        out.amount = 0;
        break;
    }
    case be::kWatch:
        out.noPopup = true;
        out.heal = true;
        messageCode_ = kMessageWatch;
        out.amount = 0;
        break;
    case be::kRage:
        // ESP level 2 and 50 damage taken give 0.19 × 11 × 50 = 104.5, cut to 104, plus 1 = 105.
        // With no damage taken the amount is 1.
        out.amount = 1 + static_cast<int64_t>(0.19 * (a[kEspLevel] + 9) * a.tempWord(kDamageTaken));
        messageCode_ = kMessageRage;
        break;
    case be::kHardToHit:
        if (rnd(100) < 40) out.miss = true;
        break;
    case be::kGuardAnother: {
        const ItemRecord& it = hit.item;
        T.tempWord(kGuardKind) = hit.itemId + (T.isPartyMember() ? 15 : 0);
        // One above the index, so that fighter 0 can be told from an empty word.
        T.tempWord(kGuardedBy) = actor_ + 1;
        T.tempWord(kGuardChance) = it.words[kItemPower];
        // Packs three item words into one int, the first highest. Each must lie in 0 to 255 or it
        // spills into its neighbour.
        T.tempWord(kGuardColour) = (it.words[kItemColour] << 16) |
                                   (it.words[kItemColour + 1] << 8) | it.words[kItemColour + 2];
        out.amount = 0;
        break;
    }
    case be::kEspReflection:
        out.effect = kHitEspReflection;
        out.param = 3;
        out.amount = 0;
        break;
    case be::kStatChange:
    case be::kEvasionChange: {
        const int stat = hit.effect == be::kStatChange ? hit.item.words[kItemDependsOn] : 4;
        out.effect = kHitStatChange;
        // Packs the stat index and a signed change into one number: stat 2 and -10 give 131072 +
        // 32758 = 163830. The change must stay within -32768 to 32767, or it would alter the stat
        // index.
        out.param = (hit.item.words[kItemPower] + 32768) + 65536 * stat;
        out.amount = 0;
        break;
    }
    default:
        return cureOrGrant(hit, out, P);
    }
    return out;
}

HitOutcome BattleCore::cureOrGrant(const HitContext& hit, HitOutcome out, int P) {
    switch (hit.effect) {
    case be::kCure:
        out.effect = kHitCure;
        out.param = 0;
        break;
    case be::kRevive:
        out.effect = kHitCure;
        // param tells the two uses of kHitCure apart: 0 for a plain cure, 1 for a revival.
        out.param = 1;
        out.mayHitFainted = true;
        // Only an item without power falls back on the target's size: 200 maximum HP give 25 plus
        // the draw.
        if (P == 0) out.amount = rnd(8) + hit.target[kMaxHp] / 8;
        break;
    case be::kMakesCrimson:
        out.effect = kHitGrant;
        out.param = kGrantCrimson;
        break;
    case be::kHopefulRevive:
        // Set before the roll, so a fainted target is accepted even if the revival then fails. An
        // enemy actor never succeeds here.
        out.mayHitFainted = true;
        if (hit.actor.isPartyMember() && rnd(100) < 55) {
            out.effect = kHitCure;
            out.param = 1;
            out.heal = true;
        }
        break;
    case be::kGrantsFireResistance:
        out.effect = kHitGrant;
        out.param = kResistFire;
        break;
    case be::kGrantsElectricityResistance:
        out.effect = kHitGrant;
        out.param = kResistElectricity;
        break;
    case be::kGrantsEarthquakeResistance:
        out.effect = kHitGrant;
        out.param = kResistEarthquake;
        break;
    case be::kSpreadDamage:
        // P = 100 and a draw of -0.5 give 85. A draw below about -3.3 would turn the damage
        // negative, hence the lower bound of 0.
        out.amount = std::max<int64_t>(static_cast<int64_t>(P + gauss_.next() * P * 0.3), 0);
        break;
    case be::kOneRandomAlly:
        // The effect runs for several targets, and all but the picked one become silent misses
        // with their animation stopped.
        if (hit.targetIndex != pickedMember_) {
            view_.stopHitAnimation(hit.targetIndex);
            out.noPopup = true;
            out.miss = true;
            out.amount = 0;
        }
        break;
    default:
        break;
    }
    return out;
}
