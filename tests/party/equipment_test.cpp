// Equipping, unequipping and their refusals.
#include "party_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kOtherPieceFirst = "べつの＿アイテムを＿はずさないと＿そうびできません。";
constexpr const char* kWholeBodyFirst =
    "ぜんしんぼうぐなので＿ほかの＿ぼうぐを＿はずしてください。";
constexpr const char* kBagFull = "アイテムが＿いっぱいで＿はずせません。";
constexpr const char* kUnique = "だいじな＿のうりょくなので＿はずすことは＿できません!";

using Equipment = PartyTest;

TEST_F(Equipment, UnequipWithAFullBagKeepsTheItem) {
    clearPosition0();
    slot(0, 1) = {kSword, 17};
    for (int i = 0; i < kBagUsed; ++i) bagAt(i) = {kPotion, 1};
    bagAt(64) = {}; // entries beyond 64 are never used
    state.recomputeStats();
    const int attack = member(0)[kMemberAttack];

    expectRefusal(state.unequip(0, 1), kBagFull);
    EXPECT_EQ(slot(0, 1).itemId, kSword);
    EXPECT_EQ(slot(0, 1).value, 17);
    EXPECT_EQ(member(0)[kMemberAttack], attack);

    bagAt(40) = {};
    expectDone(state.unequip(0, 1));
    EXPECT_EQ(bagAt(40).itemId, kSword);
    EXPECT_EQ(bagAt(40).value, 17); // the durability travels with the item
    EXPECT_EQ(slot(0, 1).itemId, 0);
    EXPECT_EQ(member(0)[kMemberAttack], attack - 6);
}

TEST_F(Equipment, ArmourKindsAndTheWholeBodyPiece) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> worn; // slot, item
        int item;                              // equipped from the bag into slot 5
        const char* refusal;                   // nullptr = allowed
    };
    const Case cases[] = {
        {"helmet with whole body elsewhere", {{2, kSuit}}, kHelmet, kOtherPieceFirst},
        {"second helmet", {{2, kHelmet}}, kHelmet, kOtherPieceFirst},
        {"whole body with a helmet elsewhere", {{2, kHelmet}}, kSuit, kWholeBodyFirst},
        {"whole body over a helmet in the same slot", {{5, kHelmet}}, kSuit, nullptr},
        {"helmet over whole body in the same slot", {{5, kSuit}}, kHelmet, nullptr},
        {"gloves beside a helmet", {{2, kHelmet}}, kGloves, nullptr},
        {"second accessory", {{2, kRing}}, kSecondRing, kOtherPieceFirst},
        {"weapons any number of times", {{2, kSword}, {3, kSword}}, kSword, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearPosition0();
        for (int i = 0; i < kBagUsed; ++i) bagAt(i) = {};
        for (auto [s, item] : c.worn) slot(0, s) = {static_cast<int16_t>(item), -32};
        const EquipSlot before = slot(0, 5);
        bagAt(3) = {static_cast<int16_t>(c.item), -32};

        const RuleOutcome result = state.equipFromBag(0, 5, 3);
        if (c.refusal != nullptr) {
            expectRefusal(result, c.refusal);
            EXPECT_EQ(slot(0, 5).itemId, before.itemId);
            EXPECT_EQ(bagAt(3).itemId, c.item);
        } else {
            expectDone(result);
            EXPECT_EQ(slot(0, 5).itemId, c.item);
            EXPECT_EQ(bagAt(3).itemId, before.itemId); // what the slot held goes to the bag
        }
    }
}

TEST_F(Equipment, EquipFromBagAddsBonusesAndUnequipsAnEspCardFirst) {
    clearPosition0();
    slot(0, 4) = {kFire, kValueEspCard};
    bagAt(0) = {kSuit, -32};
    const int maxHp = member(0)[kMemberMaxHp];
    expectDone(state.equipFromBag(0, 4, 0));
    EXPECT_EQ(slot(0, 4).itemId, kSuit);
    EXPECT_EQ(bagAt(0).itemId, 0); // the card went to the ESP stock, not into the bag
    EXPECT_EQ(espAt(0).itemId, kFire);
    EXPECT_EQ(espAt(0).value, 1);
    EXPECT_EQ(member(0)[kMemberMaxHp], maxHp + 10);
    EXPECT_EQ(member(0)[kMemberAttack + 1], member(0)[kMemberBaseAttack + 1] + 5);
}

TEST_F(Equipment, TheUniqueAbilityNeverLeavesItsSlot) {
    ASSERT_EQ(slot(0, 0).itemId, 501);
    expectRefusal(state.unequip(0, 0), kUnique);
    EXPECT_EQ(slot(0, 0).itemId, 501);

    // Not by equipping something over it either.
    espAt(0) = {kFire, 2};
    expectRefusal(state.equipFromEsp(0, 0, 0), kUnique);
    bagAt(0) = {kSword, 30};
    expectRefusal(state.equipFromBag(0, 0, 0), kUnique);
    EXPECT_EQ(slot(0, 0).itemId, 501);
    EXPECT_EQ(espAt(0).value, 2);
    EXPECT_EQ(bagAt(0).itemId, kSword);
}

TEST_F(Equipment, EspCardsMoveBetweenStockAndSlots) {
    clearPosition0();
    espAt(0) = {kFire, 1};
    espAt(1) = {kThunder, 0}; // listed, but no copy left

    expectSilentRefusal(state.equipFromEsp(0, 3, 1));
    EXPECT_EQ(slot(0, 3).itemId, 0);

    expectDone(state.equipFromEsp(0, 3, 0));
    EXPECT_EQ(slot(0, 3).itemId, kFire);
    EXPECT_EQ(slot(0, 3).value, kValueEspCard);
    EXPECT_EQ(espAt(0).itemId, kFire); // the entry stays at count 0
    EXPECT_EQ(espAt(0).value, 0);

    // A count-0 card refused over an occupied slot leaves that slot alone.
    expectSilentRefusal(state.equipFromEsp(0, 3, 1));
    EXPECT_EQ(slot(0, 3).itemId, kFire);

    // Unequipping returns the card to its own entry; a new id takes the first free entry.
    expectDone(state.unequip(0, 3));
    EXPECT_EQ(espAt(0).value, 1);
    slot(0, 4) = {kHeal, kValueEspCard};
    expectDone(state.unequip(0, 4));
    EXPECT_EQ(espAt(2).itemId, kHeal);
    EXPECT_EQ(espAt(2).value, 1); // an empty entry (count -1) becomes count 1

    // With every entry taken by other ids the card stays, without a message.
    for (int i = 0; i < kEspEntries; ++i) espAt(i) = {static_cast<int16_t>(100 + i), 1};
    slot(0, 4) = {kHeal, kValueEspCard};
    expectSilentRefusal(state.unequip(0, 4));
    EXPECT_EQ(slot(0, 4).itemId, kHeal);
}

TEST_F(Equipment, EquipIntoFirstFreeSlotUsesTheTableValue) {
    clearPosition0();
    state.equipIntoFirstFreeSlot(0, kKnife);
    state.equipIntoFirstFreeSlot(0, kFire);
    state.equipIntoFirstFreeSlot(0, kHelmet);
    EXPECT_EQ(slot(0, 1).itemId, kKnife);
    EXPECT_EQ(slot(0, 1).value, 20);
    EXPECT_EQ(slot(0, 2).value, kValueEspCard);
    EXPECT_EQ(slot(0, 3).value, 999); // written straight into the record, not via the loader
    for (int s = 4; s < kUsedSlots; ++s) slot(0, s) = {kPotion, 1};
    state.equipIntoFirstFreeSlot(0, kSword); // all eleven taken: nothing happens
    EXPECT_EQ(slot(0, 11).itemId, 0);
}

TEST_F(Equipment, SwappingPositionsCarriesEverythingAlong) {
    slot(1, 7) = {kSword, 5};
    state.ailments[1].bytes[kAilmentPoisoned] = 1;
    state.swapPositions(0, 1);
    EXPECT_EQ(member(0)[kMemberCharId], 1);
    EXPECT_EQ(member(1)[kMemberCharId], 0);
    EXPECT_TRUE(member(1).present());
    EXPECT_EQ(slot(0, 7).itemId, kSword);
    EXPECT_EQ(slot(1, 0).itemId, 501);
    EXPECT_EQ(state.ailments[0].bytes[kAilmentPoisoned], 1);
    state.swapPositions(2, 2); // the same position: nothing
    state.swapPositions(0, 4); // outside: nothing
    EXPECT_EQ(member(0)[kMemberCharId], 1);
}

TEST_F(Equipment, UsesLeftOfAnEspSlot) {
    clearPosition0();
    slot(0, 1) = {kFire, kValueEspCard};    // 6 PP
    slot(0, 2) = {kSword, 30};              // no PP cost
    slot(0, 3) = {kThunder, kValueEspCard}; // 10 PP
    EXPECT_EQ(state.usesLeft(0, 1, 43), 7);
    EXPECT_EQ(state.usesLeft(0, 1, 5), 0);
    EXPECT_EQ(state.usesLeft(0, 1, 6000), 99);
    EXPECT_EQ(state.usesLeft(0, 2, 43), -1);
    state.items.edit(kThunder).words[kItemBattleEffect] = 19; // a once-per-battle power
    EXPECT_EQ(state.usesLeft(0, 3, 100), 1);
    EXPECT_EQ(state.usesLeft(0, 3, 9), 0);
}

} // namespace
