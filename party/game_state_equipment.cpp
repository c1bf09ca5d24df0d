// Game state: equipping and unequipping with their refusals, exchanges and the sort orders.
#include "party/game_state.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kOtherPieceFirst = "べつの＿アイテムを＿はずさないと＿そうびできません。";
constexpr const char* kWholeBodyFirst =
    "ぜんしんぼうぐなので＿ほかの＿ぼうぐを＿はずしてください。";
constexpr const char* kUniqueAbility = "だいじな＿のうりょくなので＿はずすことは＿できません!";
constexpr const char* kBagFull = "アイテムが＿いっぱいで＿はずせません。";

bool isArmourKind(int kind) {
    return kind >= kKindHead && kind <= kKindAccessory;
}
bool isBodyPieceKind(int kind) {
    return kind >= kKindHead && kind <= kKindLegs;
}

// Place of a range code in the ESP list: single enemies first, then the user, all enemies,
// one ally, all allies.
int rangeRank(int range) {
    // Codes 0 and 4 share rank 0, code 10 follows with 1, then 2 and 6 with 2, 1 and 5 with 3, 3
    // and 7 with 4. Codes outside the table rank 99 and sort last.
    static constexpr int kRanks[] = {0, 3, 2, 4, 0, 3, 2, 4, 8, 9, 1, 11};
    return range >= 0 && range < 12 ? kRanks[range] : 99;
}

} // namespace

// Every refusal comes before the first change, so a refused call leaves bag, stock and slots as
// they were. On success the slot and the bag entry trade contents, which also means that the old
// item needs no free bag entry.
RuleOutcome GameState::equipFromBag(int position, int slot, int bagIndex) {
    if (!validPosition(position) || !validSlot(slot) || bagIndex < 0 || bagIndex >= kBagUsed)
        return RuleOutcome::refusal();
    auto& slots = equipment[static_cast<size_t>(position)];
    BagEntry& entry = bag[static_cast<size_t>(bagIndex)];
    const int kind = entry.itemId != 0 ? items.at(entry.itemId).kind() : 0;

    // Armour already worn in the other slots; a whole-body piece covers all four body parts.
    int perKind[kKindAccessory + 1] = {};
    int bodyPieces = 0;
    for (int s = 0; s < kUsedSlots; ++s) {
        // The slot being filled doesn't count, because its piece is about to leave; one head piece
        // can thus replace another directly.
        if (s == slot || slots[static_cast<size_t>(s)].itemId == 0) continue;
        const int worn = items.at(slots[static_cast<size_t>(s)].itemId).kind();
        if (!isArmourKind(worn)) continue;
        ++perKind[worn];
        // With a whole-body piece worn, each body part counts as taken, so a head piece is refused
        // by the first test below. The opposite case, a whole-body piece over single parts, needs
        // bodyPieces, since those parts don't raise the whole-body count.
        if (worn == kKindWholeBody)
            for (int k = kKindHead; k <= kKindLegs; ++k) ++perKind[k];
        if (isBodyPieceKind(worn)) ++bodyPieces;
    }
    if (isArmourKind(kind) && perKind[kind] != 0) return RuleOutcome::refusal(kOtherPieceFirst);
    if (kind == kKindWholeBody && bodyPieces > 0) return RuleOutcome::refusal(kWholeBodyFirst);

    EquipSlot& target = slots[static_cast<size_t>(slot)];
    // An ESP card must go back to the stock, not into the bag as the swap would send it. After
    // unequip the slot is empty, so the swap then leaves an empty bag entry. A unique ability
    // refuses here and stops the exchange.
    if (target.itemId != 0 && items.at(target.itemId).isEsp()) {
        const RuleOutcome cardBack = unequip(position, slot);
        if (cardBack.refused) return cardBack;
    }
    // The remaining value, such as ammunition, travels with the item in both directions.
    std::swap(target, entry);
    recomputeStats();
    return RuleOutcome::done();
}

RuleOutcome GameState::equipFromEsp(int position, int slot, int stockIndex) {
    if (!validPosition(position) || !validSlot(slot) || stockIndex < 0 || stockIndex >= kEspEntries)
        return RuleOutcome::refusal();
    // A card with no copies left stays listed but cannot be taken; nothing else changes.
    if (espStock[static_cast<size_t>(stockIndex)].value <= 0) return RuleOutcome::refusal();
    EquipSlot& target = equipment[static_cast<size_t>(position)][static_cast<size_t>(slot)];
    // The old content goes first, and if it can't (full bag, unique ability) no card has been
    // taken yet. When the slot already holds the same card, its count goes from 2 to 3 here and
    // back to 2 below.
    if (target.itemId != 0) {
        const RuleOutcome cardBack = unequip(position, slot);
        if (cardBack.refused) return cardBack;
    }
    EspEntry& entry = espStock[static_cast<size_t>(stockIndex)];
    if (entry.value <= 0) return RuleOutcome::refusal();
    target.itemId = entry.itemId;
    target.value = kValueEspCard;
    // The id stays in the entry even at 0 copies, so unequipInto finds the same entry again when
    // the card comes back.
    entry.value = static_cast<int16_t>(std::max(entry.value - 1, 0));
    recomputeStats();
    return RuleOutcome::done();
}

RuleOutcome GameState::unequip(int position, int slot) {
    if (!validPosition(position) || slot < 0 || slot >= kSlotsPerPosition)
        return RuleOutcome::refusal();
    return unequipInto(position, slot);
}

// Sends the slot's content where its type belongs: cards are counted back into the ESP stock,
// anything else takes the first free bag entry with its value. An empty slot counts as done. The
// destination is found before anything is written, so a refusal changes nothing.
RuleOutcome GameState::unequipInto(int position, int slot) {
    EquipSlot& target = equipment[static_cast<size_t>(position)][static_cast<size_t>(slot)];
    if (target.itemId == 0) return RuleOutcome::done();
    const ItemRecord& item = items.at(target.itemId);
    if (item.isEsp()) {
        if (item.kind() == kKindUniqueAbility) return RuleOutcome::refusal(kUniqueAbility);
        int index = -1;
        // An entry that already lists this card is preferred over an empty one, as in addEspCard,
        // to keep one entry per card.
        for (int i = 0; i < kEspEntries && index < 0; ++i)
            if (espStock[static_cast<size_t>(i)].itemId == target.itemId) index = i;
        for (int i = 0; i < kEspEntries && index < 0; ++i)
            if (espStock[static_cast<size_t>(i)].itemId == 0) index = i;
        if (index < 0) return RuleOutcome::refusal();
        EspEntry& entry = espStock[static_cast<size_t>(index)];
        entry.itemId = target.itemId;
        // An empty entry holds -1, so adding one would give 0 copies; it is set to 1 instead.
        // Otherwise 0 becomes 1 and 3 becomes 4, up to 32767.
        entry.value = static_cast<int16_t>(entry.value < 0 ? 1 : std::min(entry.value + 1, 32767));
        target = EquipSlot{};
    } else {
        int index = -1;
        for (int i = 0; i < kBagUsed && index < 0; ++i)
            if (bag[static_cast<size_t>(i)].itemId == 0) index = i;
        if (index < 0) return RuleOutcome::refusal(kBagFull);
        bag[static_cast<size_t>(index)] = target;
        target = EquipSlot{};
    }
    recomputeStats();
    return RuleOutcome::done();
}

void GameState::swapBagEntries(int a, int b) {
    if (a < 0 || b < 0 || a >= kBagEntries || b >= kBagEntries) return;
    std::swap(bag[static_cast<size_t>(a)], bag[static_cast<size_t>(b)]);
}

void GameState::swapEspEntries(int a, int b) {
    if (a < 0 || b < 0 || a >= kEspEntries || b >= kEspEntries) return;
    std::swap(espStock[static_cast<size_t>(a)], espStock[static_cast<size_t>(b)]);
}

void GameState::swapSlots(int position, int a, int b) {
    if (!validPosition(position) || a < 0 || b < 0 || a >= kSlotsPerPosition ||
        b >= kSlotsPerPosition)
        return;
    auto& slots = equipment[static_cast<size_t>(position)];
    std::swap(slots[static_cast<size_t>(a)], slots[static_cast<size_t>(b)]);
}

// The three tables are parallel, indexed by position, and must move together. Effective stats are
// part of the member record and move with it, so nothing is recomputed.
void GameState::swapPositions(int a, int b) {
    if (!validPosition(a) || !validPosition(b) || a == b) return;
    std::swap(members[static_cast<size_t>(a)], members[static_cast<size_t>(b)]);
    std::swap(ailments[static_cast<size_t>(a)], ailments[static_cast<size_t>(b)]);
    std::swap(equipment[static_cast<size_t>(a)], equipment[static_cast<size_t>(b)]);
}

void GameState::swapJumpPoints(int a, int b) {
    if (a < 0 || b < 0 || a >= kJumpPointCount || b >= kJumpPointCount) return;
    std::swap(jumpPoints[static_cast<size_t>(a)], jumpPoints[static_cast<size_t>(b)]);
}

void GameState::sortBag() {
    auto empty = [this](int i) { return bag[static_cast<size_t>(i)].itemId == 0; };
    // Close the gaps first.
    for (int i = 0; i < kBagUsed - 1; ++i) {
        if (!empty(i)) continue;
        for (int k = i + 1; k < kBagUsed; ++k) {
            if (empty(k)) continue;
            std::swap(bag[static_cast<size_t>(i)], bag[static_cast<size_t>(k)]);
            break;
        }
    }
    // Then by kind, then id; the first one found wins a tie.
    auto key = [this](int i) {
        const int id = bag[static_cast<size_t>(i)].itemId;
        // The factor keeps kind above id: kind 12 with id 39 gives 1200039, which stays below any
        // key of kind 13. This holds because ids are 16-bit and never reach 100000.
        return static_cast<int64_t>(items.at(id).kind()) * 100000 + id;
    };
    for (int j = 0; j < kBagUsed - 1; ++j) {
        // Stays -1 once j reaches the empty tail, and then nothing is swapped.
        int best = -1;
        for (int k = j; k < kBagUsed && !empty(k); ++k)
            if (best < 0 || key(k) < key(best)) best = k;
        if (best > j) std::swap(bag[static_cast<size_t>(j)], bag[static_cast<size_t>(best)]);
    }
}

// Packs the stock, then runs a selection sort over it. Emptiness is judged by the count alone, so
// cards with 0 copies are kept and sorted among the others.
void GameState::sortEsp(int order) {
    // Close the gaps: entries with a negative count are empty and go to the end.
    std::array<EspEntry, kEspEntries> packed;
    packed.fill(EspEntry{0, -1});
    size_t used = 0;
    for (const EspEntry& e : espStock)
        if (e.value >= 0) packed[used++] = e;
    espStock = packed;

    auto better = [&](const EspEntry& candidate, const EspEntry& best) {
        const ItemRecord& c = items.at(candidate.itemId);
        const ItemRecord& b = items.at(best.itemId);
        // PP cost, AP and count put the highest first; kind, range and name the lowest. An unknown
        // order never finds anything better, so the list is only packed.
        switch (order) {
        case 1:
            return c.ppCost() > b.ppCost();
        case 2:
            return c.kind() < b.kind();
        case 3:
            return c.ap() > b.ap();
        case 4:
            return rangeRank(c.range()) < rangeRank(b.range());
        case 5:
            return kanaCompare(c.name, b.name) < 0;
        case 6:
            return candidate.value > best.value;
        default:
            return false;
        }
    };
    for (int i = 0; i < kEspEntries - 1; ++i) {
        int best = i;
        for (int j = i + 1; j < kEspEntries; ++j) {
            const EspEntry& candidate = espStock[static_cast<size_t>(j)];
            // Empty entries are never candidates. Packing has put them all at the end, so they
            // stay there. Only a strictly better entry replaces the best, so among equals the
            // first one found is chosen.
            if (candidate.value >= 0 && better(candidate, espStock[static_cast<size_t>(best)]))
                best = j;
        }
        if (best != i)
            std::swap(espStock[static_cast<size_t>(i)], espStock[static_cast<size_t>(best)]);
    }
}

// Three complete sorts in a row, of which the last rules: the finished list is in ascending order
// of kind.
void GameState::sortEspAuto() {
    sortEsp(5);
    sortEsp(3);
    sortEsp(2);
}

bool GameState::insertEspGap(int index) {
    if (index < 0 || index >= kEspEntries) return false;
    const EspEntry& last = espStock[kEspEntries - 1];
    // The shift overwrites the last entry, so it must be truly empty. A card with 0 copies still
    // has its id and blocks the move.
    if (last.itemId != 0 || last.value >= 0) return false;
    // Runs from the end downwards so that each entry is copied before it is overwritten. For index
    // 3 the last copy puts the old entry 3 into entry 4, and entry 3 is then cleared.
    for (int i = kEspEntries - 1; i > index; --i)
        espStock[static_cast<size_t>(i)] = espStock[static_cast<size_t>(i - 1)];
    espStock[static_cast<size_t>(index)] = EspEntry{0, -1};
    return true;
}

void GameState::discardBagEntry(int index) {
    if (index < 0 || index >= kBagUsed) return;
    // Clears id and value together and leaves a gap, which addItem fills first if no earlier entry
    // is free.
    bag[static_cast<size_t>(index)] = BagEntry{};
}

void GameState::removeUsedUp() {
    // Only a value of exactly 0 counts as spent. Items of other kinds stay even at 0.
    auto spent = [this](const EquipSlot& e) {
        if (e.itemId == 0 || e.value != 0) return false;
        const int kind = items.at(e.itemId).kind();
        return kind < kConsumableKindEnd || kind == kKindFirearm;
    };
    for (int i = 0; i < kBagUsed; ++i)
        if (spent(bag[static_cast<size_t>(i)])) bag[static_cast<size_t>(i)] = BagEntry{};
    // Goes through all positions, including those whose member is absent.
    for (auto& slots : equipment)
        for (int s = 0; s < kUsedSlots; ++s)
            if (spent(slots[static_cast<size_t>(s)])) slots[static_cast<size_t>(s)] = EquipSlot{};
}
