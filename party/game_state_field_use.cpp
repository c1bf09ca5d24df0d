// Game state: using items, abilities and ESP cards outside battle. One use runs the item's
// field effect on each target in turn; a result flag carried from target to target decides
// whether the item is spent, and the words of the last target are the ones the player reads.
#include "party/game_ids.h"
#include "party/game_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Takes a use from the menu to its result. startFieldUse refuses it, names a screen to open or
// asks for a target; firstFieldTarget proposes that target; useOutsideBattle then applies the
// effect, asking fieldUseAmount for a fresh amount per target. A refused use returns before any
// count, charge or PP is taken, while a successful one pays, clears used-up items and recomputes
// the stats. PP is checked only in startFieldUse, so that call has to come first.
constexpr int kStatCount = 4;
constexpr int kSpirit = 3;
constexpr int kMaxEspLevel = 99;
constexpr int kMaxJumpSlots = 31;
constexpr int kChanceScale = 32768;
// A table power this large or larger is replaced by kUnlimitedPower instead of being used as a
// number.
constexpr int kPowerMeansEverything = 999999;

// The result flag of one use: nothing changed yet, something changed, or there was nothing to
// do for the target (a use that only meets the last kind is still spent for a few effects).
enum UseFlag : int { kNothingDone = 0, kDone = 1, kNothingToDo = 2 };

constexpr const char* kCannotHeal = "かいふくできないぜ";
constexpr const char* kFaintedTarget = "しんでるぜ";
constexpr const char* kNoEffectOnThem = "そのひとには＿こうかがない";

// The range codes that act on the whole party outside battle.
bool wholePartyRange(int range) {
    // Codes 4 and 5 lie between the two groups and, like 0 and 1, lead to a single target.
    return range == 2 || range == 3 || (range >= 6 && range <= 9);
}

int32_t capped(int64_t value, int32_t max) {
    // Callers add in 64 bits and pass the sum here, so HP plus a huge amount stops at max instead
    // of wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, max));
}

// The three curing effects: the ailment byte each clears and the words for cured / not ill.
struct CureEffect {
    int ailment;
    const char* cured;
    const char* notIll;
};
CureEffect cureEffect(int effect) {
    switch (effect) {
    case field_effect::kCureBlindness:
        return {kAilmentBlind, "しりょくが＿かいふくした!", "めは＿みえている"};
    case field_effect::kCurePoison:
        return {kAilmentPoisoned, "どくが＿きえた!", "どくには＿おかされていない"};
    default:
        return {kAilmentParalysed, "からだの＿じゆうを＿とりもどした!", "マヒしては＿いない"};
    }
}

const char* raiseMessage(int effect) {
    static constexpr const char* kWords[] = {"こうげきが＿あがった!",   "ぼうぎょが＿あがった!",
                                             "すばやさが＿あがった!",   "せいしんが＿あがった!",
                                             "さいだいHPが＿あがった!", "さいだいPPが＿あがった!"};
    // The words follow the order of the effect codes, so kRaiseAttack + 2 picks the speed text;
    // the clamp keeps the index inside the table.
    return kWords[std::clamp(effect - field_effect::kRaiseAttack, 0, 5)];
}

} // namespace

FieldUseStart GameState::startFieldUse(const ItemInUse& use) const {
    const ItemRecord& item = items.at(use.itemId);
    const int effect = item.words[kItemFieldEffect];
    if (effect <= field_effect::kNone || effect > field_effect::kCatalogue)
        return FieldUseStart::Nothing;
    // Only equipped pieces and abilities cost PP; having exactly the cost is enough. The check
    // precedes the two screens below, so they can be refused as well.
    if (!use.fromBag() && validPosition(use.user) &&
        item.ppCost() > members[static_cast<size_t>(use.user)][kMemberPp])
        return FieldUseStart::Refused;
    if (effect == field_effect::kAreaMap) return FieldUseStart::AreaMap;
    if (effect == field_effect::kCatalogue) return FieldUseStart::Catalogue;
    return FieldUseStart::ChooseTarget;
}

int GameState::firstFieldTarget(int itemId, int previousTarget) const {
    if (wholePartyRange(items.at(itemId).range())) return kWholeParty;
    const int start = validPosition(previousTarget) ? previousTarget : 0;
    // Forward past absent positions; when no one stands at or after it, from the front.
    for (int k = 0; k < kPositions; ++k) {
        const int p = (start + k) % kPositions;
        if (members[static_cast<size_t>(p)].present()) return p;
    }
    // Nobody is present, so the returned position is an absent one.
    return start;
}

int GameState::fieldUseAmount(const ItemInUse& use, int target, int r) const {
    const ItemRecord& item = items.at(use.itemId);
    // The user's effective stats; an item from the bag has no user and counts them as 0.
    int64_t stats[kStatCount] = {};
    if (!use.fromBag() && validPosition(use.user))
        for (int k = 0; k < kStatCount; ++k)
            stats[k] = members[static_cast<size_t>(use.user)][kMemberAttack + k];
    // Picks which of the four stats scales the amount. ESP uses spirit whatever its table word
    // says, and the clamp keeps other words inside the stats array.
    const int d = item.isEsp() ? kSpirit : std::clamp(item.words[kItemDependsOn], 0, 3);
    const double power = item.words[kItemPower] >= kPowerMeansEverything
                             ? kUnlimitedPower
                             : static_cast<double>(item.words[kItemPower]);
    double x = item.ap() + static_cast<double>(r) / kChanceScale;
    // Without at least some AP above 1 the stat drops out and only the power counts: AP 0 never
    // gets past 1 here, and AP 1 with r = 0 lands exactly on it.
    if (x <= 1) x = 0;
    // AP 1, r = 16384, a stat of 20 and power 30 give 1.5 * 20 + 30 = 60. For ESP on a target with
    // spirit 10, the next step adds 10 * 1, making 70.
    double g = std::trunc(x * static_cast<double>(stats[d]) + power);
    if (item.isEsp() && validPosition(target))
        g += static_cast<double>(members[static_cast<size_t>(target)][kMemberAttack + kSpirit]) *
             item.ap();
    // Limited while still a double, because converting a value outside the int range is undefined;
    // negative amounts become 0.
    return static_cast<int>(std::clamp(g, 0.0, static_cast<double>(INT32_MAX)));
}

FieldUseResult GameState::useOutsideBattle(const ItemInUse& use, int target) {
    const ItemRecord& item = items.at(use.itemId);
    const int effect = item.words[kItemFieldEffect];
    const bool single = target != kWholeParty;
    const int dependsOn = item.isEsp() ? kSpirit : item.words[kItemDependsOn];

    int flag = kNothingDone;
    const char* message = "";
    for (int p = 0; p < kPositions; ++p) {
        // A single target is taken as given, without a presence check; a whole-party use skips
        // absent positions.
        if (single ? p != target : !members[static_cast<size_t>(p)].present()) continue;
        PartyMember& m = members[static_cast<size_t>(p)];
        auto& ailment = ailments[static_cast<size_t>(p)].bytes;
        const bool fainted = ailment[kAilmentFainted] != 0;
        // Each target gets its own random part, so one use can heal members by different amounts.
        const int g = fieldUseAmount(use, p, random_.random(kChanceScale));
        auto lasting = [&] {
            return ailment[kAilmentSick] || ailment[kAilmentParalysed] ||
                   ailment[kAilmentPoisoned] || ailment[kAilmentBlind];
        };
        // Clears the whole run of ailment bytes from sick to blind; fainting is handled separately
        // by the revive effect.
        auto cureLasting = [&] {
            for (int a = kAilmentSick; a <= kAilmentBlind; ++a) ailment[static_cast<size_t>(a)] = 0;
        };
        auto addHp = [&](int64_t amount) {
            m[kMemberHp] = capped(int64_t{m[kMemberHp]} + amount, m[kMemberMaxHp]);
        };
        // Both are taken before the effect changes anything, so the cases can heal first and still
        // judge the earlier state.
        const bool hpLow = m[kMemberHp] < m[kMemberMaxHp];
        const bool ppLow = m[kMemberPp] < m[kMemberMaxPp];

        switch (effect) {
        case field_effect::kRestoreHp:
            // A single use that rests on spirit blames low spirit for the zero; other uses are
            // told they were used the wrong way.
            if (g == 0) {
                flag = kNothingDone;
                message = single && dependsOn == kSpirit
                              ? "せいしんが＿ひくいので＿かいふくできないぜ"
                              : "つかいかたが＿おかしいぜ";
                break;
            }
            if (!fainted) {
                // A member at full HP leaves the flag alone, so one hurt member in the party is
                // enough to spend the item, and the words stay those of success.
                if (hpLow) flag = kDone;
                addHp(g);
            }
            message = flag == kDone ? "HPかいふく!" : kCannotHeal;
            break;
        case field_effect::kRestorePp:
            if (!fainted) {
                if (ppLow) flag = kDone;
                m[kMemberPp] = capped(int64_t{m[kMemberPp]} + g, m[kMemberMaxPp]);
            }
            message = flag == kDone ? "PPかいふく!" : kCannotHeal;
            break;
        case field_effect::kCureAll:
            if (fainted) {
                message = flag == kDone ? "げんきになった!" : kCannotHeal;
                break;
            }
            // Here kNothingToDo means hurt but not ill. It may replace a kDone from an earlier
            // target, but that changes only the words, as it becomes kDone again below.
            if (hpLow) flag = kNothingToDo;
            if (lasting()) flag = kDone;
            cureLasting();
            // Integer division: an amount of 50 restores 12 HP.
            addHp(g / 4);
            if (flag == kDone) {
                message = "げんきになった!";
            } else if (flag == kNothingToDo) {
                // Only hurt, not ill: the quarter of HP is worth the item.
                message = "たいちょうは＿くずしていない";
                flag = kDone;
            } else {
                message = kCannotHeal;
            }
            break;
        case field_effect::kRevive:
            // Wakes the fainted and heals the standing alike.
            if (hpLow) flag = kNothingToDo;
            // Follows the HP test so that fainting, which usually goes with low HP, wins and
            // selects the waking words.
            if (fainted) flag = kDone;
            ailment[kAilmentFainted] = 0;
            // A woken member gets at least 1 HP even when g is 0; the inner min keeps that 1 from
            // exceeding a maximum of 0.
            m[kMemberHp] = std::max(capped(int64_t{m[kMemberHp]} + g, m[kMemberMaxHp]),
                                    std::min(1, m[kMemberMaxHp]));
            if (flag == kDone) {
                message = "いしきを＿とりもどした!";
            } else if (flag == kNothingToDo) {
                message = "いしきは＿はっきりしている";
                flag = kDone;
            } else {
                message = "げんきですよ";
            }
            break;
        case field_effect::kFullRecovery:
            if (!fainted) {
                if (hpLow || ppLow || lasting()) flag = kDone;
                m[kMemberHp] = m[kMemberMaxHp];
                m[kMemberPp] = m[kMemberMaxPp];
                cureLasting();
            }
            message = flag == kDone ? "かんぜんかいふく!" : kCannotHeal;
            break;
        case field_effect::kHpPpFull:
            if (!fainted) {
                // Ailments are neither cured nor counted here, so a poisoned member with full HP
                // and PP does not spend the item.
                if (hpLow || ppLow) flag = kDone;
                m[kMemberHp] = m[kMemberMaxHp];
                m[kMemberPp] = m[kMemberMaxPp];
            }
            message = flag == kDone ? "HP・PPかいふく!" : kCannotHeal;
            break;
        case field_effect::kRaiseAttack:
        case field_effect::kRaiseAttack + 1:
        case field_effect::kRaiseAttack + 2:
        case field_effect::kRaiseSpirit:
        case field_effect::kRaiseMaxHp:
        case field_effect::kRaiseMaxPp:
            if (!fainted) {
                // The base word is raised, not the effective one, and recomputeStats runs before
                // the next target's amount is worked out from the stats.
                const int word = effect == field_effect::kRaiseMaxHp ? kMemberBaseMaxHp
                                 : effect == field_effect::kRaiseMaxPp
                                     ? kMemberBaseMaxPp
                                     : kMemberBaseAttack + effect - field_effect::kRaiseAttack;
                m[word] = capped(int64_t{m[word]} + g, INT32_MAX);
                recomputeStats();
                flag = kDone;
            }
            message = flag == kDone ? raiseMessage(effect) : kFaintedTarget;
            break;
        case field_effect::kFirstEspLevel:
        case field_effect::kFirstEspLevel + 1:
        case field_effect::kFirstEspLevel + 2:
        case field_effect::kLastEspLevel:
        case field_effect::kJumpSlot: {
            const bool jump = effect == field_effect::kJumpSlot;
            // Each ESP level effect belongs to one character id, counted from kFirstEspLevel: the
            // code + 2 serves character 2. Jump slots belong to character 1.
            const int owner = jump ? 1 : effect - field_effect::kFirstEspLevel;
            if (fainted) {
                if (flag == kNothingToDo) {
                    message = kNoEffectOnThem;
                    flag = kNothingDone;
                } else if (flag == kDone) {
                    message = jump ? "ジャンプポイントの＿さいだいすうが＿じょうしょう!"
                                   : "ESPレベルが＿あがった!";
                } else {
                    message = kFaintedTarget;
                }
                break;
            }
            if (m[kMemberCharId] != owner) {
                flag = kNothingDone;
                message = kNoEffectOnThem;
                break;
            }
            // Jump slots are one count for the whole game state, while the ESP level is the
            // member's own; the reference lets both share the limit check.
            int32_t& value = jump ? progress[kJumpSlotsMax] : m[kMemberEspLevel];
            const int32_t most = jump ? kMaxJumpSlots : kMaxEspLevel;
            if (value >= most) {
                // A value already above the limit is pulled back to it, and the item is kept.
                value = most;
                flag = kNothingDone;
                message =
                    jump ? "これいじょう＿とうろくできないよ。" : "ESPレベルは＿あがらなかった…";
            } else {
                ++value;
                flag = kDone;
                message = jump ? "ジャンプポイントの＿さいだいすうが＿じょうしょう!"
                               : "ESPレベルが＿あがった!";
            }
            break;
        }
        case field_effect::kCureBlindness:
        case field_effect::kCurePoison:
        case field_effect::kCureParalysis: {
            const CureEffect cure = cureEffect(effect);
            if (fainted) {
                message = flag == kDone ? cure.cured : kFaintedTarget;
                break;
            }
            uint8_t& byte = ailment[static_cast<size_t>(cure.ailment)];
            // Whatever earlier targets got, this one decides.
            flag = byte != 0 ? kDone : kNothingToDo;
            byte = 0;
            message = flag == kDone ? cure.cured : cure.notIll;
            // Once the words are chosen, a target who was not ill counts as nothing done, so the
            // cure is not spent.
            if (flag == kNothingToDo) flag = kNothingDone;
            break;
        }
        // The area map and catalogue effects have no case here, so they would come out as refused
        // with empty words; startFieldUse sends them elsewhere first.
        default:
            break;
        }
    }

    if (flag == kNothingDone) return {false, message, sound::kRefused};
    if (use.fromBag()) {
        if (use.index >= 0 && use.index < kBagUsed) {
            BagEntry& entry = bag[static_cast<size_t>(use.index)];
            entry.value = static_cast<int16_t>(std::max(entry.value - 1, 0));
        }
    } else if (validPosition(use.user) && validSlot(use.index)) {
        EquipSlot& slot = equipment[static_cast<size_t>(use.user)][static_cast<size_t>(use.index)];
        // Only positive counts go down: 3 becomes 2, while the negative marks for unlimited pieces
        // and ESP cards stay as they are.
        if (slot.value > 0) --slot.value;
        PartyMember& user = members[static_cast<size_t>(use.user)];
        user[kMemberPp] = std::max(user[kMemberPp] - std::max(item.ppCost(), 0), 0);
    }
    removeUsedUp();
    recomputeStats();
    // item refers to the table's record, not the slot, so it can still be read after removeUsedUp.
    return {true, message, item.words[kItemSound]};
}
