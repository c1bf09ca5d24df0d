// The master item table: every weapon, armour piece, consumable, special ability and ESP card
// is one record, and the item id is the record's number.
#pragma once

#include "party/table_tokens.h"

#include <array>
#include <cstdint>

// Words of an item record.
enum ItemWord : int {
    kItemMaxValue =
        0, // durability, uses or ammunition of a new piece; -64 no counter, -32 no limit
    kItemPrice = 1,
    kItemPpCost = 2,
    kItemKind = 3,
    kItemAttackBonus = 4, // then defence, speed, spirit bonuses (words 5..7)
    kItemMaxHpBonus = 8,
    kItemMaxPpBonus = 9,
    kItemRange = 10,
    kItemUse = 11,
    kItemPower = 12,
    kItemAp = 13,
    kItemBattleEffect = 14,
    kItemDependsOn = 15,
    kItemCombo = 17,
    kItemElement = 18,
    kItemHitAnimation = 20,
    kItemWholeSide = 21, // not 0: one animation over the whole side; never reflected
    kItemSound = 22,
    kItemChargeUp = 25,
    kItemFieldEffect = 26,
    kItemColour = 27,  // red, green, blue in 27..29
    kItemSpecial = 30, // up to three equipment specials in 30..32
    kItemEspDropA = 33,
    kItemEspDropB = 34,
};

// Item values with a meaning of their own.
constexpr int16_t kValueEspCard = -64;
constexpr int16_t kValueUnlimited = -32;

// Kinds (categories) of item.
enum ItemKind : int {
    kKindMedicine = 1,
    kKindBattleItem = 2,
    kKindSpecialItem = 3,
    kKindKeyItem = 4,
    kConsumableKindEnd = 50, // kinds below this are used up when their count reaches 0
    kKindAbilityA = 51,
    kKindAbilityB = 52,
    kKindFirstWeapon = 101,
    kKindFirearm = 112,
    kKindLastWeapon = 114,
    kKindLaser = 114, // the last weapon kind: reflected like ESP
    kKindShield = 151,
    kKindHead = 201,
    kKindArms = 202,
    kKindBody = 203,
    kKindLegs = 204,
    kKindWholeBody = 205,
    kKindAccessory = 206,
    kKindUniqueAbility = 313,
    kKindLastEsp = 315,
};

// An ESP card is an item whose kind is above 300.
constexpr bool isEspKind(int kind) {
    return kind > 300;
}

struct ItemRecord {
    std::array<int32_t, 64> words{};
    char name[16] = {};        // glyph codes, zero-terminated
    char description[48] = {}; // glyph codes, zero-terminated

    int32_t maxValue() const { return words[kItemMaxValue]; }
    int32_t price() const { return words[kItemPrice]; }
    int32_t ppCost() const { return words[kItemPpCost]; }
    int32_t kind() const { return words[kItemKind]; }
    int32_t range() const { return words[kItemRange]; }
    int32_t ap() const { return words[kItemAp]; }
    int32_t battleEffect() const { return words[kItemBattleEffect]; }
    bool isEsp() const { return isEspKind(kind()); }
    // Kinds from 300 up are the ESP range: such an item is kept in the ESP stock, never the bag,
    // and uses no charges in battle. No item of the game has kind 300 itself, the one kind
    // that is in the range without being a card.
    bool inEspKindRange() const { return kind() >= 300; }
};

class ItemTable {
public:
    static constexpr int kCount = 780;

    ItemTable() = default;
    virtual ~ItemTable() = default;

    // The record of an item id; ids outside 0..779 read as an empty record (kind 0).
    const ItemRecord& at(int id) const;
    ItemRecord& edit(int id) { return records_[static_cast<size_t>(id)]; }
    static bool validId(int id) { return id >= 0 && id < kCount; }

    // Reads the item table's token layout: header up to "---", then per record the id column
    // (ignored: the n-th record is item n), name, description, maxValue and words 1..63.
    void read(TokenReader& reader, TextEncoder encode, TableIssues& issues);

private:
    std::array<ItemRecord, kCount> records_{};
};

// The stored form of a maxValue read from the table: below 0 → -64, 999 or more → -32.
int32_t storedMaxValue(int32_t fileValue);

// Position of a kind in the category list shown by the menus, or -1 for an unknown kind.
int kindCategory(int kind);
