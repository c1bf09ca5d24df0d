// Reading the menu buttons of a frame.
#include "ui/menu_buttons.h"

#include "ui/input.h"

// The flags reflect the last Input::update; confirm and cancel leave out the repeat, so holding
// their button through several frames acts once, while a held arrow keeps stepping.
MenuButtons readMenuButtons(const Input& in) {
    auto step = [&](int b) { return in.isPressed(b) || in.isRepeat(b); };
    MenuButtons b;
    b.confirm = in.isPressed(button::kCircle);
    b.cancel = in.isPressed(button::kCross);
    b.up = step(button::kUp);
    b.down = step(button::kDown);
    b.left = step(button::kLeft);
    b.right = step(button::kRight);
    b.pageUp = step(button::kL);
    b.pageDown = step(button::kR);
    b.detail = in.isHeld(button::kTriangle);
    return b;
}
