// The end of a battle: growth and spoils after a victory, leaving with the write-back into the
// game state, and a defeat with its retry prompt.
#include "battle/battle_core.h"
#include "battle/battle_text.h"
#include "party/game_ids.h"
#include "party/game_state.h"
#include "ui/message_system.h"

#include <algorithm>
#include <cmath>

namespace {

// The price of one stat point. The remainder is kept: 300 becomes 160, and the next point waits
// for a later victory.
constexpr int kGrowthStep = 140;
constexpr int kNeverCopiedBack = 19; // the ESP level belongs to the game state

// Indexed by the same k as kGrowth, kBaseStat and kRaised, so the order must match theirs.
const char* const kStatNames[4] = {"こうげき", "ぼうぎょ", "すばやさ", "せいしん"};

} // namespace

// Growth is written to the fighters only and reaches the game state when leave() copies them back;
// drops go into the game state at once.
void BattleCore::victoryGrowthAndSpoils() {
    clearMessage();
    bool raisedAny = false;
    for (int p = 0; p < kPartyFighters; ++p) {
        Fighter& f = fighter(p);
        // Skipped members gain nothing, but what they have saved up stays for another battle.
        if (!f.standing() || f.ailment(kSick) != 0 || f.ailment(kParalysed) != 0) continue;
        for (int k = 0; k < 4; ++k) {
            if (f.tempWord(kMayGrow + k) != 0 && f[kGrowth + k] >= kGrowthStep) {
                f[kGrowth + k] -= kGrowthStep;
                ++f[kBaseStat + k];
                f.tempWord(kRaised + k) = 1;
            }
        }
        const int baseHp = f[kBaseMaxHp];
        // A base of 100 needs 300 saved. The gain is then 1 + 6 plus a draw, since 100 to the
        // power 0.4 is about 6.3.
        if (baseHp * 3 <= f[kHpGrowth] && rnd(100) < 85) {
            const int gain =
                rnd(3) + 1 + static_cast<int>(std::pow(static_cast<double>(baseHp), 0.4));
            // Uses the base from before the raise and halves what is left: 340 saved at base 100
            // leaves 20.
            f[kHpGrowth] = std::max(f[kHpGrowth] - 3 * baseHp, 0) >> 1;
            f[kBaseMaxHp] += gain;
            f.tempWord(kMaxHpGained) = gain;
        }
        const int u = f.tempWord(kEspActions);
        // Finds the smallest i whose triangular number reaches u: 7 actions give 4, as 3 only
        // reaches 6. Even no action gives 1.
        int i = 1;
        while (i < 99 && i * (i + 1) / 2 < u) ++i;
        f[kPpGrowth] += i;
        if (rnd(512) < 1 && u > 0) f[kPpGrowth] += 50;
        const int basePp = f[kBaseMaxPp];
        // A base of 60 needs 30 saved. The gain is at least 60 / 20 + 1 = 4, which costs 4 × 60 /
        // 10 = 24.
        if (basePp / 2 <= f[kPpGrowth] && rnd(99) < 80) {
            const int gain = basePp / 20 + rnd(1) + rnd(1) + 1;
            f[kPpGrowth] -= gain * basePp / 10;
            f[kBaseMaxPp] += gain;
            f.tempWord(kMaxPpGained) = gain;
        }

        // One line per member: "name は こうげき と HPが 5 あがった!"
        bool any = false, lastWasStat = false;
        // Opens the line with the name once, so a member with no raise prints nothing. Later calls
        // put the joining word only after a stat name, because the HP and PP parts end in their
        // own spacing.
        auto before = [&] {
            if (!any) {
                sayName(p);
                say("は＿");
            } else if (lastWasStat) {
                say("と＿");
            }
            any = true;
        };
        for (int k = 0; k < 4; ++k) {
            if (f.tempWord(kRaised + k) == 0) continue;
            before();
            say(kStatNames[k]);
            lastWasStat = true;
        }
        if (f.tempWord(kMaxHpGained) > 0) {
            before();
            say("HPが＿");
            sayNumber(f.tempWord(kMaxHpGained));
            say("＿");
            lastWasStat = false;
        }
        if (f.tempWord(kMaxPpGained) > 0) {
            before();
            say("PPが＿");
            sayNumber(f.tempWord(kMaxPpGained));
            say("＿");
            lastWasStat = false;
        }
        if (any) {
            if (lastWasStat) say("が＿");
            say("あがった!\n");
            raisedAny = true;
        }
    }
    // Tells leave() to recompute the stats.
    if (raisedAny) raised_ = true;

    bool obtained = false;
    for (int32_t id : drops_) {
        if (id <= 0) continue;
        const ItemRecord& it = item(id);
        if (!it.inEspKindRange()) {
            if (state_data_.addItem(id) < 0) continue; // a full bag: skipped without a word
            if (obtained || raisedAny) say("\n");
            sayCodes(it.name);
        } else {
            // ESP drops go to the card store instead of the bag; a negative result skips them in
            // the same way.
            if (state_data_.addEspCard(id) < 0) continue;
            if (obtained || raisedAny) say("\n");
            say("ESP:");
            sayCodes(it.name);
        }
        obtained = true;
    }
    if (obtained) say("＿を＿てにいれた。\n");
    takePending();
    if (obtained && !raisedAny) sound(sound::kItemGet);
    if (raisedAny) sound(sound::kRaised);
    // With nothing to show, the growth screen is skipped.
    setState(obtained || raisedAny ? kStateGrowthShown : kStateLeave);
}

void BattleCore::leave() {
    setState(kStateAppearance);
    started_ = false;
    exit_ = BattleExit::Field;
    view_.freePictures();
    if (params_.song != 0) {
        audio_.playSong(params_.songAfter);
    } else {
        audio_.battleSongEnd();
    }
    GameState& g = state_data_;
    g.rollStepsToEncounter();
    // The battle's own balance replaces the stored one, with the money found added only here.
    g.progress[kMoney] = money_ + moneyFound_;
    ++g.progress[kBattles];
    if (fled_) ++g.progress[kEscapes];
    for (int p = 0; p < kPartyFighters; ++p) {
        const Fighter& f = fighter(p);
        PartyMember& m = g.members[static_cast<size_t>(p)];
        // Words below kHp stay as the game state has them. kKills is left out after an escape, so
        // those kills don't count.
        for (int w = kHp; w < 128; ++w) {
            if (w == kNeverCopiedBack || (w == kKills && fled_)) continue;
            m[w] = f[w];
        }
        // Ailments beyond the persistent ones are not copied and so end with the battle.
        for (int b = 0; b < kPersistentAilments; ++b)
            g.ailments[static_cast<size_t>(p)].bytes[static_cast<size_t>(b)] = f.ailment(b);
        for (int s = 0; s < kSlotsPerPosition; ++s)
            g.equipment[static_cast<size_t>(p)][static_cast<size_t>(s)].value =
                f.slots[static_cast<size_t>(s)].value;
    }
    // Must follow the copying above, which brings the raised base values into the members.
    if (raised_) g.recomputeStats();
    // Used-up consumables and empty guns leave the bag and the slots.
    auto usedUp = [&](const EquipSlot& s) {
        const int kind = item(s.itemId).kind();
        return s.itemId != 0 && (kind < 50 || kind == kKindFirearm) && s.value == 0;
    };
    for (BagEntry& entry : g.bag)
        if (usedUp(entry)) entry = BagEntry{};
    for (auto& slots : g.equipment)
        for (EquipSlot& s : slots)
            if (usedUp(s)) s = EquipSlot{};
    g.updateCatalogue();
}

void BattleCore::defeatMessage() {
    if (params_.song != 0) {
        audio_.playSong(params_.songAfter);
    } else {
        audio_.battleSongEnd();
    }
    clearMessage();
    say("この＿みじゅくものが……!\n");
    // The stored leader may lie outside the party's range, so it is clamped before it is used as a
    // fighter index.
    const int leader = std::clamp(state_data_.progress[kFieldLeader], 0, kPartyFighters - 1);
    sayName(leader);
    say("よ、たたかいつづける＿ゆうきは＿あるか?");
    takePending();
    // Starts on choice 0, which chooseRetry takes as fighting on.
    retryCursor_ = 0;
    setState(kStateRetryPrompt);
}

void BattleCore::chooseRetry(int choice) {
    if (choice == 0) {
        // A copy, so that the retry flag is set without changing params_ before start() runs.
        BattleParams params = params_;
        params.retry = 1;
        start(enemyList_, useList_, params);
        return;
    }
    // Choice 2 only adds a notice; it then ends at the title with a new game like any other choice
    // but 0.
    if (choice == 2) view_.notice(sjis("それは＿ひみつです。"));
    started_ = false;
    exit_ = BattleExit::Title;
    state_data_.newGame(false);
}
