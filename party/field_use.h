// Using an item, ability or ESP card outside battle: what its field effect does (word 26 of
// the item record), to whom, by how much, and what the use costs. The camp menu asks; these
// rules answer, change the game state and name the words the menu shows.
#pragma once

// Field effect codes (the item record's fieldEffect word).
namespace field_effect {
constexpr int kNone = 0; // not usable outside battle
constexpr int kRestoreHp = 1;
constexpr int kRestorePp = 2;
constexpr int kCureAll = 3; // the four lasting ailments, and a quarter of the amount as HP
constexpr int kRevive = 4;
constexpr int kFullRecovery = 5;
constexpr int kHpPpFull = 6;
constexpr int kRaiseAttack = 7; // then defence, speed, spirit (8..10)
constexpr int kRaiseSpirit = 10;
constexpr int kRaiseMaxHp = 11;
constexpr int kRaiseMaxPp = 12;
constexpr int kFirstEspLevel = 13; // 13..16: the ESP level of charId 0..3
constexpr int kLastEspLevel = 16;
constexpr int kJumpSlot = 17; // one more long-jump point, for しば only
constexpr int kCureBlindness = 18;
constexpr int kCurePoison = 19;
constexpr int kCureParalysis = 20;
constexpr int kAreaMap = 21;
constexpr int kCatalogue = 22;
} // namespace field_effect

// The item being used and where it came from: a bag entry (user -1) or slot `index` of the
// member at position `user`.
struct ItemInUse {
    int itemId = 0;
    int user = -1;
    int index = 0;
    bool fromBag() const { return user < 0; }
};

// What choosing an item for use leads to.
enum class FieldUseStart {
    Nothing,      // not usable here: nothing happens
    Refused,      // the user lacks the PP: the menu shakes
    AreaMap,      // the area map is shown (nothing is used up)
    Catalogue,    // the catalogue opens (nothing is used up)
    ChooseTarget, // the target page
};

// Whole party (-1) for the ranges that act on everyone outside battle.
constexpr int kWholeParty = -1;

// What one use did: whether anything changed (then the item was used up as it must be), the
// words for the help line (UTF-8) and the sound to play: the item's own, or the refusal.
struct FieldUseResult {
    bool used = false;
    const char* message = "";
    int sound = 0;
};

// The largest amount the rules carry (a power of 999999 or more stands for "everything").
constexpr int kUnlimitedPower = 99999999;
