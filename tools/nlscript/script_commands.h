// The commands of the event-script language: for each command code of the game, the name a
// modder writes, the names of its values and the words that may stand for numbers.
#pragma once

#include "party/script_command.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

constexpr int kCommandValues = 15; // p1 ... p15 after the code

// What words a value accepts besides a plain number.
enum class Words { None, Facing, Switch, Has, Card, Member, Heal, Self, Presence };

struct ValueSpec {
    const char* key = nullptr; // nullptr: the value has no name (written as pN when not 0)
    Words words = Words::None;
    bool always = false; // written by the decompiler even when 0
};

struct CommandSpec {
    int code;
    const char* name;
    int positional; // leading named values the decompiler writes without their key
    std::array<ValueSpec, kCommandValues> values;
    bool list = false; // values are a plain list (shop items, enemies): trailing zeros dropped
    // How many leading values a line must give (a list: at least one); -1: the positional ones.
    // The game reads a value left out as 0, which is rarely what was meant.
    int required = -1;
};

const std::vector<CommandSpec>& commandTable();
const CommandSpec* commandByCode(int code);
const CommandSpec* commandByName(std::string_view name);

// The command name nearest to a misspelt one, or empty when none is close.
std::string nearestCommandName(std::string_view name);
// The same for the value names of a command ("facin" → "facing").
std::string nearestValueName(const CommandSpec& spec, std::string_view name);

// Word → number for a kind of value; nullopt when the word is not one of them.
std::optional<int> wordValue(Words words, std::string_view word);
// Number → word, or empty when the number has no word.
std::string valueWord(Words words, int value);
// The words a kind accepts, for messages ("down, up, right, left, keep").
std::string wordList(Words words);

} // namespace script
