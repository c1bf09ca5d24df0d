// Game state: construction, a new game, effective stats, carrying and the fixed texts.
#include "party/game_state.h"

#include "party/game_ids.h"
#include "platform/service.h"
#include "ui/sjis.h"

#include <algorithm>
#include <cstring>

namespace {

struct StartingMember {
    int hp, pp, attack, defence, speed, spirit;
};
// みなみ, しば, みさ, あいね as they begin the adventure.
constexpr StartingMember kStartingMembers[kPositions] = {
    {72, 43, 6, 3, 5, 4},
    {175, 38, 7, 3, 9, 4},
    {315, 52, 19, 3, 9, 4},
    {198, 93, 8, 4, 11, 19},
};
// Position p starts with graphic 34 + p, so the four members take 34 to 37.
constexpr int kFirstGraphic = 34;

// The starting equipment, position by position, after the unique abilities 501..504.
constexpr int kStartPosition0[] = {121, 401, 211};
constexpr int kStartPosition1[] = {161, 285, 441, 505};
constexpr int kStartPosition2[] = {133, 242, 340, 421};
constexpr int kStartPosition3[] = {388, 202, 402, 331, 351};

// Saturates where a plain cast would wrap: 40000 is stored as 32767, not as a negative number.
int16_t clampToI16(int value) {
    return static_cast<int16_t>(std::clamp(value, -32768, 32767));
}

} // namespace

GameState::GameState(EventFlags& flags, RandomSource& random) : flags_(flags), random_(random) {
    materialIcons.fill(-1);
    newGame(false);
    recipes.reset();
}

std::string GameState::characterName(int charId) {
    static constexpr const char* kNames[] = {"みなみ", "しば", "みさ", "あいね"};
    return charId >= 0 && charId < 4 ? toSjis(kNames[charId]) : std::string();
}

std::string GameState::abilityName(int charId) {
    static constexpr const char* kNames[] = {"ブレイク", "ジャンプ", "シールド", "テレパシ"};
    return charId >= 0 && charId < 4 ? toSjis(kNames[charId]) : std::string();
}

std::string GameState::statName(int stat) {
    static constexpr const char* kNames[] = {"こうげき", "ぼうぎょ", "すばやさ", "せいしん"};
    return stat >= 0 && stat < 4 ? toSjis(kNames[stat]) : std::string();
}

std::string GameState::materialName(int material) {
    static constexpr const char* kNames[kMaterialKinds] = {
        "やむのみ",   "るくのみ", "あえのみ",     "えくのみ",   "ういのみ",
        "きえのみ",   "さとのみ", "ゆかのみ",     "まいのみ",   "よしのみ",
        "しいのみ",   "まくのみ", "フェノール",   "アセトン",   "モルホリン",
        "アスピリン", "コカイン", "ダークマター", "クリスタル", "にこちゃん"};
    return material >= 0 && material < kMaterialKinds ? toSjis(kNames[material]) : std::string();
}

// The service is looked up on every call, so a field scene that installs itself later is used from
// then on.
FieldLink& GameState::field() {
    // The battle simulator and the rules tests play without a map: the rules then see a
    // field with no floor damage, standing at 0,0 in a place with no name.
    static FieldLink noField;
    FieldLink* link = Service<FieldLink>::tryGet();
    return link != nullptr ? *link : noField;
}

int GameState::presentCount() const {
    int n = 0;
    for (const PartyMember& m : members) n += m.present() ? 1 : 0;
    return n;
}

// Works in a fixed order: wipe the tables, write the base values, equip the starting items, then
// derive the effective stats. Equipping looks for free slots, so the slots have to be emptied
// first.
void GameState::newGame(bool keepClearCount) {
    flags_.clear(keepClearCount);
    field().resetField();

    // Read before the fill below wipes progress, and written back only when the caller asks to
    // keep it.
    const int32_t clears = progress[kClears];
    members.fill(PartyMember{});
    ailments.fill(AilmentFlags{});
    for (auto& slots : equipment) slots.fill(EquipSlot{});
    bag.fill(BagEntry{0, 0});
    // An empty ESP entry has the count -1. A count of 0 means a card that is known but has no
    // copies left, and sortEsp keeps such an entry.
    espStock.fill(EspEntry{0, -1});
    // Entry m holds material m from here on; addMaterial relies on this and indexes by material
    // number without searching.
    for (int m = 0; m < kMaterialEntries; ++m)
        materials[static_cast<size_t>(m)] = MaterialEntry{static_cast<int16_t>(m), 0};
    stepTimers.fill(0);
    progress.fill(0);
    if (keepClearCount) progress[kClears] = clears;

    // Stops short of kCurrentPlaceJumpPoint, so the entry at that index keeps its contents.
    for (int k = 0; k < kCurrentPlaceJumpPoint; ++k)
        jumpPoints[static_cast<size_t>(k)] = JumpPoint{};
    for (MapMark& mark : mapMarks) {
        mark.key = -1;
        mark.x = -1;
    }

    for (int p = 0; p < kPositions; ++p) {
        PartyMember& m = members[static_cast<size_t>(p)];
        const StartingMember& s = kStartingMembers[p];
        // Only the first member is present at the start. The other three still get their values
        // and equipment below.
        m[kMemberPresent] = p == 0 ? 1 : 0;
        m[kMemberCharId] = p;
        m[kMemberGraphic] = kFirstGraphic + p;
        m[kMemberEspLevel] = 1;
        m[kMemberHp] = m[kMemberMaxHp] = m[kMemberBaseMaxHp] = s.hp;
        m[kMemberPp] = m[kMemberMaxPp] = m[kMemberBaseMaxPp] = s.pp;
        const int base[4] = {s.attack, s.defence, s.speed, s.spirit};
        // Only the base values: effective stats come from recomputeStats, which skips the
        // absent members, so theirs stay 0 (a save holds them as 0).
        for (int k = 0; k < 4; ++k) m[kMemberBaseAttack + k] = base[k];
    }

    progress[kFieldLeaderGraphic] = kFirstGraphic;
    progress[kStateBits] = kStateTeleportForbidden;
    for (int m : {0, 1, 2, 4}) materials[static_cast<size_t>(m)].count = 1;

    // The slots are empty here, so each unique ability lands in slot 0 and the ordinary equipment
    // follows from slot 1.
    for (int p = 0; p < kPositions; ++p) equipIntoFirstFreeSlot(p, item::kFirstAbility + p);
    for (int id : kStartPosition0) equipIntoFirstFreeSlot(0, id);
    for (int id : kStartPosition1) equipIntoFirstFreeSlot(1, id);
    for (int id : kStartPosition2) equipIntoFirstFreeSlot(2, id);
    for (int id : kStartPosition3) equipIntoFirstFreeSlot(3, id);
    // Equipping does not update the stats, so one pass here covers everything. Bonuses raise the
    // maximum HP and PP but not the current ones: the first member still begins with 72 HP when
    // equipment lifts the maximum above that.
    recomputeStats();
}

// Starts again from the base values each time, so repeated calls never add a bonus twice. It has
// to run after any change to a base value or to equipment.
void GameState::recomputeStats() {
    // One flag for the whole party: a single present member wearing either boost item is enough,
    // and the bit is cleared when nobody does.
    bool speedBoost = false;
    for (int p = 0; p < kPositions; ++p) {
        PartyMember& m = members[static_cast<size_t>(p)];
        if (!m.present()) continue;
        m[kMemberMaxHp] = m[kMemberBaseMaxHp];
        m[kMemberMaxPp] = m[kMemberBaseMaxPp];
        for (int k = 0; k < 4; ++k) m[kMemberAttack + k] = m[kMemberBaseAttack + k];
        for (int s = 0; s < kUsedSlots; ++s) {
            const int id = equipment[static_cast<size_t>(p)][static_cast<size_t>(s)].itemId;
            if (id == 0) continue;
            const ItemRecord& item = items.at(id);
            m[kMemberMaxHp] += item.words[kItemMaxHpBonus];
            m[kMemberMaxPp] += item.words[kItemMaxPpBonus];
            for (int k = 0; k < 4; ++k) m[kMemberAttack + k] += item.words[kItemAttackBonus + k];
            if (id == item::kLegsSpeedBoost || id == item::kScanner) speedBoost = true;
        }
        // Done after all bonuses are in, since the maximum is only final then. HP lost here does
        // not come back: with base 100, a +20 item and 115 HP, taking the item off leaves 100, and
        // putting it on again gives 100 of 120.
        m[kMemberHp] = std::min(m[kMemberHp], m[kMemberMaxHp]);
        m[kMemberPp] = std::min(m[kMemberPp], m[kMemberMaxPp]);
    }
    if (speedBoost)
        progress[kStateBits] |= kStateSpeedBoost;
    else
        progress[kStateBits] &= ~kStateSpeedBoost;
}

// Creates the item out of nothing: neither the bag nor the ESP stock is charged. When every used
// slot is taken it does nothing and reports nothing, and the caller must run recomputeStats
// afterwards.
void GameState::equipIntoFirstFreeSlot(int position, int itemId) {
    if (!validPosition(position) || !ItemTable::validId(itemId)) return;
    auto& slots = equipment[static_cast<size_t>(position)];
    for (int s = 0; s < kUsedSlots; ++s) {
        EquipSlot& slot = slots[static_cast<size_t>(s)];
        if (slot.itemId != 0) continue;
        const ItemRecord& item = items.at(itemId);
        slot.itemId = static_cast<int16_t>(itemId);
        slot.value = item.isEsp() ? kValueEspCard : clampToI16(item.maxValue());
        return;
    }
}

int GameState::addItem(int itemId) {
    // Id 0 marks an empty entry and so can't be carried. ESP cards are turned away because they
    // are counted in espStock through addEspCard. The validity test must come before the table
    // lookup.
    if (itemId <= 0 || !ItemTable::validId(itemId) || items.at(itemId).isEsp()) return -1;
    for (int i = 0; i < kBagUsed; ++i) {
        BagEntry& entry = bag[static_cast<size_t>(i)];
        if (entry.itemId != 0) continue;
        entry.itemId = static_cast<int16_t>(itemId);
        entry.value = clampToI16(items.at(itemId).maxValue());
        return i;
    }
    return -1;
}

int GameState::addEspCard(int itemId) {
    if (itemId <= 0 || !ItemTable::validId(itemId)) return -1;
    int index = -1;
    // The first pass looks for the card itself, even with no copies left, and only then does the
    // second take an empty entry. That keeps a card from being listed twice.
    for (int i = 0; i < kEspEntries && index < 0; ++i)
        if (espStock[static_cast<size_t>(i)].itemId == itemId) index = i;
    for (int i = 0; i < kEspEntries && index < 0; ++i) {
        EspEntry& entry = espStock[static_cast<size_t>(i)];
        if (entry.itemId != 0) continue;
        entry.itemId = static_cast<int16_t>(itemId);
        entry.value = 0;
        index = i;
    }
    // With 256 different cards already in stock there is no room: the card is not added.
    if (index < 0) return -1;
    EspEntry& entry = espStock[static_cast<size_t>(index)];
    // A negative count is treated as 0, so -1 and 0 both become 1; 32767 stays where it is.
    entry.value = clampToI16(std::max<int>(entry.value, 0) + 1);
    return index;
}

void GameState::addMaterial(int material, int count) {
    if (material < 0 || material >= kMaterialEntries) return;
    MaterialEntry& entry = materials[static_cast<size_t>(material)];
    // A negative count takes material away and stops at zero: 3 in stock with -5 leaves 0.
    entry.count = static_cast<int16_t>(std::clamp(entry.count + count, 0, 32767));
}

void GameState::giveIdCard(int n) {
    // Cards are bits 0 to 30 of one signed word; the sign bit is left out.
    if (n >= 0 && n < 31) progress[kIdCards] |= int32_t{1} << n;
}

bool GameState::hasIdCard(int n) const {
    return n >= 0 && n < 31 && ((progress[kIdCards] >> n) & 1) != 0;
}

int GameState::usesLeft(int position, int slot, int pp) const {
    if (!validPosition(position) || slot < 0 || slot >= kSlotsPerPosition) return -1;
    const int id = equipment[static_cast<size_t>(position)][static_cast<size_t>(slot)].itemId;
    const ItemRecord& item = items.at(id);
    // -1 stands for no PP cost as well as for a bad slot, while 0 means too few points. With 43 PP
    // and a cost of 5 the answer is 8.
    const int n = item.ppCost() > 0 ? pp / item.ppCost() : -1;
    // These cost the user its life, so one use is the limit however many points remain. Testing n
    // > 0 leaves 0 and -1 as they are.
    if (n > 0 && (item.battleEffect() == 19 || id == 466)) return 1;
    return std::min(n, 99);
}
