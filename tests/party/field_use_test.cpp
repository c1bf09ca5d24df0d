// Using items outside battle: where choosing one leads, the amount formula, each field effect
// with its words, the flag carried over a whole party, and what a use spends.
#include "tests/party/party_fixture.h"

namespace {

// Ids of the items this test adds to the fixture table.
enum UseItem : int {
    kSalve = 40,       // heals 40 HP, ap 5 (which an item from the bag never uses)
    kGroupSalve = 41,  // heals 30 HP to the whole party
    kTonic = 42,       // 20 PP
    kCureAllItem = 43, // power 40: a quarter is 10 HP
    kReviver = 44,     // revives with 30 HP
    kElixir = 45,      // full recovery
    kEyeDrops = 46,
    kGroupAntidote = 47,
    kStrengthSeed = 48, // attack + 2
    kLifeSeed = 49,     // base max HP + 10
    kLevelBook2 = 50,   // the ESP level of charId 2
    kJumpMemo = 51,
    kMapItem = 52,
    kBookOfItems = 53,
    kHealingEsp = 320, // ESP kind 311, ap 2, power 5, 4 PP
    kBrokenHeal = 321, // ESP heal with neither power nor ap
};

// Member 1 (しば) as a case prepares him.
void hurtShiba(GameState& s, int missing) {
    s.members[1][kMemberHp] = s.members[1][kMemberMaxHp] - missing;
}
void afflictShiba(GameState& s, int ailment) {
    s.ailments[1].bytes[static_cast<size_t>(ailment)] = 1;
}

class FieldUseTest : public PartyTest {
protected:
    void SetUp() override {
        PartyTest::SetUp();
        auto usable = [this](int id, const char* name, int effect, int power,
                             std::initializer_list<std::pair<int, int>> more = {}) {
            define(state, id, name, 1, 1,
                   {{kItemFieldEffect, effect}, {kItemPower, power}, {kItemSound, 14}});
            for (auto [word, value] : more)
                state.items.edit(id).words[static_cast<size_t>(word)] = value;
        };
        usable(kSalve, "くすり", field_effect::kRestoreHp, 40, {{kItemAp, 5}});
        usable(kGroupSalve, "みんなのくすり", field_effect::kRestoreHp, 30, {{kItemRange, 3}});
        usable(kTonic, "ドリンク", field_effect::kRestorePp, 20);
        usable(kCureAllItem, "なおし", field_effect::kCureAll, 40);
        usable(kReviver, "きつけ", field_effect::kRevive, 30);
        usable(kElixir, "エリクサ", field_effect::kFullRecovery, 0);
        usable(kEyeDrops, "めぐすり", field_effect::kCureBlindness, 0);
        usable(kGroupAntidote, "どくけし", field_effect::kCurePoison, 0, {{kItemRange, 3}});
        usable(kStrengthSeed, "ちから", field_effect::kRaiseAttack, 2);
        usable(kLifeSeed, "いのち", field_effect::kRaiseMaxHp, 10);
        usable(kLevelBook2, "しょ", field_effect::kFirstEspLevel + 2, 0);
        usable(kJumpMemo, "メモ", field_effect::kJumpSlot, 0);
        define(state, kMapItem, "ちず", 4, 999, {{kItemFieldEffect, field_effect::kAreaMap}});
        define(state, kBookOfItems, "ずかん", 4, 999,
               {{kItemFieldEffect, field_effect::kCatalogue}});
        define(state, kHealingEsp, "ヒーリング", 311, -1,
               {{kItemFieldEffect, field_effect::kRestoreHp},
                {kItemPower, 5},
                {kItemAp, 2},
                {kItemPpCost, 4},
                {kItemSound, 70}});
        define(state, kBrokenHeal, "だめヒール", 311, -1,
               {{kItemFieldEffect, field_effect::kRestoreHp}, {kItemRange, 5}});
        // All four members with room below their maximum, nobody ill.
        for (int p = 0; p < kPositions; ++p) member(p)[kMemberPresent] = 1;
        state.recomputeStats();
    }

    // Puts one item into bag entry 0 and uses it from there.
    FieldUseResult useFromBag(int id, int target, int count = 1) {
        bagAt(0) = {static_cast<int16_t>(id), static_cast<int16_t>(count)};
        return state.useOutsideBattle({id, -1, 0}, target);
    }
    void hurt(int p, int missing) { member(p)[kMemberHp] = member(p)[kMemberMaxHp] - missing; }
    uint8_t& ailment(int p, int a) {
        return state.ailments[static_cast<size_t>(p)].bytes[static_cast<size_t>(a)];
    }
    static std::string words(const FieldUseResult& r) { return r.message; }
};

TEST_F(FieldUseTest, ChoosingAnItemLeadsToItsPlace) {
    struct Case {
        ItemInUse use;
        int pp;
        FieldUseStart expected;
    };
    const Case cases[] = {
        {{kKnife, -1, 0}, 0, FieldUseStart::Nothing},      // no field effect
        {{kSalve, -1, 0}, 0, FieldUseStart::ChooseTarget}, // from the bag: no PP asked
        {{kMapItem, -1, 0}, 0, FieldUseStart::AreaMap},    // nothing used up
        {{kBookOfItems, -1, 0}, 0, FieldUseStart::Catalogue},
        {{kHealingEsp, 0, 3}, 3, FieldUseStart::Refused}, // 4 PP asked, 3 held: a shake
        {{kHealingEsp, 0, 3}, 4, FieldUseStart::ChooseTarget},
    };
    for (const Case& c : cases) {
        member(0)[kMemberPp] = c.pp;
        EXPECT_EQ(state.startFieldUse(c.use), c.expected) << "item " << c.use.itemId;
    }
}

TEST_F(FieldUseTest, FirstTargetIsTheWholePartyOrAPresentMember) {
    member(1)[kMemberPresent] = 0;
    member(3)[kMemberPresent] = 0;
    EXPECT_EQ(state.firstFieldTarget(kGroupSalve, 2), kWholeParty);
    EXPECT_EQ(state.firstFieldTarget(kSalve, kWholeParty), 0);
    EXPECT_EQ(state.firstFieldTarget(kSalve, 1), 2); // forward past the empty position
    EXPECT_EQ(state.firstFieldTarget(kSalve, 3), 0); // no one after it: from the front
}

TEST_F(FieldUseTest, AnItemFromTheBagHealsExactlyItsPower) {
    hurt(1, 100);
    const int before = member(1)[kMemberHp];
    random.values = {32768};
    const FieldUseResult r = useFromBag(kSalve, 1, 2);
    EXPECT_TRUE(r.used);
    EXPECT_EQ(words(r), "HPかいふく!");
    EXPECT_EQ(r.sound, 14);
    EXPECT_EQ(member(1)[kMemberHp], before + 40); // the ap of 5 counts nothing without a user
    EXPECT_EQ(bagAt(0).value, 1);
}

TEST_F(FieldUseTest, EspHealFollowsTheAmountFormula) {
    // The caster's spirit 20, ap 2, power 5; the target's spirit 10 adds 10 x 2.
    member(0)[kMemberBaseAttack + 3] = 20;
    member(2)[kMemberBaseAttack + 3] = 10;
    state.recomputeStats();
    const int casterSpirit = member(0)[kMemberAttack + 3];
    const int targetSpirit = member(2)[kMemberAttack + 3];
    ASSERT_EQ(casterSpirit, 20);
    ASSERT_EQ(targetSpirit, 10);
    const ItemInUse use{kHealingEsp, 0, 3};
    for (int r : {0, 16384, 32767, 32768}) {
        const int expected = static_cast<int>((2 + r / 32768.0) * 20 + 5) + 20;
        EXPECT_EQ(state.fieldUseAmount(use, 2, r), expected) << "r " << r;
    }
    // Used on a hurt member: one chance number, the PP cost, the card stays.
    slot(0, 3) = {kHealingEsp, kValueEspCard};
    member(0)[kMemberPp] = 10;
    member(2)[kMemberBaseMaxHp] = 500;
    state.recomputeStats();
    member(2)[kMemberHp] = 100;
    random.values = {16384};
    const FieldUseResult r = state.useOutsideBattle(use, 2);
    EXPECT_TRUE(r.used);
    EXPECT_EQ(member(2)[kMemberHp], 100 + 50 + 5 + 20);
    EXPECT_EQ(member(0)[kMemberPp], 6);
    EXPECT_EQ(slot(0, 3).itemId, kHealingEsp);
    EXPECT_EQ(random.asked, std::vector<int>{32768});
}

TEST_F(FieldUseTest, AnAmountOfNothingSaysWhy) {
    // An ESP heal with no amount blames the spirit on one target, the use on the whole party.
    slot(0, 3) = {kBrokenHeal, kValueEspCard};
    hurt(1, 10);
    FieldUseResult r = state.useOutsideBattle({kBrokenHeal, 0, 3}, 1);
    EXPECT_FALSE(r.used);
    EXPECT_EQ(words(r), "せいしんが＿ひくいので＿かいふくできないぜ");
    EXPECT_EQ(r.sound, sound::kRefused);
    state.items.edit(kBrokenHeal).words[kItemRange] = 3;
    r = state.useOutsideBattle({kBrokenHeal, 0, 3}, kWholeParty);
    EXPECT_EQ(words(r), "つかいかたが＿おかしいぜ");
}

TEST_F(FieldUseTest, OneTargetEffectsWithTheirWordsAndWhetherTheItemIsSpent) {
    struct Case {
        const char* what;
        int item;
        void (*prepare)(GameState&);
        bool used;
        const char* words;
    };
    const Case cases[] = {
        {"heal a full member", kSalve, [](GameState&) {}, false, "かいふくできないぜ"},
        {"heal a fainted member", kSalve,
         [](GameState& s) {
             hurtShiba(s, 50);
             afflictShiba(s, kAilmentFainted);
         },
         false, "かいふくできないぜ"},
        {"PP for a member short of PP", kTonic, [](GameState& s) { s.members[1][kMemberPp] = 0; },
         true, "PPかいふく!"},
        {"cure-all on the ill", kCureAllItem, [](GameState& s) { afflictShiba(s, kAilmentSick); },
         true, "げんきになった!"},
        {"cure-all on the merely hurt", kCureAllItem, [](GameState& s) { hurtShiba(s, 30); }, true,
         "たいちょうは＿くずしていない"},
        {"cure-all on the well", kCureAllItem, [](GameState&) {}, false, "かいふくできないぜ"},
        {"revive the fainted", kReviver,
         [](GameState& s) {
             s.members[1][kMemberHp] = 0;
             afflictShiba(s, kAilmentFainted);
         },
         true, "いしきを＿とりもどした!"},
        {"revive the standing but hurt", kReviver, [](GameState& s) { hurtShiba(s, 40); }, true,
         "いしきは＿はっきりしている"},
        {"revive the well", kReviver, [](GameState&) {}, false, "げんきですよ"},
        {"full recovery for the blind", kElixir,
         [](GameState& s) { afflictShiba(s, kAilmentBlind); }, true, "かんぜんかいふく!"},
        {"eye drops for the blind", kEyeDrops, [](GameState& s) { afflictShiba(s, kAilmentBlind); },
         true, "しりょくが＿かいふくした!"},
        {"eye drops for the seeing", kEyeDrops, [](GameState&) {}, false, "めは＿みえている"},
        {"eye drops for the fainted", kEyeDrops,
         [](GameState& s) { afflictShiba(s, kAilmentFainted); }, false, "しんでるぜ"},
        {"strength seed", kStrengthSeed, [](GameState&) {}, true, "こうげきが＿あがった!"},
        {"strength seed on the fainted", kStrengthSeed,
         [](GameState& s) { afflictShiba(s, kAilmentFainted); }, false, "しんでるぜ"},
        {"life seed", kLifeSeed, [](GameState&) {}, true, "さいだいHPが＿あがった!"},
        {"みさ's book on しば", kLevelBook2, [](GameState&) {}, false,
         "そのひとには＿こうかがない"},
        {"jump memo for しば", kJumpMemo, [](GameState&) {}, true,
         "ジャンプポイントの＿さいだいすうが＿じょうしょう!"},
        {"jump memo with the list full", kJumpMemo,
         [](GameState& s) { s.progress[kJumpSlotsMax] = 31; }, false,
         "これいじょう＿とうろくできないよ。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        ASSERT_EQ(member(1)[kMemberCharId], 1);
        c.prepare(state);
        const FieldUseResult r = useFromBag(c.item, 1);
        EXPECT_EQ(r.used, c.used);
        EXPECT_EQ(words(r), c.words);
        EXPECT_EQ(r.sound, c.used ? 14 : sound::kRefused);
        // A spent item of one use leaves the bag; an unspent one stays.
        EXPECT_EQ(bagAt(0).itemId, c.used ? 0 : c.item);
    }
}

TEST_F(FieldUseTest, EffectsChangeWhatTheySay) {
    hurt(1, 100);
    ailment(1, kAilmentPoisoned) = 1;
    useFromBag(kCureAllItem, 1);
    EXPECT_EQ(ailment(1, kAilmentPoisoned), 0);
    EXPECT_EQ(member(1)[kMemberHp], member(1)[kMemberMaxHp] - 90); // a quarter of 40

    member(1)[kMemberHp] = 0;
    ailment(1, kAilmentFainted) = 1;
    useFromBag(kReviver, 1);
    EXPECT_EQ(ailment(1, kAilmentFainted), 0);
    EXPECT_EQ(member(1)[kMemberHp], 30);

    const int attack = member(1)[kMemberAttack];
    useFromBag(kStrengthSeed, 1);
    EXPECT_EQ(member(1)[kMemberBaseAttack], 9);
    EXPECT_EQ(member(1)[kMemberAttack], attack + 2);

    const int level = member(2)[kMemberEspLevel];
    EXPECT_TRUE(useFromBag(kLevelBook2, 2).used);
    EXPECT_EQ(member(2)[kMemberEspLevel], level + 1);
    member(2)[kMemberEspLevel] = 99;
    const FieldUseResult r = useFromBag(kLevelBook2, 2);
    EXPECT_FALSE(r.used);
    EXPECT_EQ(words(r), "ESPレベルは＿あがらなかった…");
    EXPECT_EQ(member(2)[kMemberEspLevel], 99);
}

TEST_F(FieldUseTest, WholePartyFlagIsCarriedAndTheLastTargetSpeaks) {
    // Only the first member is hurt: the item is spent, the last member's words are shown.
    hurt(0, 20);
    random.asked.clear();
    FieldUseResult r = useFromBag(kGroupSalve, kWholeParty);
    EXPECT_TRUE(r.used);
    EXPECT_EQ(words(r), "HPかいふく!");
    EXPECT_EQ(member(0)[kMemberHp], member(0)[kMemberMaxHp]);
    EXPECT_EQ(random.asked.size(), 4u); // one chance number per target

    // Earlier members cured, the last one not poisoned: not spent, though the cures stay.
    ailment(0, kAilmentPoisoned) = 1;
    ailment(2, kAilmentPoisoned) = 1;
    r = useFromBag(kGroupAntidote, kWholeParty);
    EXPECT_FALSE(r.used);
    EXPECT_EQ(words(r), "どくには＿おかされていない");
    EXPECT_EQ(ailment(0, kAilmentPoisoned), 0);
    EXPECT_EQ(ailment(2, kAilmentPoisoned), 0);
    EXPECT_EQ(bagAt(0).itemId, kGroupAntidote);
}

TEST_F(FieldUseTest, WhatAUseSpends) {
    // A slot item with uses left loses one; at 0 a consumable leaves the slot.
    slot(1, 4) = {kSalve, 2};
    hurt(1, 100);
    EXPECT_TRUE(state.useOutsideBattle({kSalve, 1, 4}, 1).used);
    EXPECT_EQ(slot(1, 4).value, 1);
    hurt(1, 100);
    EXPECT_TRUE(state.useOutsideBattle({kSalve, 1, 4}, 1).used);
    EXPECT_EQ(slot(1, 4).itemId, 0);
    // An unlimited item is never spent.
    slot(1, 5) = {kSalve, kValueUnlimited};
    hurt(1, 100);
    EXPECT_TRUE(state.useOutsideBattle({kSalve, 1, 5}, 1).used);
    EXPECT_EQ(slot(1, 5).value, kValueUnlimited);
    // Nothing changed: nothing spent.
    bagAt(3) = {kSalve, 5};
    EXPECT_FALSE(state.useOutsideBattle({kSalve, -1, 3}, 2).used);
    EXPECT_EQ(bagAt(3).value, 5);
}

TEST_F(FieldUseTest, DiscardAndUsedUpLeaveTheRestAlone) {
    bagAt(0) = {kPotion, 0};
    bagAt(1) = {kKnife, 0}; // a blunt knife stays
    bagAt(2) = {kSalve, 3};
    slot(2, 6) = {kPotion, 0};
    state.removeUsedUp();
    EXPECT_EQ(bagAt(0).itemId, 0);
    EXPECT_EQ(bagAt(1).itemId, kKnife);
    EXPECT_EQ(bagAt(2).itemId, kSalve);
    EXPECT_EQ(slot(2, 6).itemId, 0);
    state.discardBagEntry(2);
    EXPECT_EQ(bagAt(2).itemId, 0);
    state.discardBagEntry(64); // beyond the used part: ignored
    expectNothingShown();
}

} // namespace
