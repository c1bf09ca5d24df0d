// A game state over a small hand-made item table, with recorders for refusals and sounds.
#pragma once

#include "party/game_state.h"
#include "party/stored_text.h"
#include "ui/notifier.h"
#include "ui/sjis.h"

#include <cstring>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Chance numbers from a list; once it runs out, 0. Records every maximum asked for.
class ScriptedRandom : public RandomSource {
public:
    std::deque<int> values;
    std::vector<int> asked;
    int random(int max) override {
        asked.push_back(max);
        if (values.empty()) return 0;
        const int v = values.front();
        values.pop_front();
        return v;
    }
};

class RecordingNotifier : public Notifier {
public:
    std::vector<std::string> notices; // UTF-8
    void notify(const std::string& sjis) override { notices.push_back(sjisToUtf8(sjis)); }
};

class FakeField : public FieldLink {
public:
    int damage = 0;
    int wipeOut = -1;
    int sprite = -1;
    int resets = 0;
    int x = 0, y = 0;
    std::string place;
    void resetField() override { ++resets; }
    void setWalkingSprite(int graphic) override { sprite = graphic; }
    int floorDamage() const override { return damage; }
    void setFloorWipeOut(int value) override { wipeOut = value; }
    int partyX() const override { return x; }
    int partyY() const override { return y; }
    std::string placeName() const override { return place; }
};

inline std::vector<int>& playedSounds() {
    static std::vector<int> sounds;
    return sounds;
}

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
    ScriptedRandom random;
    EventFlags flags;
    GameState state{flags, random};
    RecordingNotifier notifier;
    FakeField field;
    Notifier* previousNotifier = nullptr;
    SoundEffectPlayer previousPlayer = nullptr;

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
        previousNotifier = setNotifier(&notifier);
        playedSounds().clear();
        previousPlayer = setSoundEffectPlayer([](int e) { playedSounds().push_back(e); });
        state.setFieldLink(&field);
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
        playedSounds().clear();
    }

    void TearDown() override {
        setNotifier(previousNotifier);
        setSoundEffectPlayer(previousPlayer);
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
    // Expects exactly one refusal with this message and the error sound.
    void expectRefusal(const char* utf8) {
        ASSERT_EQ(notifier.notices.size(), 1u);
        EXPECT_EQ(notifier.notices[0], utf8);
        EXPECT_EQ(playedSounds(), std::vector<int>{kRefusalSound});
        notifier.notices.clear();
        playedSounds().clear();
    }
    void expectNoRefusal() {
        EXPECT_TRUE(notifier.notices.empty());
        EXPECT_TRUE(playedSounds().empty());
    }
};
