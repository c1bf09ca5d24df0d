// A game state over a small hand-made item table, with recorders for refusals and sounds.
#pragma once

#include "party/game_ids.h"
#include "party/game_state.h"
#include "party/stored_text.h"
#include "tests/support/game_world.h"
#include "ui/sjis.h"

#include <cstring>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Ids of the fixture table.
enum FixtureItem : int {
    kPotion = 1,      // kind 1, 3 uses
    kKnife = 10,      // kind 103, durability 20, attack +3
    kSword = 11,      // kind 104, attack +6
    kHelmet = 20,     // kind 201, defence +1
    kGloves = 21,     // kind 202
    kSuit = 22,       // kind 205 (whole body), defence +5, max HP +10
    kRing = 23,       // kind 206
    kSecondRing = 24, // kind 206
    kFire = 30,       // ESP kind 302, 6 PP
    kThunder = 31,    // ESP kind 303, 10 PP
    kHeal = 32,       // ESP kind 311, 4 PP
};

class PartyTest : public ::testing::Test {
protected:
    GameWorld world;
    ScriptedRandom& random = world.random;
    EventFlags& flags = world.flags;
    GameState& state = world.state;
    RecordingNotifier& notifier = world.notifier;
    FakeField& field = world.field;
    std::vector<int>& playedSounds = world.sounds.played;

    static void define(GameState& s, int id, const char* utf8Name, int kind, int maxValue,
                       std::initializer_list<std::pair<int, int>> words = {}) {
        ItemRecord& r = s.items.edit(id);
        r.words.fill(0);
        r.words[kItemMaxValue] = maxValue;
        r.words[kItemKind] = kind;
        for (auto [word, value] : words) r.words[static_cast<size_t>(word)] = value;
        std::memset(r.name, 0, sizeof r.name);
        const std::string codes = encodeStoredText(toSjis(utf8Name));
        std::memcpy(r.name, codes.data(), std::min(codes.size(), sizeof r.name - 1));
    }

    void SetUp() override {
        define(state, kPotion, "きずぐすり", 1, 3);
        define(state, kKnife, "ナイフ", 103, 20, {{kItemAttackBonus, 3}});
        define(state, kSword, "ソード", 104, 30, {{kItemAttackBonus, 6}});
        define(state, kHelmet, "ヘルメット", 201, 999, {{kItemAttackBonus + 1, 1}});
        define(state, kGloves, "グローブ", 202, 999);
        define(state, kSuit, "スーツ", 205, 999,
               {{kItemAttackBonus + 1, 5}, {kItemMaxHpBonus, 10}});
        define(state, kRing, "ゆびわ", 206, 999);
        define(state, kSecondRing, "うでわ", 206, 999);
        define(state, kFire, "ファイア", 302, -1,
               {{kItemPpCost, 6}, {kItemAp, 3}, {kItemRange, 2}});
        define(state, kThunder, "サンダー", 303, -1,
               {{kItemPpCost, 10}, {kItemAp, 5}, {kItemRange, 0}});
        define(state, kHeal, "ヒール", 311, -1, {{kItemPpCost, 4}, {kItemAp, 1}, {kItemRange, 5}});
        for (int id = 501; id <= 504; ++id)
            define(state, id, "のうりょく", 313, -1, {{kItemPpCost, 3}});
        state.newGame(false);
        notifier.notices.clear();
        playedSounds.clear();
    }

    EquipSlot& slot(int position, int s) {
        return state.equipment[static_cast<size_t>(position)][static_cast<size_t>(s)];
    }
    BagEntry& bagAt(int i) { return state.bag[static_cast<size_t>(i)]; }
    EspEntry& espAt(int i) { return state.espStock[static_cast<size_t>(i)]; }
    PartyMember& member(int p) { return state.members[static_cast<size_t>(p)]; }

    // Empties position 0's equipment apart from the unique ability in slot 0.
    void clearPosition0() {
        for (int s = 1; s < kSlotsPerPosition; ++s) slot(0, s) = EquipSlot{};
        state.recomputeStats();
    }
    // Expects a refusal with these words; the rule itself shows and plays nothing.
    void expectRefusal(const RuleOutcome& outcome, const char* utf8) {
        EXPECT_TRUE(outcome.refused);
        ASSERT_NE(outcome.reason, nullptr);
        EXPECT_STREQ(outcome.reason, utf8);
        expectNothingShown();
    }
    // A refusal that goes without words.
    void expectSilentRefusal(const RuleOutcome& outcome) {
        EXPECT_TRUE(outcome.refused);
        EXPECT_EQ(outcome.reason, nullptr);
        expectNothingShown();
    }
    void expectDone(const RuleOutcome& outcome) {
        EXPECT_FALSE(outcome.refused);
        expectNothingShown();
    }
    void expectNothingShown() {
        EXPECT_TRUE(notifier.notices.empty());
        EXPECT_TRUE(playedSounds.empty());
    }
};
