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

constexpr int kReflectionSweeps = 100;

bool isLaser(int id) {
    return id == 211 || id == 212 || id == 216 || id == 233 || id == 234;
}

int32_t toI32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

void BattleCore::announceAndCalculate() {
    Fighter& a = fighter(actor_);
    const ItemRecord& it = actionItem();
    clearMessage();
    if (a.ailment(kConfused) >= 2) {
        sayName(actor_);
        say("は_こんらんしている。\n");
    } else if (a.ailment(kConfused) == 1) {
        sayName(actor_);
        say("は_しょうきに＿もどった。\n");
        a.ailment(kConfused) = 0;
    }
    const int mode = it.kind() < 10 ? 1 : it.words[kItemUse];
    sayName(actor_);
    say("は_");
    sayCodes(it.name);
    bool attackLine = false;
    if (target_.side == kPartySide && target_.index < 0) {
        for (int p = 0; p < kPartyFighters; ++p)
            if (fighter(p).present()) calculate(p);
        if (mode == 0) {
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

    auto fresh = [&](const char* text) {
        clearMessage();
        sayName(actor_);
        say(text);
    };
    switch (messageCode_) {
    case 4180:
        clearMessage();
        say("おくりびが＿いちめんを＿やきつくす！");
        break;
    case 5:
        fresh("は_かりうを＿のみほした。");
        break;
    case 2:
        sayName(actor_);
        say("の＿いかりが＿ばくはつした!");
        break;
    case 3:
        fresh("は_ようすを＿うかがっている。");
        break;
    case 2155:
        clearMessage();
        say("おまけ！");
        break;
    case 3820:
        fresh("は_いわを_なげつけた。");
        break;
    case 5022:
        say("こうか＿2ばい!");
        break;
    case 4660:
    case 4970:
    case 4971:
        fresh("は_みずからの＿いのちを＿なげうった…");
        break;
    case 5030:
        fresh("は＿シールドを＿てんかいした!");
        break;
    case 5040:
    case 5041:
        fresh("は＿せいしんを＿しゅうちゅうさせた!");
        break;
    default:
        break;
    }
    takePending();
    a.tempWord(kDamageTaken) = 0;
}

int BattleCore::reflectTarget(int t, int mark) {
    results_[static_cast<size_t>(t)] = TargetResult{1, 0, 0, 0, 0, 16, 0, 0};
    reflected_[static_cast<size_t>(t)] = mark;
    const Fighter& a = fighter(actor_);
    const Fighter& tf = fighter(t);
    int next = actor_;
    if (tf.isPartyMember() == a.isPartyMember()) {
        // A reflection between allies goes to a random fighter of the other side.
        const int first = tf.isPartyMember() ? kFirstEnemy : 0;
        const int last = tf.isPartyMember() ? kFirstEnemy + enemyCount_ : kPartyFighters;
        bool found = false;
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

int BattleCore::calculate(int target) {
    messageCode_ = 0;
    messageParam_ = 0;
    Fighter& a = fighter(actor_);
    const ItemRecord& it = actionItem();
    const int id = a.slots[static_cast<size_t>(actionSlot())].itemId;
    const int kind = it.kind();
    const int be = it.battleEffect();
    const int power = it.words[kItemPower];
    const int ap = it.ap();
    bool miss = false, kill = false, heal = false, noPopup = false, mayHitFainted = false;
    bool neverMiss = false;
    int e = 0, p = 0;
    int t = target;

    // Reflection of ESP and lasers.
    const bool esp = it.isEsp() || kind == kKindLaser;
    if (esp) {
        if (a.ailment(kEspSealed) < 1) {
            const Fighter& tf = fighter(t);
            if ((tf.tempWord(kReflectTurns) > 0 || tf.has(kReflectsEsp)) && tf.present() &&
                !tf.airborne() && kind != 313 && it.words[21] == 0 && be != 44 && id != 485 &&
                id != 463)
                t = reflectTarget(t, 1);
        } else if (t != actor_) {
            miss = true;
        }
    }
    {
        const Fighter& tf = fighter(t);
        if (tf.has(kReflectsLasers) && tf.present() && !tf.airborne() && isLaser(id))
            t = reflectTarget(t, 2);
    }
    Fighter& T = fighter(t);
    const bool self = t == actor_;
    const int type = T.isEnemy() ? enemyType(t) : 0;
    const int k = esp ? kSpirit : std::clamp(it.words[kItemDependsOn], 0, 3);

    // Power.
    int64_t P = static_cast<int64_t>(a.current(k)) * ap + power;
    if (kind == 107 && a.airborne()) {
        P *= 2;
        messageCode_ = 5022;
    }
    if (kind == kKindFirearm && a.isPartyMember()) P += a[kFirearmSkill] / 30;
    if (!esp) {
        if (a.ailment(kBlind) != 0 && rnd(100) > (a.isPartyMember() ? 60 : 45)) miss = true;
        if (kind == 113) {
            const int m = it.maxValue() <= 0 ? 999 : it.maxValue();
            const int v = a.slots[static_cast<size_t>(actionSlot())].value;
            // A one-use martial art has no wear to measure: it hits as a fresh one.
            const double f = v > 0 ? (m > 1 ? 2 - 2.5 * (v - 1) / (m - 1) : 2.0) : 3.5;
            P = static_cast<int64_t>((a.current(kSpeed) + a.current(kAttack)) * 0.55 * (ap + f) +
                                     power);
        }
    } else {
        const double r = rnd(32768) / 32768.0;
        const double X = (r + ap) * a.current(kSpirit);
        const double Y = std::trunc(X * T.current(kSpirit));
        P = static_cast<int64_t>(X - 0.005 * std::fmod(Y, 65535.0));
    }
    if (a.ailment(kSick) != 0) P /= 2;
    if (a.crimson() && P > 0) P += ((rnd(10) + 42) * static_cast<int64_t>(a.current(k))) / 10;
    int64_t A = P;

    battleEffect(t, be, static_cast<int>(std::clamp<int64_t>(P, INT32_MIN, INT32_MAX)), k, A, e, p,
                 noPopup, miss, kill, heal, mayHitFainted);

    // Item specials before the spread.
    if (id == 239 && a.tempWord(kGuardKind) == 0) {
        a.tempWord(kGuardKind) = 239;
        a.tempWord(kGuardedBy) = actor_ + 1;
        a.tempWord(kGuardChance) = 50;
        T.tempWord(kGuardColour) = -1;
    }
    if (id == item::kPoisonItem && self) {
        e = 3;
        messageCode_ = 5;
    }
    if (id == item::kSureHitItem) {
        messageCode_ = 96;
        neverMiss = true;
        if (A < 1) {
            view_.stopHitAnimation(t);
            messageCode_ = 95;
        }
    }
    if (id == 463) {
        int n = 0;
        for (int f = 0; f < kFighterCount; ++f) {
            const Fighter& o = fighter(f);
            if (f != actor_ && o.standing() && !o.airborne() && !o.shielded()) ++n;
        }
        n = std::max(n, 1);
        A = ((static_cast<int64_t>(a[kMaxHp]) - a[kHp]) * 2 / 3) / n + 10;
        if (self) {
            A = a.ailment(kEspSealed) > 0 ? 0 : A * n;
            heal = true;
        }
    }
    if (id == 500) {
        if (escapeSucceeds() && !scripted()) {
            fled_ = true;
            view_.partyFled();
        } else {
            fled_ = false;
            messageCode_ = 5001;
        }
    }

    // Spread.
    if (A >= 1 && be != 2 && id != 500) {
        if (k == kSpeed) {
            const int64_t s = a.current(kSpeed);
            const int64_t A1 = A - 7 * s / 2 + rnd(static_cast<int>(9 * s / 2));
            int64_t v;
            if (it.words[kItemCombo] <= 1) {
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
            A += rnd(a.current(k));
        }
    }
    if (T.shielded() && !miss && !heal) A = 0;

    // Defence and the hit roll, or the amount of a use.
    if (it.words[kItemUse] == 0) {
        int q = 5;
        if (T.crimson()) q = 1;
        if (be == 1 || be == 43) q = 3;
        if (be == 2 || esp) q = 0;
        int64_t D = static_cast<int64_t>(T.current(kDefence)) * q;
        if (!esp) {
            const int guard = T.tempWord(kGuardKind);
            bool blocked = false;
            if (!T.fainted() && !T.airborne() && guard > 0) {
                const bool canBlock = kind != kKindFirearm || guard == 245 || guard == 239;
                if (canBlock && (rnd(100) < T.tempWord(kGuardChance) ||
                                 (T.isPartyMember() && P >= T[kHp] && rnd(99) < 40)))
                    blocked = true;
            }
            if (blocked) {
                A = 0;
                e = 16;
                sound(guard == 239 ? 35 : 52);
            } else if (e == 0) {
                const int accuracy =
                    a.current(kSpeed) + (a.isPartyMember() ? a.current(kAttack) / 3 : 0);
                int pc = hitChance(accuracy, T[kEvasion]) + (a.isPartyMember() ? 10 : 0);
                pc = std::min(pc, 98);
                if (T.crimson()) pc = 100;
                if (rnd(99) > pc) miss = true;
            }
        } else {
            D = 0;
        }
        A = A - D;
        const int range = it.range();
        if (range == 2 || range == 3 || range == 6 || range == 7) A = 8 * A / 12;
        A = std::max<int64_t>(A, 0);
        if (T.isPartyMember() && !miss) {
            int64_t h = q != 5 ? 4 * A / 5 : A;
            if (T[kHp] / 9 > h) h = 0;
            if (h > T[kMaxHp]) h = T[kMaxHp] / 2;
            const int g = static_cast<int>(0.825 * static_cast<double>(h));
            if (T.standing()) {
                T[kHpGrowth] += g;
                if (T[kHp] - A < 0) T[kHpGrowth] += static_cast<int>(0.7 * g);
            }
        }
    } else {
        A = std::max<int64_t>(A + static_cast<int64_t>(ap) * T.current(kSpirit), 0);
        heal = true;
        if (A == 0) noPopup = true;
    }
    if (neverMiss) miss = false;

    // Suffocation and freezing.
    if (be == 20) {
        if (T.isPartyMember() || (type != 1 && type != 4 && type != 5)) {
            if ((T[kHp] <= A && rnd(100) < 70) || rnd(100) < 6) {
                e = 13;
                p = rnd(100) < 20 ? rnd(2) + 1 : 1;
                A = 0;
                noPopup = true;
            }
        } else {
            A /= 4;
        }
        if (T.has(kResistSuffocation)) {
            A = 0;
            noPopup = false;
        }
    }
    if (be == 21 && ((T[kHp] <= A && rnd(100) < 60) || rnd(100) < 7) &&
        (T.isPartyMember() || type != 1)) {
        e = 14;
        p = 1;
        A = 0;
        noPopup = true;
    }
    const int element = it.words[kItemElement];
    if (T.ailment(kFrozen) > 0 && element == 1) {
        A = 0;
        e = 14;
        p = 0;
        noPopup = true;
    }
    if (be == 29) A /= 4;

    // Item specials after the resolution.
    switch (id) {
    case 136:
        if (T.isEnemy() && type >= 6 && type <= 11) {
            A *= 2;
            if (T[kHp] < A && rnd(100) < 60) kill = true;
        }
        break;
    case 140:
    case 226:
    case 227:
        miss = false;
        break;
    case 144:
        results_[static_cast<size_t>(actor_)] = TargetResult{0, toI32(A / 2), 1, 0, 0, 0, 0, 0};
        view_.startHitAnimation(actor_, 47, BattleColour{});
        sound(sound::kHeal);
        [[fallthrough]];
    case 154:
        if (T.isEnemy() && T[kFighterId] == 18 && T[kHp] < P && rnd(99) < 30) kill = true;
        break;
    case 156:
        moneyFound_ = toI32(static_cast<int64_t>(moneyFound_) + A);
        break;
    case 168:
        if (a.slots[static_cast<size_t>(actionSlot())].value == 0) {
            if (T.isPartyMember() || type == 1 || scripted()) {
                miss = true;
                messageCode_ = 1682;
            } else {
                A = 10000000;
                messageCode_ = 1681;
            }
        }
        break;
    case 219:
    case 410:
        if (a.crimson() && 18 * static_cast<int64_t>(T[kHp]) / 10 <= A && rnd(100) < 80) {
            kill = true;
            noPopup = true;
        }
        break;
    case 232:
        miss = !miss;
        break;
    case 240:
        if (kill) miss = false;
        break;
    case 382:
        messageCode_ = 3820;
        if (e == 0) A = P;
        break;
    case 418:
        messageCode_ = 4180;
        break;
    case 466:
        messageCode_ = 4660;
        if (self) {
            noPopup = true;
            e = 0;
            a[kHp] = 0;
            a[kPp] = 0;
        } else {
            e = 6;
            p = 2;
            mayHitFainted = true;
            noPopup = true;
        }
        break;
    case 480:
        if (!T.fainted() || (element > 0 && T.has(element))) {
            e = 0;
            heal = false;
        }
        if (e == 0) heal = false;
        break;
    case 481:
        A = 0;
        e = 20;
        break;
    default:
        break;
    }

    if (target_.index >= 0 && !esp && it.words[kItemUse] == 0 && e == 0 && !miss && !heal &&
        a.has(kAddsPoison) && rnd(100) < 58)
        e = 3;
    if (hitsLeft_ == 0 && extraHitMode_ == 1) {
        const int la = fighterLevel(a);
        A = std::max<int64_t>(
            rnd(3) + static_cast<int64_t>((la - 0.5 * fighterLevel(T)) * (la + 250) * 0.0048), 0);
        messageCode_ = 2155;
    }
    if (!self && T.airborne()) {
        A = 0;
        miss = true;
        e = 0;
    }

    // Elements.
    if (element > 0 && element <= 7 && !miss) {
        if (!esp && kind != kKindFirearm && kind != kKindAbilityB) {
            if (T.has(7 + element)) {
                const bool lowHp = T[kHp] < A * (rnd(100) + 100) / 100 && rnd(99) < 80;
                if (lowHp || rnd(99) < 10 || (a.crimson() && rnd(99) < 80)) kill = true;
            }
        } else if (T.has(element)) {
            A = 0;
            e = 0;
            kill = false;
        } else if (T.has(7 + element)) {
            A *= 2;
        }
        if (element == 6) A = T.isEnemy() && type == 5 ? 15 * A / 10 : 7 * A / 10;
    }
    if (T.shielded() && !miss && !heal) {
        A = 0;
        kill = false;
        e = 10;
        p = -1;
        noPopup = false;
        sound(sound::kShieldBlock);
    }
    a.ailment(kAirborne) = 0;
    if ((!mayHitFainted && T.fainted()) || !T.present()) miss = true;
    if (esp && T.has(kHalvesEsp)) A /= 2;
    if (miss) {
        A = 0;
        kill = false;
        e = 0;
    }
    if (kind == kKindFirearm && T.isEnemy()) {
        if (scripted()) {
            A = (rnd(100) + 600) * A / 1000;
        } else if (type == 1) {
            A = (rnd(200) + 300) * A / 1000;
            if (T[kFighterId] == 73) A /= 2;
        }
    }
    if (T.ailment(kSick) != 0) A = 18 * A / 10;
    if (id == 138 && (T.isPartyMember() || (type >= 6 && type <= 12))) {
        view_.startHitAnimation(actor_, 10, BattleColour{});
        results_[static_cast<size_t>(actor_)] = TargetResult{0, toI32(A / 3), 1, 0, 0, 0, 0, 0};
    }
    const bool weapon = kind >= 101 && kind <= 149 && kind != 105 && kind != 110 && kind != 111 &&
                        kind != 112 && kind != 114;
    if (!miss && !kill && ((weapon && !self) || kind == kKindAbilityA)) {
        int64_t r = -1;
        if (T.has(kRevenge50)) {
            r = 5 * A / 10;
        } else if (T.has(kRevenge30)) {
            r = 3 * A / 10;
        }
        if (r >= 0) {
            if (r > T[kMaxHp]) r = (r - T[kMaxHp]) / 5 + T[kMaxHp];
            view_.startHitAnimation(actor_, 12, BattleColour{});
            results_[static_cast<size_t>(actor_)] =
                TargetResult{noPopup ? 1 : 0, toI32(r), heal ? 1 : 0, 0, 0, 0, 0, be == 3 ? 1 : 0};
        }
    }
    const int32_t amount = toI32(A);
    results_[static_cast<size_t>(t)] = TargetResult{
        noPopup ? 1 : 0, amount, heal ? 1 : 0, kill ? 1 : 0, miss ? 1 : 0, e, p, be == 3 ? 1 : 0};
    return amount;
}
