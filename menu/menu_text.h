// The menu's fixed words are written in UTF-8 here; the message system draws Shift-JIS (fixed
// labels) and glyph codes (names, descriptions and the two text boxes). Each literal is
// converted once and kept.
#pragma once

#include <string>

// The Shift-JIS form of a UTF-8 literal, for MessageSystem::drawText.
const char* menuSjis(const char* utf8Literal);
// The glyph codes of a UTF-8 literal, for MessageSystem::drawCodes and the text boxes.
const std::string& menuCodes(const char* utf8Literal);
