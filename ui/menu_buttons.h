// The buttons of one frame as every menu reads them: ○ and × on their press, the arrows and
// the page buttons on their press and auto-repeat, △ while held. Battles, the camp menu, shops
// and the file list read the same set, so a held arrow scrolls the same everywhere.
#pragma once

class Input;

struct MenuButtons {
    bool confirm = false; // ○
    bool cancel = false;  // ×
    bool up = false, down = false, left = false, right = false;
    bool pageUp = false;   // Ｌ
    bool pageDown = false; // Ｒ
    bool detail = false;   // △ held: the item detail window instead of ○
};

MenuButtons readMenuButtons(const Input& input);
