// The battle's own copy of everyone in the fight: one Fighter per party position and enemy slot,
// the outcome of the current hit per fighter, and the vocabulary the battle rules share
// (ailment bytes, temp words, property codes, target sides).
#pragma once

#include "party/party_blocks.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Fighters 0..3 are the party positions, 4..11 the enemy slots 0..7.
constexpr int kFighterCount = 12;
constexpr int kPartyFighters = 4;
constexpr int kEnemySlots = 8;
constexpr int kFirstEnemy = 4;
// Display targets beyond the fighters: a whole side or everybody under one animation.
constexpr int kEnemySideTarget = 12;
constexpr int kPartySideTarget = 13;
constexpr int kEverybodyTarget = 14;
constexpr int kDisplayTargets = 15;

// Words of Fighter::stats as the battle reads them (a party member's are its PartyMember words).
enum FighterStat : int {
    kAlive = 0, // 1 party member, -1 enemy, 0 absent or removed
    kFighterId = 1,
    kHp = 2,
    kMaxHp = 3,
    kPp = 4,
    kMaxPp = 5,
    kBaseStat = 6,       // attack, defence, speed, spirit (6..9), raised by growth
    kEffectiveStat = 10, // the values modified stats drift back to (10..13)
    kGrowth = 14,        // growth counters (14..17); word 16 also marks -1 no growth, 1 bonus
    kEspLevel = 19,
    kBaseMaxHp = 22,
    kBaseMaxPp = 23,
    kHpGrowth = 24,
    kPpGrowth = 25,
    kKills = 26,
    kFirearmSkill = 27,
    kCurrentStat = 38, // attack, defence, speed, spirit as modified in this battle (38..41)
    kEvasion = 42,
};

// The four stats, as offsets from kBaseStat, kEffectiveStat and kCurrentStat.
constexpr int kAttack = 0;
constexpr int kDefence = 1;
constexpr int kSpeed = 2;
constexpr int kSpirit = 3;

// Words of Fighter::temp, zeroed at battle start.
enum FighterTemp : int {
    kDamageTaken = 0,
    kMayGrow = 1, // per stat (1..4)
    kEspActions = 5,
    kRaised = 6, // per stat (6..9), set at the end of a won battle
    kMaxHpGained = 10,
    kMaxPpGained = 11,
    kGuardKind = 12,
    kReflectTurns = 13,
    kGuardedBy = 14, // guarding fighter + 1
    kGuardChance = 15,
    kGuardColour = 16,
    kMoneyStolen = 17,
};

// Ailment bytes; 0..7 travel with the party's AilmentFlags, the rest last one battle.
enum FighterAilment : int {
    kFainted = 0,
    kSick = 1,
    kParalysed = 2,
    kPoisoned = 3,
    kBlind = 4,
    kChosenSlot = 6,
    kFirstVisibleRow = 7,
    kAirborne = 9,
    kShielded = 10,
    kAsleep = 11,      // turns left
    kConfused = 12,    // turns left
    kSuffocating = 13, // turns left
    kFrozen = 14,      // turns left
    kCrimson = 19,
    kEspSealed = 21, // turns left
};
constexpr int kPersistentAilments = 8;

// Property codes a fighter's slots grant (the name list index is code - 1).
enum Property : int {
    kResistFire = 1, // 1..7 resist element e; 8..14 (7 + e) are weak to it
    kResistElectricity = 2,
    kResistCold = 3,
    kResistEarthquake = 7,
    kResistPoison = 15,
    kResistMind = 16,
    kResistConfusion = 17,
    kResistBlindness = 18,
    kResistSickness = 19,
    kResistParalysis = 20,
    kResistSuffocation = 21,
    kResistSleep = 22,
    kStrikesFirst = 31,
    kAvoidsSurprise = 32,
    kActsFirst = 33,
    kRegenerates = 36,
    kExtraAttack = 43,
    kReflectsLasers = 44,
    kRevenge30 = 45,
    kRevenge50 = 46,
    kReflectsEsp = 47,
    kHalvesEsp = 48,
    kThiefLore = 49,
    kAddsPoison = 50,
};
constexpr int kPropertyCount = 128;

// Enemy types (word 2 of an enemy record); rules that read a target's type count a party member
// as kTypeNone.
enum EnemyType : int {
    kTypeNone = 0,
    kTypeBoss = 1,
    kTypeCreature = 2,
    kTypeAnimal = 3,
    kTypePlant = 4,
    kTypeMachine = 5,
    kTypeSoldier = 6, // 6..11 are people of one kind or another
    kTypeMercenary = 7,
    kTypeVillain = 8,
    kTypeSuperhuman = 9,
    kTypeMonster = 10,
    kTypeNameless = 11, // a type without a name of its own
    kTypeDeathPsychic = 12,
};

// What a hit does to a fighter besides its amount (TargetResult::effect), with the parameter
// each takes in TargetResult::effectParam.
enum HitEffect : int {
    kHitPlain = 0,
    kHitSicken = 1, // the four lasting ailments share their ailment byte's number
    kHitParalyse = 2,
    kHitPoison = 3,
    kHitBlind = 4,
    kHitCure = 6, // 0 cure, 1 revive, 2 revive to full
    kHitScan = 7,
    kHitJump = 9,
    kHitShield = 10,    // -1: the shield is gone
    kHitSleep = 11,     // turns to add
    kHitConfuse = 12,   // turns to add
    kHitSuffocate = 13, // turns
    kHitFreeze = 14,    // turns; 0 or less thaws
    kHitSendAway = 15,
    kHitGuarded = 16,       // reflected or blocked, without a message
    kHitEspReflection = 17, // turns
    kHitStatChange = 18,    // (amount + 32768) + 65536 × stat (4 = evasion)
    kHitGrant = 19, // 1, 2, 7 resist that element; 0 crimson; -999 the target did not shatter
    kHitRegeneration = 20,
    kHitEspSeal = 21, // turns
    kHitSteal = 22,   // the amount; 0 nothing to steal, -1 failed
};
// The parameter of kHitShield when the shield is gone, and of kHitGrant for a failed shatter
// and for crimson.
constexpr int kShieldGone = -1;
constexpr int kDidNotShatter = -999;
constexpr int kGrantCrimson = 0; // kHitGrant's parameter for crimson (1, 2, 7 grant resistances)

// The outcome of the current hit for one fighter, from the calculation to its application.
struct TargetResult {
    int32_t shown = 1; // 1: no popup pending (none wanted, or already shown)
    int32_t amount = 0;
    int32_t heal = 0;
    int32_t kill = 0;
    int32_t miss = 0;
    int32_t effect = 0;
    int32_t effectParam = 0;
    int32_t toPp = 0;
};

struct Fighter {
    int32_t index = 0;
    std::array<int32_t, 128> stats{};
    std::array<int32_t, 128> temp{};
    std::array<uint8_t, 32> ailments{};
    std::array<EquipSlot, kSlotsPerPosition> slots{};
    std::array<uint8_t, kPropertyCount> properties{};
    char name[24] = {}; // glyph codes, zero-terminated

    int32_t& operator[](int word) { return stats[static_cast<size_t>(word)]; }
    int32_t operator[](int word) const { return stats[static_cast<size_t>(word)]; }
    uint8_t& ailment(int byte) { return ailments[static_cast<size_t>(byte)]; }
    uint8_t ailment(int byte) const { return ailments[static_cast<size_t>(byte)]; }
    int32_t& tempWord(int word) { return temp[static_cast<size_t>(word)]; }
    int32_t tempWord(int word) const { return temp[static_cast<size_t>(word)]; }
    bool has(int property) const {
        return property > 0 && property < kPropertyCount &&
               properties[static_cast<size_t>(property)] != 0;
    }

    bool present() const { return stats[kAlive] != 0; }
    bool isPartyMember() const { return index < kPartyFighters; }
    bool isEnemy() const { return index >= kFirstEnemy; }
    bool fainted() const { return ailments[kFainted] != 0; }
    bool airborne() const { return ailments[kAirborne] != 0; }
    bool shielded() const { return ailments[kShielded] != 0; }
    bool crimson() const { return ailments[kCrimson] != 0; }
    // Present and not fainted: able to act and to be chosen as a living target.
    bool standing() const { return present() && !fainted(); }
    int32_t current(int stat) const { return stats[static_cast<size_t>(kCurrentStat + stat)]; }
    int32_t effective(int stat) const { return stats[static_cast<size_t>(kEffectiveStat + stat)]; }
};

// A chosen target: side 1 the party, -1 the enemies, 0 everybody; index -1 a whole side.
struct BattleTarget {
    int side = 0;
    int index = -1;
};
constexpr int kPartySide = 1;
constexpr int kEnemySide = -1;
constexpr int kBothSides = 0;
