// The stock pages: the ESP cards waiting to be equipped, a digit for the copies held (a card
// with none left stays listed, grey), with the window of the eight orders; and the crafting
// materials, those held or all twenty.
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

namespace {

constexpr int kNameCells = 10;
constexpr int kCountX = 88; // the copies' digit, from the entry's x, clear of the scroll bar

} // namespace

void MenuScreen::drawEspStock(const MenuCore& core) {
    const MenuPieces pieces = menuPieces();
    WindowFrames* const frames = pieces.frames;
    MessageSystem* const text = pieces.text;
    if (frames != nullptr) frames->draw(40, 5, 280, 239, 0);
    drawScrollBar(core.espFirst(), kEspEntries);
    if (text == nullptr) return;
    for (int i = 0; i < kListPage; ++i) {
        const int index = core.espFirst() + i;
        if (index >= kEspEntries) break;
        const EspEntry& entry = state_.espStock[static_cast<size_t>(index)];
        if (entry.itemId == 0) continue;
        const ItemRecord& item = state_.itemAt(entry.itemId);
        const int x = 57 + 116 * (i % kListColumns);
        const int y = 36 + 16 * (i / kListColumns);
        drawIn(entry.value > 0 ? kTextPlain : kTextGreyed);
        const std::string name(item.name, strnlen(item.name, sizeof item.name));
        text->drawCodes(x, y, kNameCells, 1, name.c_str());
        text->drawNumberField(x + kCountX, y, entry.value, 1, 9, 0, false);
        drawIn(kTextPlain);
    }
    if (core.state() != kSortOrders) return;
    static constexpr const char* kOrders[MenuCore::kSortOrderCount] = {
        "おまかせ",     "しょうひPP", "ぶんるい",   "こうげきAP",
        "こうかはんい", "あいうえお", "しょじすう", "マニュアル"};
    if (frames != nullptr) frames->draw(125, 40, 195, 182, 1);
    for (int k = 0; k < MenuCore::kSortOrderCount; ++k)
        text->drawText(136, 50 + 16 * k, menuSjis(kOrders[k]));
}

void MenuScreen::drawMaterials(const MenuCore& core) {
    const MenuPieces pieces = menuPieces();
    WindowFrames* const frames = pieces.frames;
    MessageSystem* const text = pieces.text;
    if (frames != nullptr) frames->draw(40, 5, 280, 239, 0);
    const bool all = core.state() == kMaterialsAll;
    for (int m = 0; m < kMaterialKinds; ++m) {
        const int count = state_.materials[static_cast<size_t>(m)].count;
        if (!all && count <= 0) continue;
        const int x = 57 + 116 * (m % 2);
        const int y = 36 + 17 * (m / 2);
        DxDrawImage(x, y, state_.materialIcons[static_cast<size_t>(m)], 1);
        if (text == nullptr) continue;
        text->drawNumberField(x + 16, y + 4, count, 2, 99, 0, false);
        text->drawText(x + 34, y + 4, ":");
        text->drawText(x + 44, y + 4, GameState::materialName(m).c_str());
    }
}
