// The commands of the event scripts: flags, gifts, fruit trees, map changes, party changes,
// screens of other scenes and the scripted battle.
#include "field/event_script.h"
#include "party/event_flags.h"
#include "party/game_ids.h"
#include "party/game_state.h"
#include "party/scene_links.h"
#include "party/script_command.h"
#include "platform/service.h"
#include "ui/message_system.h"
#include "ui/sjis.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// ID cards by number.
const char* const kCardNames[] = {"グリーンIDカード", "レッドIDカード",   "イエローIDカード",
                                  "ブルーIDカード",   "シルバーIDカード", "ゴールドIDカード",
                                  "マスターIDカード"};
// Must match the number of entries in kCardNames, since cardName checks its index against this.
constexpr int kCardCount = 7;

// A number outside 0..6 gives an empty name, which showBuiltMessage leaves out, so the message
// then holds just the text after it.
std::string cardName(int card) {
    return card >= 0 && card < kCardCount ? toSjis(kCardNames[card]) : std::string();
}

} // namespace

// The returned Outcome steers the loop in frame(): `next` runs the following line in the same
// frame, `ends` closes the section, and a plain {} leaves the loop so that the following line
// waits for the next frame. Values the script line left out arrive here as 0.
EventScript::Outcome EventScript::runCommand(int code, const Values& p) {
    switch (static_cast<ScriptCommand>(code)) {
    case ScriptCommand::Undefined:
        host_.printLog("UNDEFINED CODE. ");
        return {};
    case ScriptCommand::End:
        return {false, true};
    case ScriptCommand::Repeat: // the last text again
        return showTextLine();
    case ScriptCommand::Warp:
        changeMap(p);
        return {false, true};
    case ScriptCommand::Flag:
        flags_.set(p[0], p[1] != 0 ? 1 : 0);
        // The pages are refreshed once, when frame() leaves its loop, so a run of flag lines costs
        // a single refresh.
        pagesChanged_ = true;
        return {true, false};
    case ScriptCommand::Step:
        // A first value of -1 stands for the label this section was started with.
        host_.scriptStep(p[0] == -1 ? label_ : p[0], p[1], p[2]);
        return {};
    case ScriptCommand::Tint:
        host_.setTint(p[0], p[1], p[2], p[3]);
        host_.redrawField();
        return {true, false};
    case ScriptCommand::Sound:
        host_.playSound(p[0]);
        return {};
    case ScriptCommand::Wait:
        // frame() uses up one count per call before it runs lines again: with 3, the next three
        // frames just count down and the following line runs in the fourth. Frames spent in
        // another scene don't count. With 0, the line runs in the next frame.
        waitFrames_ = p[0];
        return {};
    case ScriptCommand::Portrait:
        host_.showPortrait(p[0], p[1]);
        return {true, false};
    case ScriptCommand::HidePortrait:
        host_.removePortrait(p[0]);
        return {true, false};
    case ScriptCommand::Music:
        host_.playFieldSong(p[0], p[1] != 0);
        return {};
    case ScriptCommand::CameraFree:
        host_.holdCamera(false);
        return {};
    case ScriptCommand::CameraHold:
        host_.holdCamera(true);
        return {};
    case ScriptCommand::Shop: {
        std::array<int32_t, 8> items{};
        std::copy(p.begin(), p.begin() + 8, items.begin());
        Service<SceneLinks>::get().openShop(items);
        // frame() acts on this once no other scene is running, and before it looks at running_, so
        // the refresh happens even if the section has ended by then.
        refreshWhenBack_ = true;
        return {};
    }
    case ScriptCommand::Crafting:
        Service<SceneLinks>::get().openCrafting();
        refreshWhenBack_ = true;
        return {};
    case ScriptCommand::Repair:
        Service<SceneLinks>::get().openRepair();
        return {};
    case ScriptCommand::Records:
        Service<SceneLinks>::get().openRecords();
        return {};
    case ScriptCommand::Heal:
        heal(p[0], p[1] != 0);
        return {};
    case ScriptCommand::Give:
        return give(p);
    case ScriptCommand::Harvest:
        return harvest(p);
    case ScriptCommand::Card: {
        state_.giveIdCard(p[0]);
        host_.playSound(sound::kItemGet);
        const Outcome shown = showBuiltMessage(cardName(p[0]), {}, toSjis("＿を＿てにいれた!"));
        return {false, shown.ends};
    }
    case ScriptCommand::Member: {
        // Worked out in the same pass as the change: each member is updated before being looked
        // at, so the teleport bit follows the new party. The bit is cleared while character 1 is
        // present and set otherwise.
        bool shibaPresent = false;
        for (PartyMember& m : state_.members) {
            if (m[kMemberCharId] == p[0]) m[kMemberPresent] = p[1] != 0 ? 1 : 0;
            if (m.present() && m[kMemberCharId] == 1) shibaPresent = true;
        }
        int32_t& bits = state_.progress[kStateBits];
        bits = shibaPresent ? (bits & ~kStateTeleportForbidden) : (bits | kStateTeleportForbidden);
        state_.recomputeStats();
        pagesChanged_ = true;
        return {true, false};
    }
    case ScriptCommand::StopIfFlag:
        // The second value is the flag state that stops the section: 40,1 stops when flag 40 is
        // set, 40,0 stops when it is clear.
        if ((flags_.test(p[0]) != 0) == (p[1] != 0)) return {true, true};
        return {true, false};
    case ScriptCommand::StopIfCard: {
        // The second value works as for StopIfFlag: nonzero stops silently when the card is owned,
        // 0 stops when it is lacking and tells the player which card is needed.
        const bool has = p[1] != 0;
        if (state_.hasIdCard(p[0]) != has) return {true, false};
        if (!has) {
            const Outcome shown =
                showBuiltMessage(cardName(p[0]), {}, toSjis("＿が＿ひつようだ…。"));
            (void)shown;
        }
        return {true, true};
    }
    case ScriptCommand::NeedEsp: {
        const PartyMember* last = nullptr;
        for (const PartyMember& m : state_.members)
            if (m[kMemberCharId] == p[0]) last = &m;
        // The level asked for is itself enough: with 3 asked, level 3 goes on and level 2 is
        // refused. If no member has this character id, the section goes on too.
        if (last == nullptr || (*last)[kMemberEspLevel] >= p[1]) return {true, false};
        showBuiltMessage(toSjis("ESPレベルが＿たりません。"), {}, {});
        // Keeps endSection from playing the rock-break sound and effect when a break sub-section
        // was refused.
        abilityRefused_ = true;
        return {true, true};
    }
    case ScriptCommand::Encounters:
        state_.progress[kEncounterBase] = p[0];
        state_.progress[kEncounterRange] = p[1];
        state_.rollStepsToEncounter();
        return {};
    case ScriptCommand::BattleSong:
        host_.setBattleSong(p[0]);
        return {};
    case ScriptCommand::Battle: {
        // The battle's words 0..13 are p2..p15.
        const BattleParams params = BattleParams::fromScriptWords(&p[1]);
        // The enemies come from an earlier Enemies line of the same section, because start()
        // zeroes battleBlock_. A first value of 0 is passed on as 1.
        Service<SceneLinks>::get().startBattle(battleBlock_, p[0] == 0 ? 1 : p[0], params);
        return {};
    }
    case ScriptCommand::Enemies:
        std::copy(p.begin(), p.begin() + 8, battleBlock_.begin());
        return {true, false};
    case ScriptCommand::Ending:
        state_.progress[kClears] += 1;
        Service<SceneLinks>::get().runEnding(p[0]);
        return {};
    default: // 120, 121 and codes the game does not know: no effect
        return {};
    }
}

// Builds one message in messages_ from up to three parts and shows it. The outer parts go in as
// text and must already be Shift-JIS; the middle one goes in as message codes, as item names do.
// The result ends the section when the host's showMessage returns false.
EventScript::Outcome EventScript::showBuiltMessage(const std::string& sjisBefore,
                                                   const std::string& codes,
                                                   const std::string& sjisAfter) {
    messages_.clearMessage();
    if (!sjisBefore.empty()) messages_.appendText(sjisBefore.c_str());
    if (!codes.empty()) messages_.appendCodes(codes.c_str());
    if (!sjisAfter.empty()) messages_.appendText(sjisAfter.c_str());
    std::string built(MessageSystem::kMessageCapacity, '\0');
    // The count from takeMessage is one more than the length kept, so the string is cut to the
    // message without its end.
    built.resize(static_cast<size_t>(messages_.takeMessage(built.data(), built.size()) - 1));
    host_.redrawField();
    return {false, !showMessage(built)};
}

// A value of -1 keeps the current map or the player's facing. Marks are made just when the map
// really changes and the fifth value is 0.
void EventScript::changeMap(const Values& p) {
    const int current = state_.progress[kMapId];
    const int map = p[0] == -1 ? current : p[0];
    const int facing = p[3] == -1 ? host_.playerFacing() : p[3];
    const bool marks = map != current && p[4] == 0;
    host_.redrawField();
    host_.wipe();
    // The departure mark has to come before enterMap, while the host still reports the old map and
    // the player's place on it. The same question after enterMap concerns the new map.
    if (marks && host_.onWorldMap()) {
        const ScriptActor player = host_.actor(0);
        state_.markMap(player.x, player.y, current, 0);
    }
    host_.enterMap(map, p[1], p[2], facing);
    if (marks && host_.onWorldMap()) state_.markMap(p[1], p[2], map, 0);
    state_.rollStepsToEncounter();
}

// Mode 0 restores HP and PP for every member, fainted ones included, and clears the ailments from
// fainted to blind. Modes 1 (HP) and 2 (HP and PP) pass over fainted members and leave ailments
// alone. Members and ailments are paired by index.
void EventScript::heal(int mode, bool silent) {
    for (size_t i = 0; i < state_.members.size(); ++i) {
        PartyMember& m = state_.members[i];
        AilmentFlags& ailments = state_.ailments[i];
        const bool fainted = ailments.bytes[kAilmentFainted] != 0;
        if (mode == 0) {
            m[kMemberHp] = m[kMemberMaxHp];
            m[kMemberPp] = m[kMemberMaxPp];
            for (int a = kAilmentFainted; a <= kAilmentBlind; ++a)
                ailments.bytes[static_cast<size_t>(a)] = 0;
        } else if ((mode == 1 || mode == 2) && !fainted) {
            m[kMemberHp] = m[kMemberMaxHp];
            if (mode == 2) m[kMemberPp] = m[kMemberMaxPp];
        }
    }
    if (!silent) host_.playSound(sound::kRest);
}

// The third value selects the gift: 0 an item or ESP card, 1 money, 2 material. The second is then
// the item's id, the sum or the material's id. The event's flag is set after the gift has been
// added, so a full inventory or an unknown kind leaves it as it was.
EventScript::Outcome EventScript::give(const Values& p) {
    const int flag = p[0];
    const int id = p[1];
    const int kind = p[2];
    std::string before;
    std::string name;
    std::string after;
    if (kind == 0) {
        const ItemRecord& item = state_.itemAt(id);
        const bool esp = item.inEspKindRange();
        if ((esp ? state_.addEspCard(id) : state_.addItem(id)) < 0) {
            // No room: the flag stays clear so the event can be tried again.
            showBuiltMessage(toSjis("アイテムが＿いっぱいだょ!"), {}, {});
            state_.refreshOnMenuExit();
            pagesChanged_ = true;
            return {false, true};
        }
        if (esp) before = toSjis("ESP:");
        // The name may fill its whole field without a closing zero, so the length is bounded by
        // the field size.
        name.assign(item.name, strnlen(item.name, sizeof item.name));
        after = toSjis("を＿てにいれた!");
    } else if (kind == 1) {
        state_.progress[kMoney] += id;
        before = std::to_string(id);
        after = toSjis("R＿てにいれた!");
    } else if (kind == 2) {
        const int count = p[3] == 0 ? 1 : p[3];
        state_.addMaterial(id, count);
        before = toSjis("ざいりょう:") + GameState::materialName(id) + toSjis("を＿") +
                 std::to_string(count);
        after = toSjis("こ＿てにいれた!");
    } else {
        return {};
    }
    flags_.set(flag, 1);
    host_.refreshPages(); // at once, so the event shows its next page behind the message
    host_.playSound(sound::kItemGet);
    const Outcome shown = showBuiltMessage(before, name, after);
    state_.refreshOnMenuExit();
    pagesChanged_ = true;
    return {false, shown.ends};
}

// stepTimers holds the step clock value that a tree must pass before it bears again. Picked at
// clock 5000 with a fourth value of 2000, it is set to 7000; at 7000 the tree still refuses, at
// 7001 it gives.
EventScript::Outcome EventScript::harvest(const Values& p) {
    const int timer = p[0];
    const int material = p[1];
    const int amount = p[2];
    if (timer < 0 || timer >= kStepTimerCount) {
        std::fprintf(stderr, "nightlark: a fruit tree uses step timer %d, outside 0..%d\n", timer,
                     kStepTimerCount - 1);
        return {};
    }
    int32_t& ripe = state_.stepTimers[static_cast<size_t>(timer)];
    const int32_t clock = state_.progress[kStepClock];
    if (ripe < clock) {
        state_.addMaterial(material, amount);
        ripe = clock + p[3];
        host_.playSound(sound::kItemGet);
        showBuiltMessage(toSjis("ざいりょう:") + GameState::materialName(material) + toSjis("を_") +
                             std::to_string(amount),
                         {}, toSjis("こ_てにいれた!"));
    } else {
        // Can be 0, when the clock has just reached the timer; that falls under the first answer.
        // In general 999 steps left gives the first answer, 1000 the second and 15000 the third.
        const int32_t left = ripe - clock;
        const char* answer = left < 1000 ? "あと＿すこしで＿しゅうかく＿できそうだ。"
                             : left < 15000 ? "かじつは＿まだ＿じゅくしていない…。"
                                            : "かじつは＿まだまだ＿なりそうにない…。";
        showBuiltMessage(toSjis(answer), {}, {});
    }
    // The tree is marked at the player's tile whether or not it was ripe, and the marks are
    // rebuilt afterwards so that they include it.
    const ScriptActor player = host_.actor(0);
    state_.markMap(player.x, player.y, state_.progress[kMapId], 1);
    host_.rebuildMarks();
    return {};
}
