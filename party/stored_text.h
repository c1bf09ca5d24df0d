// The stored text form of table names and descriptions (one-byte glyph codes, made by the
// message system's encoding) and its reading back into UTF-8 for tools.
#pragma once

#include <string>
#include <string_view>

// Shift-JIS → glyph codes (no terminator); characters the glyph set lacks are dropped.
std::string encodeStoredText(std::string_view sjis);
// Glyph codes → UTF-8 text as the player would read it; codes no character produces are
// written as "{n}". Stops at the first 0.
std::string decodeStoredText(std::string_view codes);
