// The stored text form of table names and descriptions (one-byte glyph codes) and its reading
// back into UTF-8 for tools. All table text of the game goes through encodeStoredText.
#pragma once

#include <string>
#include <string_view>

// Shift-JIS → glyph codes (no terminator); characters the glyph set lacks are dropped.
std::string encodeStoredText(std::string_view sjis);
// Glyph codes → UTF-8 text as the player would read it; codes no character produces are
// written as "{n}". Stops at the first 0.
std::string decodeStoredText(std::string_view codes);
