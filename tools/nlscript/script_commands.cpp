// The command table of the script language. Names read as what the command does in the game;
// every value keeps its place (p1 ... p15) so any command line can be written back exactly.
#include "tools/nlscript/script_commands.h"

#include "tools/common/nearest_name.h"

#include <algorithm>

namespace script {

namespace {

using V = ValueSpec;

constexpr int code(ScriptCommand command) {
    return static_cast<int>(command);
}

// One word for one number within one kind. Lookups have to compare the kind as well, because 0 is
// "down" as a facing, "off" as a switch and "green" as a card. A number may have several words, as
// member 0 has "minami" and "みなみ".
struct WordEntry {
    Words words;
    const char* word;
    int value;
};

// The first word listed for a value is the one the decompiler writes.
const WordEntry kWords[] = {
    {Words::Facing, "down", 0}, {Words::Facing, "up", 1},     {Words::Facing, "right", 2},
    {Words::Facing, "left", 3}, {Words::Facing, "keep", -1},  {Words::Switch, "on", 1},
    {Words::Switch, "off", 0},  {Words::Has, "has", 1},       {Words::Has, "missing", 0},
    {Words::Card, "green", 0},  {Words::Card, "red", 1},      {Words::Card, "yellow", 2},
    {Words::Card, "blue", 3},   {Words::Card, "silver", 4},   {Words::Card, "gold", 5},
    {Words::Card, "master", 6}, {Words::Member, "minami", 0}, {Words::Member, "shiba", 1},
    {Words::Member, "misa", 2}, {Words::Member, "aine", 3},   {Words::Member, "みなみ", 0},
    {Words::Member, "しば", 1}, {Words::Member, "みさ", 2},   {Words::Member, "あいね", 3},
    {Words::Heal, "full", 0},   {Words::Heal, "hp", 1},       {Words::Heal, "hp-pp", 2},
    {Words::Self, "self", -1},  {Words::Presence, "join", 1}, {Words::Presence, "leave", 0},
};

// Fills the places from p1 on and leaves the rest without key or words. The list must not hold
// more than kCommandValues entries, because std::copy does not check the room.
std::array<ValueSpec, kCommandValues> values(std::initializer_list<ValueSpec> list) {
    std::array<ValueSpec, kCommandValues> out{};
    std::copy(list.begin(), list.end(), out.begin());
    return out;
}

// Gives the first count places the same key: listOf("item", 8) names p1 to p8 and leaves p9 to p15
// unnamed. A shared key cannot tell which place is meant, so the compiler does not accept it in a
// line and uses it for messages.
std::array<ValueSpec, kCommandValues> listOf(const char* key, int count) {
    std::array<ValueSpec, kCommandValues> out{};
    for (int i = 0; i < count; ++i) out[i] = V{key};
    return out;
}

// The order of the values in a row is their order in the game's line, so a value put in between
// moves the later ones to other places. A bare V{} holds such a place: in "battle" p4 and p7 have
// no name and are written as "p4 N" when not 0. "step" has no positional values but requires two,
// so it is written as "@step actor self facing down speed 0", and a line without actor or facing
// gets a warning.
const std::vector<CommandSpec> kCommands = {
    {code(ScriptCommand::Undefined), "undefined", 0, {}},
    {code(ScriptCommand::End), "end", 0, {}},
    {code(ScriptCommand::Repeat), "repeat", 0, {}},
    {code(ScriptCommand::Warp), "warp", 3,
     values({V{"map", Words::None, true}, V{"x", Words::None, true}, V{"y", Words::None, true},
             V{"facing", Words::Facing, true}, V{"nomark"}})},
    {code(ScriptCommand::Flag), "flag", 2,
     values({V{"flag", Words::None, true}, V{"value", Words::Switch, true}})},
    {code(ScriptCommand::Step), "step", 0,
     values({V{"actor", Words::Self, true}, V{"facing", Words::Facing, true},
             V{"speed", Words::None, true}}),
     false, 2},
    {code(ScriptCommand::Tint), "tint", 4,
     values({V{"red", Words::None, true}, V{"green", Words::None, true},
             V{"blue", Words::None, true}, V{"alpha", Words::None, true}})},
    {code(ScriptCommand::Sound), "sound", 1, values({V{"sound", Words::None, true}})},
    {code(ScriptCommand::Wait), "wait", 1, values({V{"frames", Words::None, true}})},
    {code(ScriptCommand::Portrait), "portrait", 1,
     values({V{"portrait", Words::None, true}, V{"slot", Words::None, true}})},
    {code(ScriptCommand::HidePortrait), "hide-portrait", 1,
     values({V{"portrait", Words::None, true}})},
    {code(ScriptCommand::Music), "music", 1, values({V{"song", Words::None, true}, V{"fade"}})},
    {code(ScriptCommand::CameraFree), "camera-free", 0, {}},
    {code(ScriptCommand::CameraHold), "camera-hold", 0, {}},
    {code(ScriptCommand::Shop), "shop", 8, listOf("item", 8), true},
    {code(ScriptCommand::Crafting), "crafting", 0, {}},
    {code(ScriptCommand::Repair), "repair", 0, {}},
    {code(ScriptCommand::Records), "records", 0, {}},
    {code(ScriptCommand::Heal), "heal", 1, values({V{"mode", Words::Heal, true}, V{"silent"}})},
    // Give: written as "item N", "money N" or "material N count C" (see the language).
    {code(ScriptCommand::Give), "give", 0, values({V{"flag"}, V{"id"}, V{"kind"}, V{"count"}})},
    {code(ScriptCommand::Harvest), "harvest", 0,
     values({V{"timer", Words::None, true}, V{"material", Words::None, true},
             V{"amount", Words::None, true}, V{"regrow", Words::None, true}}),
     false, 4},
    {code(ScriptCommand::Card), "card", 1, values({V{"card", Words::Card, true}})},
    {code(ScriptCommand::Member), "member", 2,
     values({V{"member", Words::Member, true}, V{"present", Words::Presence, true}})},
    {code(ScriptCommand::StopIfFlag), "stop-if-flag", 2,
     values({V{"flag", Words::None, true}, V{"value", Words::Switch, true}})},
    {code(ScriptCommand::StopIfCard), "stop-if-card", 2,
     values({V{"card", Words::Card, true}, V{"owned", Words::Has, true}})},
    {code(ScriptCommand::NeedEsp), "need-esp", 2,
     values({V{"member", Words::Member, true}, V{"level", Words::None, true}})},
    {code(ScriptCommand::Encounters), "encounters", 0,
     values({V{"base", Words::None, true}, V{"range", Words::None, true}}), false, 2},
    {code(ScriptCommand::BattleSong), "battle-song", 1, values({V{"song", Words::None, true}})},
    // The scripted battle: p2 ... p15 become the battle's words 0 ... 13.
    {code(ScriptCommand::Battle), "battle", 0,
     values({V{"kind", Words::None, true}, V{"song"}, V{"after"}, V{}, V{"style"}, V{"sound"}, V{},
             V{"final"}}),
     false, 1},
    {code(ScriptCommand::Enemies), "enemies", 8, listOf("enemy", 8), true},
    {code(ScriptCommand::Ending), "ending", 1, values({V{"value", Words::None, true}})},
};

} // namespace

const std::vector<CommandSpec>& commandTable() {
    return kCommands;
}

const CommandSpec* commandByCode(int code) {
    for (const auto& c : kCommands)
        if (c.code == code) return &c;
    return nullptr;
}

// Upper and lower case differ, so "Warp" is not found. "code" has no row of its own;
// compileCommand handles it before asking here.
const CommandSpec* commandByName(std::string_view name) {
    for (const auto& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

namespace {

// The nearest of the names, when it is near enough to be a slip of the keys.
template <class Names> std::string nearest(std::string_view name, const Names& names) {
    // The limit grows with the length of the name: 4 letters give max(2, 1) + 1 = 3 and 12 letters
    // give max(2, 4) + 1 = 5. The type of std::max is spelled out because 2 is an int and the size
    // is not.
    return nearestName(name, names, std::max<size_t>(2, name.size() / 3) + 1, LetterCase::Exact);
}

} // namespace

std::string nearestCommandName(std::string_view name) {
    std::vector<const char*> names;
    for (const auto& c : kCommands) names.push_back(c.name);
    // Not in the table but a valid name all the same, so a slip such as "@cod" can lead to it.
    names.push_back("code");
    return nearest(name, names);
}

std::string nearestValueName(const CommandSpec& spec, std::string_view name) {
    std::vector<const char*> names;
    for (const auto& v : spec.values) names.push_back(v.key);
    return nearest(name, names);
}

// No entry has the kind None, so a plain number value gets nullopt for whatever word is written.
std::optional<int> wordValue(Words words, std::string_view word) {
    for (const auto& w : kWords)
        if (w.words == words && word == w.word) return w.value;
    return std::nullopt;
}

// The first match wins, so member 0 comes back as "minami" and not "みなみ". For a number without a
// word, such as facing 7, valueText falls back to the digits.
std::string valueWord(Words words, int value) {
    for (const auto& w : kWords)
        if (w.words == words && w.value == value) return w.word;
    return {};
}

// Keeps the order of the table, so for members both spellings are listed, the Latin ones first.
std::string wordList(Words words) {
    std::string out;
    for (const auto& w : kWords) {
        if (w.words != words) continue;
        if (!out.empty()) out += ", ";
        out += w.word;
    }
    return out;
}

} // namespace script
