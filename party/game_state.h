// Everything a save keeps (party, equipment, bag, ESP cards, materials, money, counters, jump
// points, radar marks), the tables loaded at start-up, and every rule that changes them.
#pragma once

#include "party/battle_tables.h"
#include "party/event_flags.h"
#include "party/field_use.h"
#include "party/game_links.h"
#include "party/gauss.h"
#include "party/item_table.h"
#include "party/kana_compare.h"
#include "party/party_blocks.h"
#include "party/random_source.h"
#include "party/save_slot_header.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What a rule of the game answers: done, or refused with the reason (UTF-8 words for the
// player, or nullptr when the refusal needs none). The rules never show anything; the scene
// that asked plays the refusal sound and shows the words.
struct RuleOutcome {
    bool refused = false;
    const char* reason = nullptr;

    static RuleOutcome done() { return {}; }
    static RuleOutcome refusal(const char* utf8Reason = nullptr) { return {true, utf8Reason}; }
};

class GameState {
public:
    // The state uses the game's event flags and chance numbers; both outlive it.
    GameState(EventFlags& flags, RandomSource& random);
    virtual ~GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    Gauss& gauss() { return gauss_; }

    // ---- The persistent part, in save order -------------------------------------------------
    std::array<PartyMember, kPositions> members{};
    std::array<AilmentFlags, kPositions> ailments{};
    std::array<std::array<EquipSlot, kSlotsPerPosition>, kPositions> equipment{};
    std::array<BagEntry, kBagEntries> bag{};
    std::array<EspEntry, kEspEntries> espStock{};
    std::array<MaterialEntry, kMaterialEntries> materials{};
    std::array<int32_t, kStepTimerCount> stepTimers{};
    std::array<int32_t, kProgressWords> progress{};
    std::array<MapMark, kMapMarkCount> mapMarks{};
    std::array<JumpPoint, kJumpPointCount> jumpPoints{};

    // ---- Fixed data ---------------------------------------------------------------------------
    std::array<int32_t, 8> encounterGroup{}; // enemy ids of the next battle, 0 = none
    ItemTable items;
    std::array<std::array<char, 48>, 512> texts{}; // map names, by map number
    EnemyTable enemies;
    EncounterTable encounters;
    RecipeTable recipes;
    std::array<int, kMaterialKinds> materialIcons{}; // kit image handles, -1 when not loaded
    std::array<SaveSlotHeader, SaveSlotHeader::kSlots> slotSummaries{};
    std::vector<int16_t> catalogue; // catalogued item ids in name order
    int catalogueSeen = 0;

    // Fixed texts (Shift-JIS) by character and material.
    static std::string characterName(int charId);
    static std::string abilityName(int charId);
    static std::string statName(int stat);
    static std::string materialName(int material);

    // ---- Rules --------------------------------------------------------------------------------
    void newGame(bool keepClearCount);
    void recomputeStats();

    // Equipment. A refusal changes nothing and carries the words the calling scene shows with
    // the refusal sound (some refusals go without words).
    RuleOutcome equipFromBag(int position, int slot, int bagIndex);
    RuleOutcome equipFromEsp(int position, int slot, int stockIndex);
    RuleOutcome unequip(int position, int slot);
    void equipIntoFirstFreeSlot(int position, int itemId);

    // Plain exchanges of two entries (indices outside the tables are ignored).
    void swapBagEntries(int a, int b);
    void swapEspEntries(int a, int b);
    void swapSlots(int position, int a, int b);
    void swapPositions(int a, int b);
    void swapJumpPoints(int a, int b);

    // The "せいとん" order of the bag: no gaps, by kind then id.
    void sortBag();
    // Throws a bag entry away (the menu asks no question).
    void discardBagEntry(int index);
    // Spent consumables (kinds below 50, and firearms out of ammunition) leave the bag and the
    // equipment slots.
    void removeUsedUp();
    // ESP stock orders: 1 PP cost, 2 kind, 3 attack AP, 4 range, 5 name, 6 count.
    void sortEsp(int order);
    // The menu's "おまかせ": name, then AP, then kind.
    void sortEspAuto();
    // Opens an empty entry at `index` of the ESP stock, moving the entries from there one on;
    // only when the last entry is empty (false otherwise, and nothing moves).
    bool insertEspGap(int index);

    // Carrying. add*: the entry index used, or -1 when there is no room (or the id is invalid).
    int addItem(int itemId);
    int addEspCard(int itemId);
    void addMaterial(int material, int count);
    void giveIdCard(int n);
    bool hasIdCard(int n) const;
    // How often the ESP in a slot can be used with `pp` points.
    int usesLeft(int position, int slot, int pp) const;

    // Field.
    void rollStepsToEncounter();
    void rollEncounterGroup();
    bool floorDamage(bool apply);
    void cycleFieldLeader();
    void markMap(int x, int y, int key, int key2);
    void refreshOnMenuExit();
    void setCurrentPlace(int jumpPoint);

    // Use outside battle (the camp menu). The start says where choosing the item leads; the
    // first target is the whole party for the ranges that act on everyone, else the previous
    // single target moved on to a present member; the amount is that of one target with the
    // chance number r (0..32768); a use applies the item's field effect to its target (a
    // position or kWholeParty) and spends what it costs when anything changed.
    FieldUseStart startFieldUse(const ItemInUse& use) const;
    int firstFieldTarget(int itemId, int previousTarget) const;
    int fieldUseAmount(const ItemInUse& use, int target, int r) const;
    FieldUseResult useOutsideBattle(const ItemInUse& use, int target);

    // Catalogue.
    void buildCatalogue();
    void updateCatalogue();
    // Whether the party has ever held the item (its catalogue flag).
    bool seenInCatalogue(int id) const;

    int presentCount() const;
    const ItemRecord& itemAt(int id) const { return items.at(id); }

private:
    bool validPosition(int p) const { return p >= 0 && p < kPositions; }
    static bool validSlot(int s) { return s >= 0 && s < kUsedSlots; }
    RuleOutcome unequipInto(int position, int slot);
    // The installed field, or the empty field of the defaults while there is none.
    static FieldLink& field();

    EventFlags& flags_;
    RandomSource& random_;
    Gauss gauss_;
};
