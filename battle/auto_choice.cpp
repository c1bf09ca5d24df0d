// Choices made without the player: an enemy's command with its behaviours (the scripted boss
// included), a confused fighter's command, the target for a command in each targeting mode,
// and the simulator's stand-in player for the party.
#include "battle/battle_core.h"
#include "battle/battle_rules.h"
#include "party/game_ids.h"
#include "party/game_state.h"

#include <algorithm>
#include <cmath>

namespace {

// Limits the random draws of one choice, so a fighter with nothing usable, or a party with nobody
// the boss may aim at, cannot hang the battle.
constexpr int kMaxTries = 100;

// Slots 0 to 10 can be chosen at random; slot 11, the fixed command, is refused here and is
// reached only as the fallback.
bool enemyCandidate(const Fighter& f, const ItemTable& items, int slot) {
    if (slot < 0 || slot > 10) return false;
    const int id = f.slots[static_cast<size_t>(slot)].itemId;
    if (id <= 0) return false;
    const int kind = items.at(id).kind();
    return !passiveInBattle(kind);
}

} // namespace

// The scripted choice of behaviour 1. It also changes the boss: commands are installed in its
// slots by cycle, and bossTargeting_ is set for the target choice that follows. chooseEnemyCommand
// may call it several times in one turn, so its changes must bear repeating.
int BattleCore::bossPick(int f) {
    Fighter& boss = fighter(f);
    auto install = [&](int slot, int id) {
        boss.slots[static_cast<size_t>(slot)] =
            EquipSlot{static_cast<int16_t>(id),
                      static_cast<int16_t>(std::clamp(item(id).maxValue(), -32768, 32767))};
    };
    // Counts present members that have at least one of the properties; a member with several of
    // them counts once.
    auto partyWith = [&](std::initializer_list<int> properties) {
        int n = 0;
        for (int p = 0; p < kPartyFighters; ++p) {
            const Fighter& m = fighter(p);
            if (!m.present()) continue;
            bool has = false;
            for (int code : properties) has = has || m.has(code);
            n += has ? 1 : 0;
        }
        return n;
    };
    int pick = rnd(10);
    if (cycle_ >= 11) install(4, 633);
    if (cycle_ >= 1) {
        install(3, 407);
        install(2, 454);
        install(1, 428);
    }
    if (cycle_ >= 21) boss.properties[kRegenerates] = 1;
    bossTargeting_ = 2;
    if (boss.tempWord(kDamageTaken) > 800 && rnd(10) > 5) pick = 5;
    int shielded = 0;
    for (int p = 0; p < kPartyFighters; ++p)
        shielded += fighter(p).present() && fighter(p).shielded();
    if (shielded > 2) pick = 8;
    // From here the scripts for cycles 1 to 4 override the picks made above, so the damage and
    // shield reactions decide only in other cycles.
    if (cycle_ == 1) {
        pick = rnd(10) < 4 ? 2 : 3;
        install(6, 620);
        install(7, 470);
    }
    if (cycle_ == 2) {
        pick = 6;
        if (partyWith({kResistMind, kResistConfusion}) >= 2) {
            pick = 4;
            install(6, 488);
        }
        // Both lines write slot 6, so when several conditions hold the last one decides what it
        // contains.
        if (partyWith({kResistMind, kResistSleep}) >= 3) install(6, 461);
        if (partyWith({kResistSuffocation}) >= 2) install(6, 386);
    }
    if (cycle_ == 3) pick = 7;
    if (cycle_ == 4) pick = rnd(10) < 5 ? 8 : 9;
    // Steer away from what most of the party resists.
    for (bool going = true; going;) {
        going = false;
        if (pick == 9 && partyWith({1}) >= 2) {
            pick = 1;
            going = true;
        } else if (pick == 1 && partyWith({2}) >= 2) {
            pick = 8;
            going = true;
        } else if (pick == 8 && partyWith({5}) >= 2) {
            pick = 2;
            going = true;
        } else if (pick == 2 && partyWith({6}) >= 2) {
            pick = 4;
            going = true;
        }
    }
    if (boss[kHp] < 10000 && rnd(10) < 4) pick = 7;
    // These two tests come last so that they also catch a 5 or 7 from any earlier step: 5 needs at
    // least 800 damage taken, 7 needs reflect turns running, and otherwise slot 4 is used.
    if (boss.tempWord(kDamageTaken) < 800 && pick == 5) pick = 4;
    if (boss.tempWord(kReflectTurns) == 0 && pick == 7) pick = 4;
    return pick;
}

// Draws slots until one is a candidate whose PP cost the enemy can pay. Both loops share tries, so
// there are at most 100 draws before the fixed command is taken. The chosen slot is stored on the
// fighter and then its target is picked.
void BattleCore::chooseEnemyCommand(int f) {
    bossTargeting_ = 0;
    Fighter& e = fighter(f);
    const int behaviour = state_data_.enemies.at(e[kFighterId]).words[kEnemyBehaviour];
    auto candidate = [&](int slot) {
        // The boss's first-cycle pick counts whatever its slot holds.
        return enemyCandidate(e, state_data_.items, slot) || (behaviour == 1 && cycle_ == 1);
    };
    int pick = kFixedCommandSlot;
    int tries = 0;
    for (;;) {
        bool isCandidate = false;
        do {
            // The square root favours low slots: a draw of 0 gives slot 10, 1 to 3 give slot 9,
            // and 100 to 120 give slot 0. A draw of 121 would give -1, which is raised to 0.
            pick = std::max(10 - static_cast<int>(std::sqrt(static_cast<double>(rnd(121)))), 0);
            if (behaviour == 1) {
                pick = bossPick(f);
            } else if (behaviour == 2) {
                // Slot 11 is never a candidate, so in the first cycle behaviours 2 and 3 use up
                // their tries and end with the fixed command.
                if (cycle_ == 1) pick = kFixedCommandSlot;
            } else if (behaviour == 3) {
                pick = rnd(11);
                if (cycle_ == 1) pick = kFixedCommandSlot;
            }
            ++tries;
            isCandidate = candidate(pick);
        } while (!isCandidate && tries < kMaxTries);
        const int cost =
            item(e.slots[static_cast<size_t>(std::clamp(pick, 0, 15))].itemId).ppCost();
        if (isCandidate && e[kPp] - cost >= 0) break;
        if (tries >= kMaxTries) {
            pick = kFixedCommandSlot;
            break;
        }
    }
    if (!candidate(pick)) pick = kFixedCommandSlot;
    e.ailment(kChosenSlot) = static_cast<uint8_t>(std::clamp(pick, 0, 15));
    view_.enemyChoseAction(f);
    chooseTarget(f, e.slots[static_cast<size_t>(e.ailment(kChosenSlot))].itemId, 1);
    // bossPick's targeting rule holds only for the chooseTarget call above; clearing it keeps it
    // from affecting other fighters.
    bossTargeting_ = 0;
}

// Works like the enemy's choice, but without behaviours or weighting, and it also skips slots
// whose value is 0. The mode passed on, 2 for a member and 3 for an enemy, lets chooseTarget turn
// the action on the wrong side.
void BattleCore::chooseConfusedCommand(int f) {
    Fighter& a = fighter(f);
    auto candidate = [&](int slot) {
        const EquipSlot& s = a.slots[static_cast<size_t>(slot)];
        if (s.itemId <= 0 || s.value == 0) return false;
        const int kind = item(s.itemId).kind();
        return !(kind >= 201 && kind <= 299) && kind != 1 && kind != 4 && kind != 313 &&
               kind != 315;
    };
    int pick = kFixedCommandSlot;
    int tries = 0;
    for (;;) {
        bool isCandidate = false;
        do {
            pick = rnd(11);
            ++tries;
            isCandidate = candidate(pick);
        } while (!isCandidate && tries < kMaxTries);
        if (isCandidate && a[kPp] >= item(a.slots[static_cast<size_t>(pick)].itemId).ppCost())
            break;
        if (tries >= kMaxTries) {
            pick = kFixedCommandSlot;
            break;
        }
    }
    if (!candidate(pick)) pick = kFixedCommandSlot;
    a.ailment(kChosenSlot) = static_cast<uint8_t>(pick);
    chooseTarget(f, a.slots[static_cast<size_t>(pick)].itemId, a.isPartyMember() ? 2 : 3);
}

// Answers a position within the side, not a fighter number. It is also 0 when nobody qualifies, so
// the caller cannot tell that case apart.
int BattleCore::randomOfSide(int side, bool standingOnly) {
    const int first = side == kPartySide ? 0 : kFirstEnemy;
    const int count = side == kPartySide ? kPartyFighters : enemyCount_;
    int qualifying[kEnemySlots];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const Fighter& f = fighter(first + i);
        if (standingOnly ? f.standing() : f.present()) qualifying[n++] = i;
    }
    int j = rnd(std::max(n, 1) - 1);
    // An extra chance for the first who qualifies, on top of its share of the even draw.
    if (rnd(99) < 15) j = 0;
    return n > 0 ? qualifying[j] : 0;
}

int BattleCore::weightedPartyTarget() {
    int standing[kPartyFighters];
    int n = 0;
    for (int p = 0; p < kPartyFighters; ++p)
        if (fighter(p).standing()) standing[n++] = p;
    if (n == 0) return 0;
    int chosen = 0;
    for (int draw = 0; draw < kMaxTries; ++draw) {
        // j is a place among the standing members, not a party position: with member 0 down, j = 0
        // means member 1. The redraws below shift hits from places 2 and 3 to the first one, most
        // strongly from 3.
        int j = rnd(n - 1);
        if (rnd(99) < 25) {
            j = 0;
        } else if ((j == 3 && rnd(99) < 66) || (j == 2 && rnd(99) < 25)) {
            j = 0;
        }
        chosen = standing[j];
        const Fighter& m = fighter(chosen);
        // Only the scripted boss redraws, to avoid airborne or shielded members. If all 100 draws
        // land on such members, the last one is kept.
        if (bossTargeting_ != 2 || (!m.airborne() && !m.shielded())) break;
    }
    return chosen;
}

// Ranges 0 to 3 change sides under confusion, while 4 to 7 keep the side they normally have. For
// example, a confused member's range 0 hits its own party, but its range 4 still hits an enemy. An
// unknown range is treated as 0, and index -1 means the whole side.
void BattleCore::chooseTarget(int f, int itemId, int mode) {
    int range = item(itemId).range();
    if (range < 0 || range > 10) range = 0;
    auto firstPresent = [&](int side) {
        const int first = side == kPartySide ? 0 : kFirstEnemy;
        const int count = side == kPartySide ? kPartyFighters : enemyCount_;
        for (int i = 0; i < count; ++i)
            if (fighter(first + i).present()) return i;
        return 0;
    };
    auto one = [&](int side, int index) { target_ = BattleTarget{side, index}; };
    auto all = [&](int side) { target_ = BattleTarget{side, -1}; };
    // Targets are given as a position within a side, so an enemy's fighter number is reduced by
    // kFirstEnemy.
    const int ownSlot = f < kFirstEnemy ? f : f - kFirstEnemy;
    switch (range) {
    case 0:
    case 4:
        if (mode == 0) {
            one(kEnemySide, firstPresent(kEnemySide));
        } else if (mode == 1) {
            one(kPartySide, weightedPartyTarget());
        } else if ((mode == 2) == (range == 0)) {
            one(kPartySide, randomOfSide(kPartySide, true));
        } else {
            one(kEnemySide, randomOfSide(kEnemySide, false));
        }
        break;
    case 1:
    case 5:
        if (mode == 0) {
            one(kPartySide, firstPresent(kPartySide));
        } else if (mode == 1 || (range == 1 ? mode == 2 : mode == 3)) {
            one(kEnemySide, randomOfSide(kEnemySide, false));
        } else {
            one(kPartySide, randomOfSide(kPartySide, false));
        }
        break;
    case 2:
    case 6:
        all((mode == 0 || (range == 2 ? mode == 3 : mode == 2)) ? kEnemySide : kPartySide);
        break;
    case 3:
    case 7:
        all((mode == 0 || (range == 3 ? mode == 3 : mode == 2)) ? kPartySide : kEnemySide);
        break;
    case 8:
    case 9:
        target_ = BattleTarget{kBothSides, -1};
        break;
    default: // 10: the user itself
        if (mode == 0) {
            one(kPartySide, ownSlot);
        } else if (mode == 2) {
            one(kEnemySide, ownSlot); // a confused member hits the enemy in its own place
        } else {
            one(kEnemySide, ownSlot);
        }
        break;
    }
}

void BattleCore::choosePartyCommand(int f) {
    // The simulator's player: heal a badly hurt member when it can, otherwise attack with a
    // random usable weapon or ESP, otherwise wait.
    Fighter& a = fighter(f);
    int hurt = -1;
    for (int p = 0; p < kPartyFighters; ++p) {
        const Fighter& m = fighter(p);
        // Hurt means below a third of full HP: 33 of 100 counts, 34 does not. Among several the
        // lowest HP wins, and on a tie the earlier member.
        if (m.standing() && m[kHp] * 3 < m[kMaxHp] && (hurt < 0 || m[kHp] < fighter(hurt)[kHp]))
            hurt = p;
    }
    int heals[kFixedCommandSlot], attacks[kFixedCommandSlot];
    int nh = 0, na = 0;
    for (int s = 0; s < kFixedCommandSlot; ++s) {
        if (!commandUsable(f, s)) continue;
        const int id = a.slots[static_cast<size_t>(s)].itemId;
        if (id == item::kTeleport) continue; // the simulator fights to the end
        const ItemRecord& it = item(id);
        const int range = it.range();
        const bool allyRange = range == 1 || range == 3 || range == 5 || range == 7 || range == 10;
        // Only items with a plain positive effect count as heals; those with a battle effect of
        // their own are left out of both lists.
        if (it.words[kItemUse] != 0 && allyRange && it.battleEffect() == 0 &&
            (it.words[kItemPower] > 0 || it.ap() > 0)) {
            heals[nh++] = s;
        } else if (it.words[kItemUse] == 0 && !allyRange) {
            attacks[na++] = s;
        }
    }
    int slot = kFixedCommandSlot;
    if (hurt >= 0 && nh > 0) {
        slot = heals[rnd(nh - 1)];
    } else if (na > 0) {
        slot = attacks[rnd(na - 1)];
    }
    a.ailment(kChosenSlot) = static_cast<uint8_t>(slot);
    chooseTarget(f, a.slots[static_cast<size_t>(slot)].itemId, 0);
    // Mode 0 gives the player's default target, the first one present, so a single target is moved
    // to the hurt member or to a random enemy. An index of -1 stays, as the action is for the
    // whole side.
    if (slot != kFixedCommandSlot && hurt >= 0 && target_.side == kPartySide && target_.index >= 0)
        target_.index = hurt;
    if (target_.side == kEnemySide && target_.index >= 0)
        target_.index = randomOfSide(kEnemySide, false);
}
