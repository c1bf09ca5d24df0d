// Conversion between the UTF-8 of our sources and the Shift-JIS the game keeps its text in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-8 → Shift-JIS (Windows code page 932). Characters without a Shift-JIS form become "?".
std::string toSjis(std::string_view utf8);
// Shift-JIS → UTF-8, for tools and messages on the host. Undecodable bytes become U+FFFD.
std::string sjisToUtf8(std::string_view sjis);

// Strict forms for tools that must not change a byte: nothing when a character has no form in
// the other encoding (`bad` then holds that character, as UTF-8 or as hex bytes).
std::optional<std::string> toSjisExact(std::string_view utf8, std::string* bad = nullptr);
// Also nothing when the UTF-8 would not turn back into the very same bytes.
std::optional<std::string> sjisToUtf8Exact(std::string_view sjis);
