// Game state: what the field asks of it (encounters, floor damage, the walking leader, radar
// marks, places) and the item catalogue.
#include "party/game_ids.h"
#include "party/game_state.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

namespace {

// Runs play between battles on GameState's own arrays, chiefly progress, members and the flags. An
// encounter takes two separate rolls: rollStepsToEncounter sets the countdown and
// rollEncounterGroup fills encounterGroup from the map's list. Floor damage and leader changes are
// passed on to field(), which also supplies the party's position and place name. Held items feed
// two sets of flags: refreshOnMenuExit marks possessions, while updateCatalogue marks one flag per
// item id, read back by seenInCatalogue. This code only sets those flags, so an item once owned
// stays known after it is gone.
constexpr int kShieldCharId = 2;
constexpr int kCatalogueFlagBase = 28800;

// Largest floor damage みさ's shield holds at each ESP level.
int shieldThreshold(int espLevel) {
    static constexpr int kThresholds[] = {0, 75, 125, 250, 500};
    if (espLevel <= 0) return 0;
    return espLevel < 5 ? kThresholds[espLevel] : 999;
}

} // namespace

void GameState::rollStepsToEncounter() {
    const double g = gauss_.next();
    // Base is the mean and range the spread: base 20, range 5 and g = -1.2 make 14, doubled to 28.
    // A g of -3 makes 5, doubled to 10 and raised to 12.
    double x = g * progress[kEncounterRange] + progress[kEncounterBase];
    x = 2 * x;
    if (x < 12) x = 12;
    // Scripts may set absurd ranges; keep the countdown a valid 32-bit count.
    x = std::min(x, 2147483647.0);
    progress[kStepsToEncounter] = static_cast<int32_t>(x);
}

void GameState::rollEncounterGroup() {
    encounterGroup.fill(0);
    const int n = presentCount();
    int size = random_.random(n) + 1;
    if (random_.random(100) < 35) size = n;
    const int32_t money = progress[kMoney];
    if (money < 300 && n < 2 && size > 2) size = 1;
    if (money < 110 && n < 2 && size > 1) size = 1;
    if (n == 4 && random_.random(100) < 20) size = 3;
    const int mapId = progress[kMapId];
    // Comes after the money and party-size rules, so at the ruins a size of 1 to 3 becomes 5
    // whatever they chose.
    if (mapId == map_id::kRuins && size < 4) size = 5;
    // How mixed the group is: 0 repeats one pick, size - 1 gives every slot its own pick.
    const int variety = random_.random(size - 1);

    const int e = encounters.listLength(mapId);
    // The group is already zeroed, so a map without a list gets an empty one, and the rare enemy
    // below is skipped too.
    if (e == 0) return;
    int32_t pick[5];
    // Five independent draws whatever the size, so P and Q can turn out to be the same enemy.
    for (int32_t& c : pick) c = encounters.entry(mapId, random_.random(e - 1));
    const int32_t P = pick[0], Q = pick[1], R = pick[2], S = pick[3], T = pick[4];

    std::vector<int32_t> group;
    switch (size) {
    case 2:
        group = variety == 1 ? std::vector{P, Q} : std::vector{P, P};
        break;
    case 3:
        group = variety == 2   ? std::vector{P, Q, R}
                : variety == 1 ? std::vector{P, Q, Q}
                               : std::vector{P, P, P};
        break;
    case 4:
        group = variety == 3   ? std::vector{P, Q, R, S}
                : variety == 2 ? std::vector{P, Q, Q, R}
                : variety == 1 ? std::vector{P, P, Q, Q}
                               : std::vector{P, P, P, P};
        break;
    case 5:
        group = variety == 4   ? std::vector{P, Q, R, S, T}
                : variety == 3 ? std::vector{P, Q, Q, Q, Q}
                : variety == 2 ? std::vector{P, P, Q, R, R}
                : variety == 1 ? std::vector{P, Q, S, Q, R}
                               : std::vector{P, P, P, P, P};
        break;
    default:
        group = {P};
        break;
    }
    for (size_t i = 0; i < group.size(); ++i) encounterGroup[i] = group[i];

    if (mapId == map_id::kRuins && random_.random(13) < 1) {
        encounterGroup.fill(0);
        encounterGroup[0] = enemy::kRareScarab;
    }
}

bool GameState::floorDamage(bool apply) {
    const int d = field().floorDamage();
    int shieldLevel = 0;
    for (const PartyMember& m : members)
        if (m[kMemberCharId] == kShieldCharId) shieldLevel = m[kMemberEspLevel];
    // The shield works only while its owner leads: at ESP level 2 a damage of 125 is held, and 126
    // hits each standing member in full.
    const bool exposed =
        !(progress[kFieldLeader] == kShieldCharId && d <= shieldThreshold(shieldLevel));
    if (!apply || !exposed) return exposed;

    bool allNearlyDown = true; // every member hit so far had at most 1 HP before the step
    // Going from the last position to the first makes the frontmost standing member the one who is
    // spared.
    for (int p = kPositions - 1; p >= 0; --p) {
        PartyMember& m = members[static_cast<size_t>(p)];
        uint8_t& fainted = ailments[static_cast<size_t>(p)].bytes[kAilmentFainted];
        if (!m.present() || fainted != 0) continue;
        if (m[kMemberHp] > 1) allNearlyDown = false;
        // Subtracted in 64 bits, so an extreme damage value cannot overflow before the checks
        // below.
        const int64_t hp = static_cast<int64_t>(m[kMemberHp]) - d;
        if (hp < 0) {
            m[kMemberHp] = 0;
            fainted = 1;
        } else {
            m[kMemberHp] = static_cast<int32_t>(std::min<int64_t>(hp, INT32_MAX));
        }
        // Checked after each hit, so the member to spare is recognised the moment nobody is left
        // standing.
        bool everyoneDown = true;
        for (int q = 0; q < kPositions; ++q)
            if (members[static_cast<size_t>(q)].present() &&
                ailments[static_cast<size_t>(q)].bytes[kAilmentFainted] == 0)
                everyoneDown = false;
        if (everyoneDown) {
            // The floor never finishes the party off: the last one standing keeps 1 HP.
            m[kMemberHp] = 1;
            fainted = 0;
            // A lone member with 20 HP on a floor of 30 is left at 1 and reports 0; the next such
            // step starts from 1 HP and reports 1.
            field().setFloorWipeOut(allNearlyDown ? 1 : 0);
        }
    }
    recomputeStats();
    return exposed;
}

void GameState::cycleFieldLeader() {
    int leader = ((progress[kFieldLeader] % 4) + 4) % 4;
    for (int tries = 0; tries < 4; ++tries) {
        // The leader is a character id, not a position. The fourth try is the starting id again,
        // so a lone member keeps the lead.
        leader = (leader + 1) % 4;
        for (const PartyMember& m : members) {
            if (!m.present() || m[kMemberCharId] != leader) continue;
            progress[kFieldLeader] = leader;
            progress[kFieldLeaderGraphic] = m[kMemberGraphic];
            field().setWalkingSprite(m[kMemberGraphic]);
            return;
        }
    }
    progress[kFieldLeader] = leader;
}

void GameState::markMap(int x, int y, int key, int key2) {
    // Marks are kept in cells of 4 units, and the same keys in the same or a neighbouring cell
    // need no second mark. On one row, x = 20 and 27 give cells 5 and 6, so the second is dropped;
    // x = 28 gives 7 and is marked.
    const int mx = x >> 2;
    const int my = y >> 2;
    for (const MapMark& mark : mapMarks) {
        if (mark.key != key || mark.key2 != key2) continue;
        if (std::abs(mark.x - mx) < 2 && std::abs(mark.y - my) < 2) return;
    }
    int free = -1;
    for (int i = 0; i < kMapMarkCount && free < 0; ++i)
        if (mapMarks[static_cast<size_t>(i)].key == -1) free = i;
    // The ring always keeps the entry after the newest mark free, dropping the oldest.
    mapMarks[static_cast<size_t>((free + 1) % kMapMarkCount)].key = -1;
    // When every entry was taken, the line above has just freed entry 0; nothing is recorded now,
    // and the next new mark goes there.
    if (free < 0) return;
    MapMark& mark = mapMarks[static_cast<size_t>(free)];
    mark.key = static_cast<int16_t>(key);
    mark.x = static_cast<int16_t>(mx);
    mark.y = static_cast<int16_t>(my);
    mark.key2 = static_cast<int16_t>(key2);
}

void GameState::refreshOnMenuExit() {
    std::set<int> held;
    for (const auto& slots : equipment)
        for (int s = 0; s < kUsedSlots; ++s) held.insert(slots[static_cast<size_t>(s)].itemId);
    // Read before the bag and ESP stock join the set, because these two items count only while
    // equipped.
    const bool walker = held.count(item::kFewerEncounters) != 0;
    const bool heavy = held.count(item::kMoreEncounters) != 0;
    // Both items together give the usual 2; alone they give 5 and 1.
    progress[kEncounterStepCost] = heavy ? (walker ? 2 : 5) : walker ? 1 : 2;

    for (int i = 0; i < kBagUsed; ++i) held.insert(bag[static_cast<size_t>(i)].itemId);
    for (const EspEntry& e : espStock) held.insert(e.itemId);
    const std::pair<int, int> possessionFlags[] = {
        {item::kAreaMap, 10}, {item::kSeaBell, 11}, {item::kCatalogue, 12}, {item::kStarShard, 13}};
    for (auto [id, flag] : possessionFlags)
        if (held.count(id) != 0) flags_.set(flag, 1);
    if (progress[kClears] > 0) flags_.set(14, 1);
}

void GameState::setCurrentPlace(int jumpPoint) {
    if (jumpPoint < 0 || jumpPoint >= kJumpPointCount) return;
    JumpPoint& point = jumpPoints[static_cast<size_t>(jumpPoint)];
    point.mapId = progress[kMapId];
    point.x = static_cast<int16_t>(field().partyX());
    point.y = static_cast<int16_t>(field().partyY());
    std::memset(point.name, 0, sizeof point.name);
    const std::string name = field().placeName();
    // Cut at a character boundary so a double-byte character is never split.
    size_t length = 0;
    while (length < name.size() && name[length] != 0) {
        const unsigned char c = static_cast<unsigned char>(name[length]);
        const size_t width = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
        if (length + width > sizeof point.name - 1) break;
        length += width;
    }
    // A lead byte at the very end of the name counts as 2 and pushes length past it, so the copy
    // is limited to the real size.
    std::memcpy(point.name, name.data(), std::min(length, name.size()));
}

void GameState::buildCatalogue() {
    catalogue.clear();
    for (int id = 1; id < ItemTable::kCount; ++id) {
        const int kind = items.at(id).kind();
        if (kind > 0 && kind != kKindAbilityA && kind != kKindAbilityB)
            catalogue.push_back(static_cast<int16_t>(id));
    }
    std::vector<KanaKey> keys;
    keys.reserve(catalogue.size());
    for (int16_t id : catalogue) keys.push_back(kanaKey(items.at(id).name));
    // Selection sort. Keys are swapped along with their ids, so keys[k] stays the key of
    // catalogue[k] and is built only once.
    for (size_t j = 0; j < catalogue.size(); ++j) {
        size_t best = j;
        for (size_t k = j + 1; k < catalogue.size(); ++k)
            if (compareKanaKeys(keys[k], keys[best]) < 0) best = k;
        if (best != j) {
            std::swap(catalogue[j], catalogue[best]);
            std::swap(keys[j], keys[best]);
        }
    }
}

void GameState::updateCatalogue() {
    auto mark = [this](int id) {
        if (id >= 1 && id < ItemTable::kCount) flags_.set(kCatalogueFlagBase + id, 1);
    };
    for (int p = 0; p < kPositions; ++p) {
        if (!members[static_cast<size_t>(p)].present()) continue;
        for (int s = 0; s < kUsedSlots; ++s)
            mark(equipment[static_cast<size_t>(p)][static_cast<size_t>(s)].itemId);
    }
    for (int i = 0; i < kBagUsed; ++i) mark(bag[static_cast<size_t>(i)].itemId);
    for (const EspEntry& e : espStock) mark(e.itemId);
    int seen = 0;
    for (int id = 1; id < ItemTable::kCount; ++id) seen += flags_.test(kCatalogueFlagBase + id);
    catalogueSeen = seen;
    // Comes after the count, so a flag first set here enters catalogueSeen only with the next
    // update.
    flags_.set(kCatalogueFlagBase + item::kWaitCommand, 1);
    progress[kMaxMoney] = std::max(progress[kMaxMoney], progress[kMoney]);
}

bool GameState::seenInCatalogue(int id) const {
    return id >= 1 && id < ItemTable::kCount && flags_.test(kCatalogueFlagBase + id) != 0;
}
