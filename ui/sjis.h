// Conversion between the UTF-8 of our sources and the Shift-JIS the game keeps its text in.
#pragma once

#include <string>
#include <string_view>

// UTF-8 → Shift-JIS (Windows code page 932). Characters without a Shift-JIS form become "?".
std::string toSjis(std::string_view utf8);
// Shift-JIS → UTF-8, for tools and messages on the host. Undecodable bytes become U+FFFD.
std::string sjisToUtf8(std::string_view sjis);
