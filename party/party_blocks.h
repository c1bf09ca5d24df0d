// The blocks of the game state that a save keeps, in the order and sizes a save writes them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Words of a party position (128 words; the battle owns the words not named here).
enum MemberWord : int {
    kMemberPresent = 0,
    kMemberCharId = 1,
    kMemberHp = 2,
    kMemberMaxHp = 3,
    kMemberPp = 4,
    kMemberMaxPp = 5,
    kMemberBaseAttack = 6, // then base defence, speed, spirit (7..9)
    kMemberAttack = 10,    // then effective defence, speed, spirit (11..13)
    kMemberGraphic = 18,
    kMemberEspLevel = 19,
    kMemberBaseMaxHp = 22,
    kMemberBaseMaxPp = 23,
    kMemberKills = 26,
};

struct PartyMember {
    std::array<int32_t, 128> words{};
    int32_t& operator[](int word) { return words[static_cast<size_t>(word)]; }
    int32_t operator[](int word) const { return words[static_cast<size_t>(word)]; }
    bool present() const { return words[kMemberPresent] != 0; }
};

// Ailment bytes of a party position.
enum AilmentByte : int {
    kAilmentFainted = 0,
    kAilmentSick = 1,
    kAilmentParalysed = 2,
    kAilmentPoisoned = 3,
    kAilmentBlind = 4,
};

struct AilmentFlags {
    std::array<uint8_t, 32> bytes{};
};

// An equipment slot or a carried item: the id (0 = empty) and its durability, uses or
// ammunition (-64 ESP card, -32 no limit). In the bag and ESP stock the second field counts.
struct EquipSlot {
    int16_t itemId = 0;
    int16_t value = 0;
};
using BagEntry = EquipSlot;
using EspEntry = EquipSlot; // an empty ESP entry is (0, -1)

struct MaterialEntry {
    int16_t materialId = 0;
    int16_t count = 0;
};

// Words of the progress block.
enum ProgressWord : int {
    kMoney = 0,
    kIdCards = 1,
    kSteps = 2,
    kStateBits = 3,
    kJumpSlotsMax = 4,
    kMapId = 5,
    kPlayTime = 6,
    kSaveCount = 7,
    kFieldLeader = 8,
    kFieldLeaderGraphic = 9,
    kStepsToEncounter = 10,
    kEncounterBase = 11,
    kEncounterRange = 12,
    kStepClock = 13,
    kEncounterStepCost = 14,
    kBattles = 15,
    kEscapes = 16,
    kWipeOuts = 17,
    kClears = 18,
    kMaxMoney = 19,
};

// Bits of kStateBits.
constexpr int32_t kStateJumpRegisterAllowed = 1;
constexpr int32_t kStateTeleportForbidden = 2;
constexpr int32_t kStateSpeedBoost = 4;

struct MapMark {
    int16_t key = -1; // map number, -1 = free entry
    int16_t x = -1;   // map pixel position / 4
    int16_t y = 0;
    int16_t key2 = 0; // colour class
};

struct JumpPoint {
    int32_t mapId = -1; // -1 = not registered
    int16_t x = -1;
    int16_t y = -1;
    char name[64] = {};
};

// Sizes of the persistent blocks.
constexpr int kPositions = 4;
constexpr int kSlotsPerPosition = 16;
constexpr int kUsedSlots = 11; // slots 0..10 hold equipment; the battle puts its command in 11
constexpr int kBagEntries = 256;
constexpr int kBagUsed = 64;
constexpr int kEspEntries = 256;
constexpr int kMaterialEntries = 32;
constexpr int kMaterialKinds = 20;
constexpr int kStepTimerCount = 128;
constexpr int kProgressWords = 128;
constexpr int kMapMarkCount = 2048;
constexpr int kJumpPointCount = 33;
constexpr int kCurrentPlaceJumpPoint = 32; // where the party stands, written before saving
