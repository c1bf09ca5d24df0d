// One conversion per literal: the menu draws the same labels every frame.
#include "menu/menu_text.h"

#include "party/stored_text.h"
#include "ui/sjis.h"

#include <unordered_map>

// The cache is keyed by the pointer, not by the words behind it, so pass only literals: a reused
// buffer would get its first conversion back. Entries are never erased, so returned pointers stay
// valid.
const char* menuSjis(const char* utf8Literal) {
    static std::unordered_map<const char*, std::string> converted;
    auto it = converted.find(utf8Literal);
    if (it == converted.end()) it = converted.emplace(utf8Literal, toSjis(utf8Literal)).first;
    return it->second.c_str();
}

const std::string& menuCodes(const char* utf8Literal) {
    static std::unordered_map<const char*, std::string> converted;
    auto it = converted.find(utf8Literal);
    if (it == converted.end())
        it = converted.emplace(utf8Literal, encodeStoredText(menuSjis(utf8Literal))).first;
    return it->second;
}
