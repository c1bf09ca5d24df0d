// The names the menus show for item kinds, effect ranges, elements, battle effects and equipment
// specials (UTF-8; convert with
// toSjis for the game's text).
#pragma once

// Category name of a kind, or "" for a kind outside the category list.
const char* kindName(int kind);
// Range name of a range code 0..10, or "".
const char* rangeName(int range);
// Element name 1..7, or "" (0 is no element).
const char* elementName(int element);
// Display name of a battle effect code, or "" for a code without one.
const char* battleEffectName(int effect);
// Display name of an equipment special 1..50, or "".
const char* specialName(int special);
