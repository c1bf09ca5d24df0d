// Mending a loaded state: every rule keeps the game playable and changes no sound value.
#include "party/loaded_state_checks.h"

#include "party/game_state.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace {

constexpr int kGraphicCount = 64;      // graphics on the character sheet
// Added to a character id 0..3 this gives graphics 34..37, which lie inside kGraphicCount.
constexpr int kFirstPartyGraphic = 34; // the four characters' own graphics follow in order
constexpr int kMaxStat = 999999;       // far beyond any growth; keeps sums from overflowing
constexpr int kMapSide = 256;          // tiles
constexpr int kFieldLeaders = 4;

// Counts the faults of each kind, so a badly damaged block gives one line, not thousands.
class Faults {
public:
    // A text met for the first time starts at 0 in the map and becomes 1 here. The whole text is
    // the key, so the same fault at two positions gives two lines.
    void note(const std::string& what) { ++counts_[what]; }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        // The map is sorted, so lines come out in the order of their texts, not in the order the
        // faults were found.
        for (const auto& [what, n] : counts_)
            out.push_back(n == 1 ? what : what + " (" + std::to_string(n) + " times)");
        return out;
    }

private:
    std::map<std::string, int> counts_;
};

// Moves v to the nearer limit and notes the fault; a value inside low..high is left alone without
// a note. The note names the limits but not the bad value, so different bad values of one field
// are counted together. Both limits must fit in Int, because the result is cast back to it.
template <class Int>
void clampField(Int& v, int low, int high, const std::string& what, Faults& faults) {
    if (v >= low && v <= high) return;
    faults.note(what + " outside " + std::to_string(low) + ".." + std::to_string(high));
    v = static_cast<Int>(std::clamp<int>(v, low, high));
}

// Id 0, the empty slot, is not valid here, so callers test for 0 first.
bool validItem(int id) {
    return id >= 1 && id < ItemTable::kCount;
}

// Mends the positions whether or not they hold a member. The order matters: the character id is
// mended before the graphic derived from it, and the maxima before the HP and PP they limit.
void mendMembers(GameState& s, Faults& faults) {
    for (size_t p = 0; p < s.members.size(); ++p) {
        PartyMember& m = s.members[p];
        const std::string at = "position " + std::to_string(p) + ": ";
        if (m[kMemberPresent] != 0 && m[kMemberPresent] != 1) {
            faults.note(at + "presence is neither 0 nor 1");
            m[kMemberPresent] = 1;
        }
        clampField(m[kMemberCharId], 0, kPositions - 1, at + "character", faults);
        if (m[kMemberGraphic] < 0 || m[kMemberGraphic] >= kGraphicCount) {
            faults.note(at + "graphic outside 0.." + std::to_string(kGraphicCount - 1));
            // The character id is already within 0..3 here. A stored id of 7 has become 3, so a
            // bad graphic turns into 37.
            m[kMemberGraphic] = kFirstPartyGraphic + m[kMemberCharId];
        }
        clampField(m[kMemberEspLevel], 1, 99, at + "ESP level", faults);
        clampField(m[kMemberBaseMaxHp], 1, kMaxStat, at + "base max HP", faults);
        clampField(m[kMemberBaseMaxPp], 0, kMaxStat, at + "base max PP", faults);
        clampField(m[kMemberMaxHp], 1, kMaxStat, at + "max HP", faults);
        clampField(m[kMemberMaxPp], 0, kMaxStat, at + "max PP", faults);
        // With max HP 50 a stored HP of 80 becomes 50. Had the maximum been mended afterwards, HP
        // could end up above it.
        clampField(m[kMemberHp], 0, m[kMemberMaxHp], at + "HP", faults);
        clampField(m[kMemberPp], 0, m[kMemberMaxPp], at + "PP", faults);
        for (int k = 0; k < 4; ++k) {
            clampField(m[kMemberBaseAttack + k], 0, kMaxStat, at + "base stat", faults);
            clampField(m[kMemberAttack + k], 0, kMaxStat, at + "stat", faults);
        }
        clampField(m[kMemberKills], 0, kMaxStat, at + "kills", faults);
        for (int a = kAilmentFainted; a <= kAilmentBlind; ++a) {
            uint8_t& b = s.ailments[p].bytes[static_cast<size_t>(a)];
            if (b > 1) {
                faults.note(at + "ailment neither 0 nor 1");
                b = 1;
            }
        }
    }
    // Checked after the loop, since a damaged presence word has by then been turned into 1 and
    // counts as a member.
    if (s.presentCount() == 0) {
        faults.note("no position holds a member; position 0 is taken as present");
        s.members[0][kMemberPresent] = 1;
    }
}

void mendCarried(GameState& s, Faults& faults) {
    for (auto& slots : s.equipment) {
        for (EquipSlot& e : slots) {
            if (e.itemId != 0 && !validItem(e.itemId)) {
                faults.note("equipment: item id outside 1..779 removed");
                e = {};
            }
        }
    }
    for (BagEntry& e : s.bag) {
        if (e.itemId != 0 && !validItem(e.itemId)) {
            faults.note("bag: item id outside 1..779 removed");
            e = {};
        }
    }
    for (size_t i = 0; i < s.espStock.size(); ++i) {
        EspEntry& e = s.espStock[i];
        if (e.itemId != 0 && !validItem(e.itemId)) {
            faults.note("ESP stock: item id outside 1..779 removed");
            // An empty ESP entry carries -1, so the plain {} used for equipment and bag, which
            // gives 0, would not do here.
            e = {0, -1};
        }
        // An empty entry with another count is set right without a note. Leaving here also keeps
        // empty entries out of the search for duplicates.
        if (e.itemId == 0) {
            e.value = -1;
            continue;
        }
        // A held id may carry -1 as well; only lower counts are mended.
        if (e.value < -1) {
            faults.note("ESP stock: count below 0");
            e.value = 0;
        }
        // Every id has one entry: a second one joins the first.
        for (size_t j = 0; j < i; ++j) {
            EspEntry& first = s.espStock[j];
            if (first.itemId != e.itemId) continue;
            faults.note("ESP stock: one id in two entries; joined");
            // A count of -1 adds nothing, so 3 and -1 give 3. The sum is formed as int and then
            // capped: 20000 and 20000 give 40000, stored as 32767.
            const int sum = std::max<int>(first.value, 0) + std::max<int>(e.value, 0);
            first.value = static_cast<int16_t>(std::min(sum, 32767));
            e = {0, -1};
            // Earlier entries have already been joined among themselves, so there can be no second
            // match.
            break;
        }
    }
    for (size_t m = 0; m < s.materials.size(); ++m) {
        MaterialEntry& e = s.materials[m];
        // A material's id equals its index in the array. A wrong id is rewritten to the index and
        // the count stays with the place.
        if (e.materialId != static_cast<int>(m)) {
            faults.note("materials: entry of another material");
            e.materialId = static_cast<int16_t>(m);
        }
        clampField(e.count, 0, 32767, "materials: count", faults);
    }
}

// Progress words not named here keep their loaded values.
void mendProgress(GameState& s, Faults& faults) {
    auto& w = s.progress;
    clampField(w[kMoney], 0, kMaxStat * 1000, "money", faults);
    clampField(w[kIdCards], 0, 127, "ID cards", faults);
    // With INT32_MAX as the upper limit only a negative number can be out of range.
    clampField(w[kSteps], 0, INT32_MAX, "steps", faults);
    clampField(w[kJumpSlotsMax], 0, kCurrentPlaceJumpPoint - 1, "jump slots", faults);
    clampField(w[kPlayTime], 0, kMaxSavedPlaySeconds, "play time", faults);
    clampField(w[kSaveCount], 0, INT32_MAX, "save count", faults);
    clampField(w[kFieldLeader], 0, kFieldLeaders - 1, "field leader", faults);
    clampField(w[kFieldLeaderGraphic], 0, kGraphicCount - 1, "field leader graphic", faults);
    clampField(w[kEncounterStepCost], 0, 5, "encounter step cost", faults);
    // The current map number is set again when the saved place is entered.
}

void mendPlaces(GameState& s, Faults& faults) {
    for (MapMark& m : s.mapMarks) {
        if (m.key != -1 && (m.key < 0 || m.key >= static_cast<int>(s.texts.size()))) {
            faults.note("radar marks: map number outside 0..511 freed");
            // The default mark has key -1, which frees the entry.
            m = {};
        }
    }
    for (size_t k = 0; k < s.jumpPoints.size(); ++k) {
        JumpPoint& j = s.jumpPoints[k];
        if (j.mapId == -1) continue; // not registered (the load tells of a save without a place)
        const bool inside = j.x >= 0 && j.x < kMapSide && j.y >= 0 && j.y < kMapSide;
        if (canEnterMap(s, j.mapId) && inside) continue;
        if (k == kCurrentPlaceJumpPoint) {
            faults.note("the saved place cannot be entered");
            // Only the map number is cleared; SaveFiles::load later reads this -1 as a place that
            // cannot be used.
            j.mapId = -1;
        } else {
            faults.note("jump points: a destination that cannot be entered removed");
            j = JumpPoint{};
        }
    }
}

} // namespace

// The range is tested first, so the text list is never indexed with a bad number. A number whose
// text is empty has no map to enter.
bool canEnterMap(const GameState& state, int mapId) {
    return mapId >= 0 && mapId < static_cast<int>(state.texts.size()) &&
           state.texts[static_cast<size_t>(mapId)][0] != 0;
}

// Runs the four groups of rules over one shared fault list. Each group changes blocks of its own,
// and the map test reads only the texts, which none of them changes. The state must be completely
// read before this is called, because several rules compare one field with another.
std::vector<std::string> mendLoadedState(GameState& state) {
    Faults faults;
    mendMembers(state, faults);
    mendCarried(state, faults);
    mendPlaces(state, faults);
    mendProgress(state, faults);
    return faults.lines();
}
