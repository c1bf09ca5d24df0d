// Applying the results of a hit with every message the battle shows for them, the removal of a
// defeated enemy with its money and drops, what party members learn from their kill counts,
// and the ESP cards defeated enemies leave.
#include "battle/battle_core.h"
#include "battle/battle_rules.h"
#include "battle/battle_text.h"
#include "battle/taking_pass.h"
#include "party/game_ids.h"
#include "party/game_state.h"
#include "ui/message_system.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Limit on the redraws in rollEspDrop, so the search ends even when no card in list A has a level
// low enough.
constexpr int kMaxEspDrawsA = 99999;
// Largest number of entries each ESP drop list takes; later items are left out.
constexpr size_t kEspListSize = 512;

// The names a scan shows, by enemy type; a type without a name shows none.
const char* typeName(int type) {
    static constexpr const char* kNames[] = {
        "",         "ボス",     "クリーチャー",   "どうぶつ", "しょくぶつ",
        "きかい",   "ぐんじん", "ようへい",       "あくにん", "ちょうじん",
        "かいじん", "",         "デスサイキック",
    };
    // Ties the table to the type numbers: a new highest type without an entry here would otherwise
    // be read past the end.
    static_assert(std::size(kNames) == kTypeDeathPsychic + 1);
    return type >= 0 && type <= kTypeDeathPsychic ? kNames[type] : "";
}

const char* statName(int stat) {
    switch (stat) {
    case 0:
        return "こうげき";
    case 1:
        return "ぼうぎょ";
    case 2:
        return "すばやさ";
    case 3:
        return "せいしん";
    default:
        return "かいひ";
    }
}

// One award: the item is given when a party member's kill count equals kills.
struct Lesson {
    int kills;
    int item;
};
// What each position learns at its kill counts.
constexpr Lesson kLessons[kPartyFighters][5] = {
    {{10, 500}, {30, 470}, {150, 472}, {500, 412}, {5000, 405}},
    {{15, 500}, {50, 470}, {150, 462}, {300, 461}, {1500, 482}},
    {{25, 500}, {50, 470}, {230, 486}, {450, 475}, {2200, 485}},
    {{20, 500}, {50, 490}, {120, 451}, {450, 442}, {3500, 491}},
};

} // namespace

// Settles one hit for all fighters: for each one the effect comes first, then the amount, and the
// closing line follows at the end. The handlers return how many messages they wrote; a total of 0
// means that the action did not take place.
void BattleCore::applyResults() {
    actionTookPlace_ = false;
    clearMessage();
    int lines = reflectionLine();
    int deaths = 0;
    bool enemyDied = false;
    const int last = std::min(enemyCount_ + kFirstEnemy, kFighterCount);
    for (int f = 0; f < last; ++f) {
        const TargetResult r = results_[static_cast<size_t>(f)];
        lines += applyEffect(f, r);
        const AmountApplied applied = applyAmount(f, r);
        lines += applied.lines;
        if (applied.countedDeath) ++deaths;
        enemyDied = enemyDied || applied.enemyDown;
    }
    for (TargetResult& r : results_) {
        // The shown mark outlives the reset because BattleScreen::popupFromResult skips marked
        // results. Without it, a later call would put up another popup from the emptied result.
        const int32_t shown = r.shown;
        r = TargetResult{};
        r.shown = shown;
    }
    lines += closingLine();
    // With five or more deaths, one count replaces all messages written so far, the closing line
    // included. A fighter who sacrificed itself is not in the count.
    if (deaths > 4) {
        clearMessage();
        sayNumber(deaths);
        say("たい_たおした。");
    }
    if (lines > 0) {
        actionTookPlace_ = true;
        takePending();
        // One sound for the whole hit, however many enemies fell; applyAmount removes them
        // silently for this reason.
        if (enemyDied) sound(sound::kEnemyDown);
    }
}

// Names everyone who reflected, joined into one sentence. A mark of 2 stands for a reflected
// attack and other nonzero marks for reflected ESP; a single 2 makes the whole sentence speak of
// an attack.
int BattleCore::reflectionLine() {
    bool anyReflected = false, attackReflected = false;
    for (int f = 0; f < kDisplayTargets; ++f) {
        if (reflected_[static_cast<size_t>(f)] == 0) continue;
        if (anyReflected) say("と_");
        // Group targets take part in the loop but have no name to print.
        if (f < kFighterCount) sayName(f);
        anyReflected = true;
        attackReflected = attackReflected || reflected_[static_cast<size_t>(f)] == 2;
    }
    if (!anyReflected) return 0;
    say(attackReflected ? "は_こうげきを_はねかえした！\n" : "は_ESPを_はねかえした！\n");
    // The marks are used up here, or the next action would report the same reflection again.
    reflected_.fill(0);
    return 1;
}

// Applies healing or damage to HP or PP, then settles a death. Only deaths return a line or set
// flags; plain damage and healing return the empty result.
BattleCore::AmountApplied BattleCore::applyAmount(int f, const TargetResult& r) {
    AmountApplied applied;
    Fighter& fi = fighter(f);
    if (!fi.present()) return applied;
    const int hpWord = r.toPp ? kPp : kHp;
    const int maxWord = r.toPp ? kMaxPp : kMaxHp;
    if (r.heal != 0) {
        // Healing stops at the maximum of whichever pair, HP or PP, was chosen above.
        fi[hpWord] = std::min(fi[hpWord] + r.amount, fi[maxWord]);
        return applied;
    }
    if (!fi.fainted()) {
        // PP stops at 0 here, while HP may go below 0 for now; the death branch sets it back to 0.
        fi[hpWord] = r.toPp ? std::max(fi[kPp] - r.amount, 0) : fi[kHp] - r.amount;
        fi.tempWord(kDamageTaken) += r.amount;
        if (!r.toPp) tally_.damageTaken[static_cast<size_t>(f)] += r.amount;
        if (r.kill != 0) fi[kHp] = 0;
    }
    // A fighter without HP is settled only when no hits are left, so a series of hits runs to its
    // end first. One who has already fainted is not settled a second time.
    if (fi[kHp] >= 1 || fi.fainted() || hitsLeft_ != 0) return applied;
    fi[kHp] = 0;
    fi.tempWord(kReflectTurns) = 0;
    for (int byte : {kCrimson, kAsleep, kConfused, kSuffocating, kFrozen}) fi.ailment(byte) = 0;
    // The current stats return to their effective values, so changes made during the battle do not
    // outlast the death. Evasion has no base of its own and goes back to effective speed.
    for (int k = 0; k < 4; ++k) fi[kCurrentStat + k] = fi.effective(k);
    fi[kEvasion] = fi.effective(kSpeed);
    // The sacrificing actor gets the plain death message and does not count as a defeated fighter.
    const bool selfSacrifice =
        (messageCode_ == kMessageSacrifice || messageCode_ == kMessageSacrificeInVain) &&
        f == actor_;
    sayName(f);
    if (selfSacrifice || messageParam_ == 0) {
        say("は_しんだ。\n");
    } else if (messageCode_ == kMessageShattered) {
        say("は_バラバラになった。\n");
    } else {
        say("は_しょうめつした。\n");
    }
    applied.lines = 1;
    applied.countedDeath = !selfSacrifice;
    // Party members faint and stay in the battle; everything below applies to enemies only.
    if (fi.isPartyMember()) {
        fi.ailment(kFainted) = 1;
        return applied;
    }
    Fighter& a = fighter(actor_);
    // The count must rise before learnFromKill reads it, since lessons are matched against the new
    // total.
    ++a[kKills];
    if (a.isPartyMember()) learnFromKill(actor_);
    // The ESP card is stored before removeEnemy adds the enemy's own drops, so it gets its place
    // first when few are free.
    addDrop(rollEspDrop(f, actor_));
    removeEnemy(f, false);
    applied.enemyDown = true;
    // Must follow removeEnemy, which has just set this mark; an enemy that vanished is not kept as
    // defeated.
    if (messageCode_ == kMessageVanished) defeated_[static_cast<size_t>(f)] = 0;
    return applied;
}

int BattleCore::closingLine() {
    // Wipes the messages of the hit before writing, so these texts stand alone; the other cases
    // add to what is already there.
    auto fresh = [&](const char* text) {
        clearMessage();
        say(text);
        return 1;
    };
    switch (messageCode_) {
    case kMessageSacrificeInVain:
        say("いぬじに＿だった。\n");
        return 1;
    case kMessageCursedKnifeKill:
        return fresh("おめでとう！\n");
    case kMessageForbiddenFailed:
        return fresh("\n　きんきの＿わざ\n　　　　　　　　　つかいこなせない…！\n");
    case kMessageForbiddenMastered:
        return fresh("\n　きんきの＿わざ\n　　　　　　　　　ここに＿きわめたり…！\n");
    case kMessageCursedKnifeMiss:
        return fresh("…ざんねん！\n");
    case kMessageTeleportFailed:
        return line(actor_, "は_テレポートに_しっぱいした。\n");
    case kMessageAlreadyAirborne:
        return line(actor_, "は_すでに_ジャンプしている。\n");
    case kMessageReadMindFailed:
        say("こころを＿よむのに＿しっぱいした。\n");
        return 1;
    default:
        return 0;
    }
}

// Sends the result to the handler for its effect and returns the number of messages written. The
// meaning of effectParam depends on the effect: a duration, a packed stat change, a property code
// or a sum of money.
int BattleCore::applyEffect(int f, const TargetResult& r) {
    const int p = r.effectParam;
    switch (r.effect) {
    case kHitSicken:
    case kHitParalyse:
    case kHitPoison:
    case kHitBlind:
        return lastingAilment(f, r.effect);
    case kHitCure:
        return cure(f, p);
    case kHitScan:
        return scan(f);
    case kHitSleep:
    case kHitConfuse:
    case kHitSuffocate:
    case kHitFreeze:
        return timedAilment(f, r.effect, p);
    case kHitStatChange:
        return statChange(f, p);
    case kHitGrant:
        return grant(f, p);
    case kHitSteal:
        return stolen(f, p);
    default:
        return otherEffect(f, r.effect, p);
    }
}

// Returns 1 so that handlers can write their message and report it in a single return.
int BattleCore::line(int f, const char* text) {
    sayName(f);
    say(text);
    return 1;
}

int BattleCore::lastingAilment(int f, int effect) {
    // The four ailments that outlast the battle: the hit effect is the ailment's byte.
    struct Lasting {
        int resistedBy;
        const char* taken;
        const char* resisted;
    };
    static constexpr Lasting kLasting[] = {
        {0, "", ""},
        {kResistSickness, "は＿びょうきに＿おかされた。\n", "は_びょうきに_つよい。\n"},
        {kResistParalysis, "の_からだは_うごかなくなった。\n", "は_マヒに_つよい。\n"},
        {kResistPoison, "は_もうどくに＿おかされた。\n", "は_どくに_つよい。\n"},
        {kResistBlindness, "の＿めは＿みえなくなった。\n", "は_もうもくに_つよい。\n"},
    };
    Fighter& fi = fighter(f);
    // The effect is used directly as the index, so only the four lasting effects may come here;
    // entry 0 is filler that keeps the numbers aligned.
    const Lasting& l = kLasting[effect];
    if (fi.has(l.resistedBy)) return line(f, l.resisted);
    fi.ailment(effect) = 1;
    return line(f, l.taken);
}

// With p of 1 it only lifts fainting; with 2 it lifts fainting, fills HP and clears the ailments;
// with other values it clears ailments and resets stats but leaves HP and fainting alone.
int BattleCore::cure(int f, int p) {
    Fighter& fi = fighter(f);
    if (p == 1) {
        if (!fi.fainted()) return line(f, "は＿きを＿うしなってはいない。\n");
        fi.ailment(kFainted) = 0;
        fi.tempWord(kDamageTaken) = 0;
        return line(f, "は＿いしきを＿とりもどした。\n");
    }
    const int lines = line(f, "は＿げんきになった。\n");
    if (p == 2) {
        if (fi.fainted()) {
            fi.ailment(kFainted) = 0;
            // The damage total of a revived fighter is capped at maximum HP, whereas the revival
            // with p of 1 sets it to 0.
            fi.tempWord(kDamageTaken) = std::min(fi.tempWord(kDamageTaken), fi[kMaxHp]);
        }
        fi[kHp] = fi[kMaxHp];
    }
    // Fainting is not in this list because only the branches above may lift it; shield, airborne
    // state and ESP seal are left as they are too.
    for (int byte : {kSick, kParalysed, kPoisoned, kBlind, kAsleep, kConfused, kSuffocating,
                     kFrozen, kCrimson})
        fi.ailment(byte) = 0;
    for (int k = 0; k < 4; ++k) fi[kCurrentStat + k] = fi.effective(k);
    fi[kEvasion] = fi.effective(kSpeed);
    // Rebuilding from the slots also drops properties gained during the battle, such as those set
    // by grant or by regeneration.
    recomputeProperties(fi, state_data_.items, enemyType(f));
    return lines;
}

int BattleCore::scan(int f) {
    const Fighter& fi = fighter(f);
    sayName(f);
    say("__");
    say(typeName(enemyType(f)));
    // Values at or above the limit are shown as a question mark instead of a number.
    auto capped = [&](int v, int limit) {
        if (v >= limit) {
            say("?");
        } else {
            sayNumber(v);
        }
    };
    say("\nHP:");
    capped(fi[kHp], 100000);
    say("/");
    capped(fi[kMaxHp], 100000);
    // PP is shown only for fighters with a maximum HP below 10000.
    if (fi[kMaxHp] < 10000) {
        say("_PP:");
        capped(fi[kPp], 1000);
        say("/");
        capped(fi[kMaxPp], 1000);
    }
    say("_______________________");
    say("剣");
    sayNumber(fi.current(kAttack));
    say(" _盾");
    sayNumber(fi.current(kDefence));
    say(" _靴");
    sayNumber(fi.current(kSpeed));
    say(" _魔");
    sayNumber(fi.current(kSpirit));
    say("_______________________");
    int named = 0;
    // Lists at most four of the properties 1 to 14. Their names come from the item table, where
    // the item for a code lies that many places after kScanner.
    for (int code = 1; code <= 14 && named < 4; ++code) {
        if (!fi.has(code)) continue;
        sayCodes(item(item::kScanner + code).name);
        say("_");
        ++named;
    }
    return 1;
}

// Sleep and confusion add p to what is already running, up to 15; suffocation and freezing replace
// the old value. Resistance is tested first and leaves the ailment untouched.
int BattleCore::timedAilment(int f, int effect, int p) {
    Fighter& fi = fighter(f);
    switch (effect) {
    case kHitSleep:
        if (fi.has(kResistMind) || fi.has(kResistSleep)) return line(f, "は_ねむりに_つよい。\n");
        // Example: 3 already running plus 4 gives 7, which is 5 or more and so gets the deep sleep
        // message.
        fi.ailment(kAsleep) = static_cast<uint8_t>(std::min(fi.ailment(kAsleep) + p, 15));
        return line(f, fi.ailment(kAsleep) < 5 ? "は_ねむりについた。\n"
                                               : "は_ふかい_ねむりについた。\n");
    case kHitConfuse:
        if (fi.has(kResistMind) || fi.has(kResistConfusion))
            return line(f, "は_こんらんに_つよい。\n");
        fi.ailment(kConfused) = static_cast<uint8_t>(std::min(fi.ailment(kConfused) + p, 15));
        return line(f, "は_こんらんした。\n");
    case kHitSuffocate:
        if (fi.has(kResistSuffocation)) return line(f, "は_ちっそくに_つよい。\n");
        fi.ailment(kSuffocating) = static_cast<uint8_t>(std::clamp(p, 0, 255));
        return line(f, "は_ちっそくした。\n");
    default: // kHitFreeze
        if (fi.has(kResistCold)) return line(f, "は_とうけつに_つよい。\n");
        fi.ailment(kFrozen) = static_cast<uint8_t>(std::clamp(p, 0, 255));
        // A p below 1 has stored 0, which ends the freezing, so the message tells of thawing.
        return line(f, p < 1 ? "は_かいとうされた。\n" : "は_こおりついた。\n");
    }
}

int BattleCore::statChange(int f, int p) {
    Fighter& fi = fighter(f);
    // p packs the stat in its upper part and the amount plus 32768 in the lower 16 bits. Example:
    // 163850 is 2 * 65536 + 32778, so stat 2 (speed) rises by 10; 32763 lowers attack by 5.
    const int stat = std::clamp(p / 65536, 0, 4);
    const int amount = p % 65536 - 32768;
    sayName(f);
    say("は_");
    say(statName(stat));
    say("が_");
    sayNumber(std::abs(amount));
    say(amount > 0 ? "_あがった！\n" : "_さがった！\n");
    // Evasion lies outside the four current stats, and its reference is effective speed.
    const int word = stat == 4 ? kEvasion : kCurrentStat + stat;
    const int reference = stat == 4 ? fi.effective(kSpeed) : fi.effective(stat);
    // Example for the actor: reference 50, now 60 after the change. drift gives -5, so 65 is
    // stored, and the drift from 65 is again -5, which ends at the intended 60.
    fi[word] += amount;
    // The actor's own end-of-turn drift would undo the change at once; step it back first.
    if (f == actor_) fi[word] -= drift(fi[word], reference);
    return 1;
}

// The resistances set here are plain property flags, so they last only until recomputeProperties
// next rebuilds them. An unknown code writes nothing and returns 0.
int BattleCore::grant(int f, int p) {
    Fighter& fi = fighter(f);
    switch (p) {
    case kResistFire:
        fi.properties[kResistFire] = 1;
        return line(f, "は_ほのおに＿つよくなった。\n");
    case kResistElectricity:
        fi.properties[kResistElectricity] = 1;
        return line(f, "は_でんきに＿つよくなった。\n");
    case kResistEarthquake:
        fi.properties[kResistEarthquake] = 1;
        return line(f, "は_じしんに＿つよくなった。\n");
    case kDidNotShatter:
        return line(f, "は＿バラバラに＿ならなかった。\n");
    case kGrantCrimson:
        if (fi.has(kResistMind)) return line(f, "は_くれないに＿そまらない。\n");
        fi.ailment(kCrimson) = 1;
        return line(f, "は_くれないに＿そまった。\n");
    default:
        return 0;
    }
}

// A negative p means the theft failed, 0 that the victim had no money, and a positive p is the sum
// taken.
int BattleCore::stolen(int f, int p) {
    Fighter& fi = fighter(f);
    if (p < 0) {
        say("ぬすめなかった。\n");
    } else if (p == 0) {
        say("もんなしだ…\n");
    } else {
        sayNumber(p);
        if (fi.isPartyMember()) {
            say("R＿ぬすまれた。\n");
            // The party shares one purse: theft from a member lowers it, but not below 0, and
            // theft from an enemy raises it.
            money_ = std::max(money_ - p, 0);
        } else {
            say("R＿ぬすんだ。\n");
            money_ += p;
        }
        // The sum is recorded with the victim, not with the thief.
        fi.tempWord(kMoneyStolen) += p;
    }
    return 1;
}

int BattleCore::otherEffect(int f, int effect, int p) {
    Fighter& fi = fighter(f);
    switch (effect) {
    case kHitJump:
        fi.ailment(kAirborne) = 1;
        return line(f, "は_たかく＿とびあがった。\n");
    case kHitShield:
        if (p == kShieldGone) {
            fi.ailment(kShielded) = 0;
            say("シールドは＿きえさった。\n");
            return 1;
        }
        fi.ailment(kShielded) = 1;
        return line(f, "の＿まわりに＿シールドが＿はられた。\n");
    case kHitSendAway:
        // Clears the alive word directly instead of calling removeEnemy, so being sent away yields
        // no money, drops or kill credit here.
        fi[kAlive] = 0;
        say("さようなら、");
        sayName(f);
        say("…\n");
        return 1;
    case kHitEspReflection:
        fi.tempWord(kReflectTurns) = p;
        return line(f, "に＿シールドが＿はられた！\n");
    case kHitRegeneration:
        fi.properties[kRegenerates] = 1;
        return line(f, "は＿しぜんに＿たいりょくが＿かいふくする。\n");
    case kHitEspSeal:
        fi.ailment(kEspSealed) = static_cast<uint8_t>(std::clamp(p, 0, 255));
        return line(f, "に＿ESPを＿ふうじこめる\nシールドを＿はった。\n");
    default:
        return 0;
    }
}

// Collects the money and rolls the drops of an enemy, then takes it out of the battle. The alive
// word and the ailments go last, after the record has been read.
void BattleCore::removeEnemy(int f, bool withSound) {
    Fighter& fi = fighter(f);
    const EnemyRecord& r = state_data_.enemies.at(fi[kFighterId]);
    moneyFound_ += r.words[kEnemyMoney];
    // Two separate rolls, so one enemy can leave both its common and its rare drop. A record
    // without a drop holds no positive id, which addDrop ignores.
    if (rnd(120) < 11) addDrop(r.words[kEnemyCommonDrop]);
    if (rnd(120) == 1) addDrop(r.words[kEnemyRareDrop]);
    defeated_[static_cast<size_t>(f)] = 1;
    fi[kAlive] = 0;
    fi.ailments.fill(0);
    if (withSound) sound(sound::kEnemyDown);
}

// Stores the item in the first free place, marked by 0. Ids of 0 or less mean no drop, and when
// all places are taken the item is lost without notice.
void BattleCore::addDrop(int itemId) {
    if (itemId <= 0) return;
    for (int32_t& d : drops_)
        if (d == 0) {
            d = itemId;
            return;
        }
}

// Compares for equality, so a lesson is given once, at the exact count: the first member gets item
// 500 at 10 kills and nothing at 11. Since applyAmount adds kills one by one, no count is skipped.
void BattleCore::learnFromKill(int killer) {
    // Keeps enemies and a missing killer from indexing the lesson table.
    if (killer < 0 || killer >= kPartyFighters) return;
    const int kills = fighter(killer)[kKills];
    for (const Lesson& l : kLessons[killer])
        if (l.kills == kills) addDrop(l.item);
}

void BattleCore::buildEspDropLists() {
    // Emptying both lists first makes it harmless to build them again.
    espListA_.clear();
    espListB_.clear();
    // Starts at 1 because 0 stands for no item. Only positive levels enter, and an item may be in
    // both lists, each with its own level.
    for (int id = 1; id < ItemTable::kCount; ++id) {
        const ItemRecord& it = item(id);
        if (it.words[kItemEspDropA] > 0 && espListA_.size() < kEspListSize)
            espListA_.push_back({static_cast<int16_t>(id),
                                 static_cast<int16_t>(std::min(it.words[kItemEspDropA], 32767))});
        if (it.words[kItemEspDropB] > 0 && espListB_.size() < kEspListSize)
            espListB_.push_back({static_cast<int16_t>(id),
                                 static_cast<int16_t>(std::min(it.words[kItemEspDropB], 32767))});
    }
}

// Returns the id of an ESP card, or 0 for none. It first rolls whether a card falls at all, then
// picks a level L from the spirits of enemy and killer, then draws from one of the two lists.
int BattleCore::rollEspDrop(int enemy, int killer) {
    const Fighter& e = fighter(enemy);
    const int s = e.effective(kSpirit);
    const int threshold = e[kFighterId] == 1 || e[kFighterId] == 12 ? 170 : 100;
    if (rnd(3200) > threshold) return 0;
    // Without a killer the enemy's own spirit stands in, so each way of choosing L still works.
    const int actorSpirit = killer >= 0 ? fighter(killer).effective(kSpirit) : s;
    int L;
    if (rnd(99) < 40) {
        L = s;
    } else if (rnd(99) < 50) {
        L = actorSpirit;
    } else {
        // A level between the two spirits: with 30 and 50 it is 30 + rnd(20).
        L = std::min(s, actorSpirit) + rnd(std::abs(s - actorSpirit));
    }
    if (rnd(99) < 33) {
        if (espListA_.empty()) return 0;
        const int n = static_cast<int>(espListA_.size());
        const EspDropEntry* drawn = nullptr;
        for (int d = 0; d < kMaxEspDrawsA; ++d) {
            drawn = &espListA_[static_cast<size_t>(rnd(n - 1))];
            // List A is drawn evenly until a card's level is no higher than L. If the draws run
            // out, the last card drawn is given regardless of its level.
            if (drawn->level <= L && drawn->level > 0) break;
        }
        return drawn->item;
    }
    // List B treats levels above 99 differently: a random level replaces them.
    if (L > 99) L = rnd(99);
    std::vector<int> weights;
    weights.reserve(espListB_.size());
    for (const EspDropEntry& entry : espListB_) {
        const double v = entry.level;
        // The spread grows with the card's level: level 2 gives 1 and level 10 gives 2.5. Levels
        // in the list are positive, so sigma is never 0 in the divisions below.
        const double sigma = (std::sqrt(12 * v + 1) - 1) * 0.25;
        const double density =
            std::exp(-(L - v) * (L - v) / (2 * sigma * sigma)) / (std::sqrt(2 * M_PI) * sigma);
        // Scales the bell curve to whole weights. For a level 10 card, L of 10 gives 10458 and L
        // of 20 gives 3; cards much further away are cut to 0.
        const int w = static_cast<int>(65536 * density);
        weights.push_back(w);
    }
    // Without any weight no pass could ever take a card: the enemy leaves none.
    const int pick = drawFromFirstTakingPass(weights, random_);
    if (pick < 0) return 0;
    // One weight was pushed for each entry in list order, so the picked index fits the list
    // directly.
    return espListB_[static_cast<size_t>(pick)].item;
}
