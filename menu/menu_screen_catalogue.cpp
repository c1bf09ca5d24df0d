// The catalogue: every item of the game in name order, those the party has held named, the
// others hidden or, while □ shows them, dim; and how many have been seen of how many.
#include "menu/draw_colour.h"
#include "menu/menu_core.h"
#include "menu/menu_screen.h"
#include "party/game_state.h"
#include "platform/kit.h"
#include "platform/service.h"
#include "ui/message_system.h"
#include "ui/window_frames.h"

#include <cstring>

namespace {

constexpr RgbMultiplier kUnseen{110, 110, 140};
constexpr int kNameCells = 11; // clear of the scroll bar

} // namespace

void MenuScreen::drawCatalogue(const MenuCore& core) {
    const MenuPieces pieces = menuPieces();
    WindowFrames* const frames = pieces.frames;
    MessageSystem* const text = pieces.text;
    const auto& list = state_.catalogue;
    const int count = static_cast<int>(list.size());
    if (frames != nullptr) frames->draw(40, 5, 280, 239, 0);
    drawScrollBar(core.catalogueFirst(), count);
    if (text == nullptr) return;
    text->drawNumberField(200, 13, state_.catalogueSeen, 4, 0, 0, false);
    text->drawText(233, 13, "/");
    text->drawNumber(242, 13, count);
    for (int i = 0; i < kListPage; ++i) {
        const int index = core.catalogueFirst() + i;
        if (index >= count) break;
        const int id = list[static_cast<size_t>(index)];
        const bool seen = state_.seenInCatalogue(id);
        if (!seen && !core.showUnseen()) continue;
        const ItemRecord& item = state_.itemAt(id);
        drawIn(seen ? kTextPlain : kUnseen);
        const std::string name(item.name, strnlen(item.name, sizeof item.name));
        text->drawCodes(57 + 116 * (i % kListColumns), 36 + 16 * (i / kListColumns), kNameCells, 1,
                        name.c_str());
        drawIn(kTextPlain);
    }
}
