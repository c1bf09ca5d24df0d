// How the cursor moves through the menu's item lists (bag, ESP stock, catalogue): two columns,
// eleven rows in view. Down and up go a row at a time while there is a row to go to, right and
// left one entry through the whole list, Ｒ and Ｌ a screen of 22 entries (stopping at the ends),
// and the view scrolls a row at a time to keep the cursor in sight.
#pragma once

#include "ui/menu_buttons.h"

struct ListPlace {
    int cursor = 0; // entry index
    int first = 0;  // the first entry shown (always at the start of a row)
};

void moveInList(ListPlace& place, int count, const MenuButtons& buttons);
// Keeps the first entry shown so that the cursor is among the 22 in view.
void followCursor(ListPlace& place, int count);
