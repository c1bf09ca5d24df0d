// Reading one save slot for people: who is in the party, what they carry, where they stand.
#include "tools/nldata/save_report.h"

#include "data/pack_codec.h"
#include "data/slot_icon_pack.h"
#include "party/loaded_state_checks.h"
#include "party/save_files.h"
#include "party/save_payload.h"
#include "party/stored_text.h"
#include "ui/sjis.h"

#include <sstream>

using nlohmann::ordered_json;

namespace {

// 1 MiB, the most that is read for one slot. A longer file does not count as read and ends up as
// the report's "problem", so a wrong file in the slot's place cannot fill the memory.
constexpr size_t kMaxSlotBytes = 1u << 20;

// Ids here come from a save and may lie outside the table, so they are checked before the lookup.
// A bad id gets the name "?", and its number still appears beside it.
std::string itemName(const GameState& s, int id) {
    return ItemTable::validId(id) ? decodeStoredText(s.items.at(id).name) : "?";
}

// A name that fills its field has no terminating zero, so the search for the end stops at n;
// treating the field as a plain C string could run into the bytes behind it.
std::string sjisText(const char* sjis, size_t n) {
    return sjisToUtf8(std::string(sjis, strnlen(sjis, n)));
}

// valueName becomes the key of the number, "value" for equipment and "count" for bag and ESP
// stock. The text output has to ask for the same key. index keeps the original position, since the
// callers leave out empty entries.
ordered_json entry(const GameState& s, int index, int id, int value, const char* valueName) {
    return {{"index", index}, {"id", id}, {"name", itemName(s, id)}, {valueName, value}};
}

// Describes the slot from the header in the slot list, not from the slot's own file, so it may
// differ from the state read later. A leader id of -1 marks an empty slot; 0 to 3 add a "leader"
// name, and for any other id that key is absent.
ordered_json summary(const SaveSlotHeader& h) {
    ordered_json j;
    j["leaderCharId"] = h.leaderCharId;
    j["empty"] = h.leaderCharId == -1;
    if (h.leaderCharId >= 0 && h.leaderCharId < 4)
        j["leader"] = sjisToUtf8(GameState::characterName(h.leaderCharId));
    j["hp"] = h.hp;
    j["maxHp"] = h.maxHp;
    j["pp"] = h.pp;
    j["maxPp"] = h.maxPp;
    j["playTime"] = h.playTime;
    j["place"] = sjisText(h.placeName, sizeof h.placeName);
    // The date is in the stored-text coding while the place name above is Shift-JIS, so they need
    // different decoders. Both are cut at the field size in case no zero ends them.
    j["date"] =
        decodeStoredText(std::string_view(h.dateText, strnlen(h.dateText, sizeof h.dateText)));
    j["graphics"] = h.graphics;
    return j;
}

// Each position is listed, also one where nobody is present, so that leftovers in the member's
// words can be seen; readers have to look at "present".
ordered_json party(const GameState& s) {
    ordered_json out = ordered_json::array();
    for (int p = 0; p < kPositions; ++p) {
        const PartyMember& m = s.members[static_cast<size_t>(p)];
        ordered_json j;
        j["position"] = p;
        j["present"] = m.present();
        j["charId"] = m[kMemberCharId];
        j["name"] = sjisToUtf8(GameState::characterName(m[kMemberCharId]));
        j["hp"] = m[kMemberHp];
        j["maxHp"] = m[kMemberMaxHp];
        j["pp"] = m[kMemberPp];
        j["maxPp"] = m[kMemberMaxPp];
        // The four stats are taken as consecutive words from kMemberAttack, and the base stats
        // likewise from kMemberBaseAttack.
        j["stats"] = {m[kMemberAttack], m[kMemberAttack + 1], m[kMemberAttack + 2],
                      m[kMemberAttack + 3]};
        j["baseStats"] = {m[kMemberBaseAttack], m[kMemberBaseAttack + 1], m[kMemberBaseAttack + 2],
                          m[kMemberBaseAttack + 3]};
        j["espLevel"] = m[kMemberEspLevel];
        j["graphic"] = m[kMemberGraphic];
        j["kills"] = m[kMemberKills];
        // The names stand in the order of the ailment bytes, so the two must be changed together.
        // Any value but zero counts: bytes 0, 0, 0, 1, 0 give just "poisoned".
        static const char* kAilments[] = {"fainted", "sick", "paralysed", "poisoned", "blind"};
        ordered_json ailments = ordered_json::array();
        for (int a = 0; a < 5; ++a)
            if (s.ailments[static_cast<size_t>(p)].bytes[static_cast<size_t>(a)] != 0)
                ailments.push_back(kAilments[a]);
        j["ailments"] = ailments;
        ordered_json equipment = ordered_json::array();
        for (int k = 0; k < kSlotsPerPosition; ++k) {
            const EquipSlot& e = s.equipment[static_cast<size_t>(p)][static_cast<size_t>(k)];
            if (e.itemId != 0) equipment.push_back(entry(s, k, e.itemId, e.value, "value"));
        }
        j["equipment"] = equipment;
        out.push_back(j);
    }
    return out;
}

ordered_json state(const GameState& s, const EventFlags& flags) {
    ordered_json j;
    // The current place is kept as one more entry of the jump points. The list of jump points
    // further down stops before this index, so the place is not shown twice.
    const JumpPoint& here = s.jumpPoints[kCurrentPlaceJumpPoint];
    // The map number comes from the save, so it is checked against the 512 map texts before it is
    // used as an index; outside of them the file is left empty.
    j["place"] = {{"map", here.mapId},
                  {"file", here.mapId >= 0 && here.mapId < 512
                               ? std::string(s.texts[static_cast<size_t>(here.mapId)].data())
                               : std::string()},
                  {"x", here.x},
                  {"y", here.y},
                  {"name", sjisText(here.name, sizeof here.name)}};
    j["money"] = s.progress[kMoney];
    j["party"] = party(s);
    ordered_json bag = ordered_json::array();
    for (int i = 0; i < kBagEntries; ++i) {
        const BagEntry& e = s.bag[static_cast<size_t>(i)];
        if (e.itemId != 0) bag.push_back(entry(s, i, e.itemId, e.value, "count"));
    }
    j["bag"] = bag;
    ordered_json stock = ordered_json::array();
    for (int i = 0; i < kEspEntries; ++i) {
        const EspEntry& e = s.espStock[static_cast<size_t>(i)];
        if (e.itemId != 0) stock.push_back(entry(s, i, e.itemId, e.value, "count"));
    }
    j["espStock"] = stock;
    ordered_json materials = ordered_json::array();
    for (int m = 0; m < kMaterialKinds; ++m) {
        const int n = s.materials[static_cast<size_t>(m)].count;
        if (n != 0)
            materials.push_back(
                {{"id", m}, {"name", sjisToUtf8(GameState::materialName(m))}, {"count", n}});
    }
    j["materials"] = materials;
    ordered_json progress;
    // Names the progress words by position, word 0 first. The loop below runs over exactly these
    // 20, so a new name needs a higher bound as well, and a swapped pair would mislabel two
    // values.
    static const char* kProgress[] = {"money",
                                      "idCards",
                                      "steps",
                                      "stateBits",
                                      "jumpSlotsMax",
                                      "mapId",
                                      "playTime",
                                      "saveCount",
                                      "fieldLeader",
                                      "fieldLeaderGraphic",
                                      "stepsToEncounter",
                                      "encounterBase",
                                      "encounterRange",
                                      "stepClock",
                                      "encounterStepCost",
                                      "battles",
                                      "escapes",
                                      "wipeOuts",
                                      "clears",
                                      "maxMoney"};
    for (int w = 0; w < 20; ++w) progress[kProgress[w]] = s.progress[static_cast<size_t>(w)];
    j["progress"] = progress;
    // Made an object explicitly, so that a save without running timers gives {} and not null. The
    // keys are the timer numbers written as text.
    ordered_json timers = ordered_json::object();
    for (int i = 0; i < kStepTimerCount; ++i)
        if (s.stepTimers[static_cast<size_t>(i)] != 0)
            timers[std::to_string(i)] = s.stepTimers[static_cast<size_t>(i)];
    j["stepTimers"] = timers;
    ordered_json jumps = ordered_json::array();
    for (int k = 0; k < kCurrentPlaceJumpPoint; ++k) {
        const JumpPoint& p = s.jumpPoints[static_cast<size_t>(k)];
        // Only -1 marks an unused entry; map 0 is a real map number and is listed.
        if (p.mapId != -1)
            jumps.push_back({{"index", k},
                             {"map", p.mapId},
                             {"x", p.x},
                             {"y", p.y},
                             {"name", sjisText(p.name, sizeof p.name)}});
    }
    j["jumpPoints"] = jumps;
    int marks = 0;
    // Each comparison counts as 1 or 0, so this adds up the marks whose key is not -1.
    for (const MapMark& m : s.mapMarks) marks += m.key != -1;
    j["radarMarks"] = marks;
    ordered_json set = ordered_json::array();
    for (int n = 0; n < EventFlags::kFlagCount; ++n)
        if (flags.test(n)) set.push_back(n);
    j["flagsSet"] = set;
    return j;
}

// "5, 6000-6003, 32767"
std::string flagRuns(const ordered_json& flags) {
    // Joins neighbouring numbers into runs and needs them in ascending order, as state() collects
    // them. For 5, 6000, 6001, 6002, 6003 the first run ends at once, as 6000 is not 6, and gives
    // "5"; the second starts at i = 1, moves k to 4 and gives "6000-6003". Even a pair is written
    // as a run, "8-9".
    std::string out;
    for (size_t i = 0; i < flags.size();) {
        size_t k = i;
        while (k + 1 < flags.size() && flags[k + 1].get<int>() == flags[k].get<int>() + 1) ++k;
        if (!out.empty()) out += ", ";
        out += std::to_string(flags[i].get<int>());
        if (k > i) out += "-" + std::to_string(flags[k].get<int>());
        i = k + 1;
    }
    return out.empty() ? "none" : out;
}

// valueName must be the key that entry() was given for this list: the elements are const, and
// looking up an absent key in a const JSON object is undefined.
std::string items(const ordered_json& list, const char* valueName) {
    std::ostringstream out;
    for (const auto& e : list)
        out << "    " << e["index"].get<int>() << ": " << e["id"].get<int>() << " "
            << e["name"].get<std::string>() << " (" << valueName << " " << e[valueName].get<int>()
            << ")\n";
    return list.empty() ? "    none\n" : out.str();
}

} // namespace

SaveReport reportSave(const GameFolder& folder, GameState& s, EventFlags& flags, int slot) {
    SaveReport report;
    const std::string path = SaveFiles::slotPath(slot);
    ordered_json& j = report.json;
    j["slot"] = slot;
    j["file"] = folder.nativePath(path);
    // Filled in before the file is touched, so a slot that cannot be read still has its file name
    // and summary in the report. The slot number indexes the summaries directly and must have been
    // checked by the caller.
    j["summary"] = summary(s.slotSummaries[static_cast<size_t>(slot)]);
    std::vector<uint8_t> bytes;
    std::string reason;
    if (folder.readWhole(path, kMaxSlotBytes, bytes, reason) != WholeFileRead::Ok) {
        // Leaves without a "state" key, and saveReportText recognises an unreadable slot by just
        // that.
        j["problem"] = reason;
        return report;
    }
    // Means only that the file could be read; whether its contents unpacked properly is told by
    // "damaged".
    report.found = true;
    // The packed data starts behind the icon head. The smaller size is taken because subspan must
    // not start beyond the end: a file shorter than the head gives an empty span, not an invalid
    // one.
    const size_t head = std::min(bytes.size(), SlotIconPack::kIconHeadSize);
    PackCodec codec;
    std::vector<uint8_t> payload;
    // A failed unpacking does not stop the report. Whatever reached payload is still read, so that
    // a damaged save shows as much as can be had.
    const PackStatus status = codec.expand(std::span<const uint8_t>(bytes).subspan(head), payload);
    j["damaged"] = status != kPackOk;
    // Must come before the payload is read: it puts new-game values into the state, and those
    // remain wherever a short payload does not reach.
    s.newGame(false);
    const PayloadReading reading = readSavePayload(payload, s, flags);
    j["layout"] = reading.currentLayout ? "current" : "older";
    ordered_json faults = ordered_json::array();
    if (!reading.complete) faults.push_back("the save ends early; the rest is new");
    // Runs after reading and before state(), so the report shows the mended values, and the
    // messages are what tells that the save itself held something else.
    for (const std::string& f : mendLoadedState(s)) faults.push_back(f);
    j["faults"] = faults;
    j["state"] = state(s, flags);
    return report;
}

// Works from the JSON alone, so text and JSON cannot disagree about a save; a value to be shown
// here has to be put into the report first.
std::string saveReportText(const ordered_json& r) {
    std::ostringstream out;
    out << "slot " << r["slot"].get<int>() << ": " << r["file"].get<std::string>() << "\n";
    const ordered_json& h = r["summary"];
    if (h["empty"].get<bool>()) {
        out << "summary: EMPTY\n";
    } else {
        // The play time is in seconds and is shown as hours and two-digit minutes, the rest
        // dropped. For 3725, t / 3600 is 1 and t / 60 is 62; 62 % 60 / 10 gives 0 and 62 % 10
        // gives 2, so "1:02" is printed.
        const int t = h["playTime"].get<int>();
        out << "summary: " << h.value("leader", std::string("?")) << " HP " << h["hp"] << "/"
            << h["maxHp"] << " PP " << h["pp"] << "/" << h["maxPp"] << ", play time " << t / 3600
            << ":" << (t / 60) % 60 / 10 << (t / 60) % 10 << ", " << h["place"].get<std::string>()
            << ", " << h["date"].get<std::string>() << "\n";
    }
    if (!r.contains("state")) {
        out << "no save: " << r.value("problem", std::string()) << "\n";
        return out.str();
    }
    const ordered_json& s = r["state"];
    out << "layout: " << r["layout"].get<std::string>()
        << (r["damaged"].get<bool>() ? ", damaged (read as far as it goes)" : "") << "\n";
    for (const auto& f : r["faults"]) out << "mended: " << f.get<std::string>() << "\n";
    const ordered_json& p = s["place"];
    // Numbers can be streamed as JSON values, but a JSON string would come out with quotes and
    // escapes, hence the get<std::string>() for texts.
    out << "place: map " << p["map"] << " (" << p["file"].get<std::string>() << ") at " << p["x"]
        << "," << p["y"] << " " << p["name"].get<std::string>() << "\n";
    out << "money: " << s["money"] << " R\n";
    out << "party:\n";
    for (const auto& m : s["party"]) {
        out << "  position " << m["position"] << ": " << m["name"].get<std::string>()
            << (m["present"].get<bool>() ? "" : " (not present)") << ", HP " << m["hp"] << "/"
            << m["maxHp"] << " PP " << m["pp"] << "/" << m["maxPp"] << ", ESP level "
            << m["espLevel"] << ", kills " << m["kills"];
        if (!m["ailments"].empty()) out << ", " << m["ailments"].dump();
        out << "\n" << items(m["equipment"], "value");
    }
    out << "bag:\n" << items(s["bag"], "count");
    out << "ESP stock:\n" << items(s["espStock"], "count");
    out << "materials:";
    for (const auto& m : s["materials"])
        out << " " << m["name"].get<std::string>() << " " << m["count"];
    out << (s["materials"].empty() ? " none\n" : "\n");
    out << "progress:";
    // This items() is the JSON library's walk over keys and values, not the function above.
    // ordered_json keeps the order of insertion, so the words appear in the order of kProgress.
    for (const auto& [name, value] : s["progress"].items()) out << " " << name << " " << value;
    out << "\nstep timers: " << (s["stepTimers"].empty() ? "none" : s["stepTimers"].dump()) << "\n";
    out << "jump points:";
    for (const auto& jp : s["jumpPoints"])
        out << " " << jp["index"] << ": map " << jp["map"] << " (" << jp["x"] << "," << jp["y"]
            << ") " << jp["name"].get<std::string>() << ";";
    out << (s["jumpPoints"].empty() ? " none\n" : "\n");
    out << "radar marks: " << s["radarMarks"] << "\n";
    out << "flags set: " << flagRuns(s["flagsSet"]) << "\n";
    return out.str();
}
