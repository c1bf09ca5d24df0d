// The special effects an item's battle-effect code adds to a hit: ailments with their chances,
// jumps and shields, instant kills, guards, stat changes, cures and revives, stealing.
#include "battle/battle_core.h"
#include "battle/battle_rules.h"
#include "party/game_state.h"
#include "party/gauss.h"

#include <algorithm>

namespace {

constexpr int64_t kHugeAmount = 99999999;

// Type 4 (plants) resist: 15 less, and 5 when that leaves 4 or less.
int plantPenalty(int pc) {
    pc -= 15;
    return pc <= 4 ? 5 : pc;
}

// The sleep and confusion length draw: Δ / 8 rounded toward zero from the negative side.
int lengthSpread(int delta) {
    int n = -((-delta) / 8);
    if (n < 1) n = 0;
    if (n > 10) n = 9;
    return n;
}

} // namespace

void BattleCore::battleEffect(int t, int effect, int P, int k, int64_t& A, int& e, int& p,
                              bool& noPopup, bool& miss, bool& kill, bool& heal,
                              bool& mayHitFainted) {
    Fighter& a = fighter(actor_);
    Fighter& T = fighter(t);
    const ItemRecord& it = actionItem();
    const int b = a.isPartyMember() ? 10 : 0;
    const bool self = t == actor_;
    const int type = T.isEnemy() ? enemyType(t) : 0;
    const int power = it.words[kItemPower];
    const int ap = it.ap();
    auto delta = [&] { return fighterLevel(a) - fighterLevelNow(T); };
    auto succeeds = [&](int pc, bool bonus) {
        return rnd(100) < (self ? 999 : pc) + (bonus ? b : 0);
    };
    auto failMiss = [&] {
        miss = true;
        A = 0;
    };
    auto levelGap = [&] { return (fighterLevelNow(T) - fighterLevel(a)) / 2; };

    switch (effect) {
    case 4: {
        int j = rnd(10) <= 8 ? 0 : 1;
        if (j == 1 && rnd(10) > 7) j = 3;
        int64_t D = static_cast<int64_t>(5 * j - 3 + a.current(k) + rnd(5)) * ap + power -
                    5 * static_cast<int64_t>(T.current(kDefence));
        if (cycle_ >= 3 && rnd(64) == 0) D = 2000000000;
        if (D < T[kHp] && (2 * D < T[kHp] || rnd(99) > 29)) {
            e = 19;
            p = -999;
            noPopup = true;
        } else {
            kill = true;
            noPopup = true;
            messageCode_ = 1;
            messageParam_ = 1;
        }
        A = 0;
        break;
    }
    case 5:
        if (rnd(100) < 15 + b) e = 2;
        break;
    case 6: {
        int pc = std::max(4 * delta() / 3 + 60, 15);
        if (type == 12) pc += 26;
        if (type == 4) pc = plantPenalty(pc);
        pc = std::min(pc, 98);
        if (succeeds(pc, true)) {
            e = 2;
            if (P == 0) noPopup = true;
        } else {
            failMiss();
        }
        if (T.has(kResistParalysis)) A = 0;
        break;
    }
    case 7:
        if (rnd(100) < 15 + b) {
            e = 12;
            p = rnd(3) + 2;
        }
        break;
    case 8: {
        const int d = delta();
        int pc = std::max(60 - 3 * (-d) / 2, 15);
        if (type == 2 || type == 3) pc += 23;
        if (type == 4) pc = plantPenalty(pc);
        pc = std::min(pc, 98);
        if (succeeds(pc, true)) {
            e = 12;
            p = rnd(lengthSpread(d)) + 3 + rnd(1);
            if (P == 0) noPopup = true;
        } else {
            failMiss();
        }
        if (T.has(kResistMind) || T.has(kResistConfusion)) A = 0;
        break;
    }
    case 9:
        if (rnd(100) < 15 + b) e = 3;
        break;
    case 10: {
        int pc = std::max(2 * delta() + 75, 15);
        if (type == 4) pc += 23;
        pc = std::min(pc, 98);
        if (succeeds(pc, true)) {
            e = 3;
        } else {
            failMiss();
        }
        if (T.has(kResistPoison)) A = 0;
        break;
    }
    case 11:
        if (a.airborne()) {
            messageCode_ = 5021;
            miss = true;
        } else {
            e = 9;
            A = 0;
        }
        break;
    case 12:
        if (!a.fainted()) {
            e = 10;
            noPopup = true;
            messageCode_ = 5030;
            A = 0;
        }
        break;
    case 13: {
        const int pc = std::clamp(90 - fighterLevel(T) + fighterLevel(a), 80, 101);
        if (rnd(100) < pc) {
            e = 7;
            noPopup = true;
            messageCode_ = 5040;
        } else {
            miss = true;
            messageCode_ = 5041;
        }
        A = 0;
        break;
    }
    case 14:
        noPopup = true;
        heal = true;
        messageCode_ = 3;
        A = 0;
        break;
    case 15:
        A = 1 + static_cast<int64_t>(0.19 * (a[kEspLevel] + 9) * a.tempWord(kDamageTaken));
        messageCode_ = 2;
        break;
    case 16:
        if (rnd(100) < 40) miss = true;
        break;
    case 17:
    case 19: {
        const bool immune =
            ((T.isEnemy() && type == 1) || scripted()) && !(T.isEnemy() && T[kFighterId] == 38);
        if (immune) {
            miss = true;
            if (effect == 19) {
                messageCode_ = 4971;
                a[kHp] = 0;
                a[kPp] = 0;
            }
        } else {
            kill = true;
            noPopup = true;
            A = kHugeAmount;
            messageCode_ = 2400;
            messageParam_ = 1;
            if (effect == 19) {
                messageCode_ = 4970;
                a[kHp] = 0;
                a[kPp] = 0;
            }
        }
        break;
    }
    case 18: {
        const int d = delta();
        int pc = std::max(65 - 3 * (-d) / 2, 20);
        if (type >= 6 && type <= 10) pc += 23;
        pc = std::min(pc, 98);
        if (succeeds(pc, true)) {
            e = 11;
            p = rnd(lengthSpread(d)) + 1 + rnd(2);
            if (P == 0) noPopup = true;
        } else {
            failMiss();
        }
        if (T.has(kResistMind) || T.has(kResistSleep)) A = 0;
        break;
    }
    case 22: {
        const int pc = std::clamp(35 - levelGap(), 15, 75);
        if (T.isPartyMember() || type == 1 || scripted()) {
            failMiss();
        } else if (succeeds(pc, true)) {
            e = 15;
            noPopup = true;
        } else {
            failMiss();
        }
        break;
    }
    case 23:
    case 24: {
        int pc = std::clamp(35 - levelGap(), 0, effect == 23 ? 85 : 70);
        if (effect == 23) {
            if (T.isEnemy() && type >= 6 && type <= 11 && T[kHp] < P) pc += 10;
            if (T.isEnemy() && (type == 1 || type == 4 || type == 5)) pc = -100;
        } else if (!(T.isEnemy() && type == 5)) {
            pc = -100;
        }
        if (scripted()) pc -= 50;
        if (succeeds(pc, true)) {
            kill = true;
            noPopup = true;
            A = 0;
        } else {
            failMiss();
        }
        break;
    }
    case 25:
        T.tempWord(kGuardKind) =
            a.slots[static_cast<size_t>(actionSlot())].itemId + (T.isPartyMember() ? 15 : 0);
        T.tempWord(kGuardedBy) = actor_ + 1;
        T.tempWord(kGuardChance) = power;
        T.tempWord(kGuardColour) = (it.words[kItemColour] << 16) |
                                   (it.words[kItemColour + 1] << 8) | it.words[kItemColour + 2];
        A = 0;
        break;
    case 26:
        e = 17;
        p = 3;
        A = 0;
        break;
    case 27:
    case 28: {
        const int stat = effect == 27 ? it.words[kItemDependsOn] : 4;
        e = 18;
        p = (power + 32768) + 65536 * stat;
        A = 0;
        break;
    }
    case 29:
        e = 6;
        p = 0;
        break;
    case 30:
        e = 6;
        p = 1;
        mayHitFainted = true;
        if (P == 0) A = rnd(8) + T[kMaxHp] / 8;
        break;
    case 31:
        if (rnd(100) < 15) e = 4;
        break;
    case 32: {
        int pc = std::max(2 * delta() + 75, 15);
        if (type > 5) pc += 23;
        pc = std::min(pc, 95);
        if (succeeds(pc, true)) {
            e = 4;
        } else {
            miss = true;
        }
        if (T.has(kResistBlindness)) A = 0;
        break;
    }
    case 33:
        if (rnd(100) < 12 + b) e = 1;
        break;
    case 34: {
        int pc = std::max(3 * delta() / 2 + 60, 15);
        if (type >= 6 && type <= 11) pc += 23;
        if (type == 4) pc = plantPenalty(pc);
        pc = std::min(pc, 90);
        if (succeeds(pc, true)) {
            e = 1;
            if (P == 0) noPopup = true;
        } else {
            e = 0;
        }
        if (T.has(kResistSickness)) A = 0;
        break;
    }
    case 35:
        e = 19;
        p = 0;
        break;
    case 36:
        mayHitFainted = true;
        if (a.isPartyMember() && rnd(100) < 55) {
            e = 6;
            p = 1;
            heal = true;
        }
        break;
    case 37: {
        const int pc = std::clamp(3 * delta() / 2 + 70, 15, 90);
        if (succeeds(pc, false)) {
            e = 21;
            p = rnd(2) + rnd(1) + 1 + rnd(1);
            if (P == 0) noPopup = true;
        }
        break;
    }
    case 38:
        e = 19;
        p = 1;
        break;
    case 39:
        e = 19;
        p = 2;
        break;
    case 40:
        e = 19;
        p = 7;
        break;
    case 41: {
        const int d = fighterLevel(a) - fighterLevel(T) - rnd(20) + rnd(30);
        int pc = d > 0 ? 7 * d / 3 : 0;
        int m = 3;
        if (a.has(kThiefLore)) {
            pc += 75;
            m = 5;
        }
        pc = std::min(pc, 95);
        if (a.isPartyMember() && T.isPartyMember()) pc = -500;
        e = 22;
        if (rnd(100) < pc) {
            if (P == 0) noPopup = true;
            const int r = rnd(16);
            int s = a.current(kSpeed) - T.current(kSpeed);
            if (s < 2) s = rnd(1) + 1;
            p = r + 16 * s;
            if (T.isEnemy()) {
                const int carried = state_data_.enemies.at(T[kFighterId]).words[kEnemyMoney];
                const int cap = carried * m - T.tempWord(kMoneyStolen);
                if (p > cap) p = rnd(32) + cap;
                p = std::max(p, 0);
                if (carried == 0) p = 0;
            } else if (money_ <= 0) {
                p = 0;
            }
        } else {
            p = -1;
        }
        break;
    }
    case 42: {
        int pc = std::clamp(35 - levelGap(), 0, 75);
        if (T.isEnemy()) {
            const bool huntable = (type >= 2 && type <= 4) || (type >= 6 && type <= 12);
            if (huntable && T[kHp] < P) pc += 10;
            if (!huntable) pc = -100;
        }
        if (succeeds(pc, true)) {
            kill = true;
            A = 0;
        }
        break;
    }
    case 43:
        A = std::max<int64_t>(static_cast<int64_t>(P + gauss_.next() * P * 0.3), 0);
        break;
    case 44:
        if (t != pickedMember_) {
            view_.stopHitAnimation(t);
            noPopup = true;
            miss = true;
            A = 0;
        }
        break;
    default:
        break;
    }
}
