// The jump list: the long-jump points up to the number しば can hold, with the three commands
// (dark where the place does not allow them).
#include "menu/draw_colour.h"
#include "menu/menu_core.h"
#include "menu/menu_screen.h"
#include "menu/menu_text.h"
#include "party/game_state.h"
#include "platform/kit.h"
#include "platform/service.h"
#include "ui/message_system.h"
#include "ui/text_colours.h"
#include "ui/window_frames.h"

#include <cstring>

void MenuScreen::drawJumpList(const MenuCore& core) {
    const MenuPieces pieces = menuPieces();
    WindowFrames* const frames = pieces.frames;
    MessageSystem* const text = pieces.text;
    if (frames != nullptr) {
        frames->draw(40, 5, 280, 239, 0);
        frames->draw(120, 2, 270, 25, core.state() == kJumpCommands ? 1 : 0);
    }
    if (text == nullptr) return;
    struct Command {
        int x;
        const char* word;
    };
    static constexpr Command kCommands[] = {
        {136, "テレポート"}, {188, "とうろく"}, {228, "いれかえ"}};
    for (int c = 0; c < 3; ++c) {
        // A command that cannot be chosen here is drawn dark.
        drawIn(core.jumpCommandAllowed(c) ? kTextPlain : kTextGreyed);
        text->drawText(kCommands[c].x, 11, menuSjis(kCommands[c].word));
    }
    drawIn(kTextPlain);
    const int last = state_.progress[kJumpSlotsMax];
    for (int row = 0; row < MenuCore::kJumpRows; ++row) {
        const int k = core.jumpFirst() + row;
        if (k > last || k >= kJumpPointCount - 1) break;
        const JumpPoint& point = state_.jumpPoints[static_cast<size_t>(k)];
        const int y = 36 + 16 * row;
        if (point.mapId >= 0) {
            text->drawText(57, y, std::string(point.name, strnlen(point.name, 63)).c_str());
        } else {
            text->drawText(57, y, menuSjis("- みとうろく -"));
        }
    }
}
