// One conversion per literal: battles build many messages a second in the simulator.
#include "battle/battle_text.h"

#include "ui/sjis.h"

#include <string>
#include <unordered_map>

const char* sjis(const char* utf8Literal) {
    static std::unordered_map<const char*, std::string> converted;
    auto it = converted.find(utf8Literal);
    if (it == converted.end()) it = converted.emplace(utf8Literal, toSjis(utf8Literal)).first;
    return it->second.c_str();
}
