// The member page (the figures and the eleven slots) and the bag list with its commands and
// scroll bar. Items that can be used outside battle are green on the pages where they can be
// used, those that raise a level or the jump list purple.
#include "menu/draw_colour.h"
#include "menu/menu_core.h"
#include "menu/menu_screen.h"
#include "menu/menu_text.h"
#include "party/game_state.h"
#include "platform/kit.h"
#include "platform/service.h"
#include "ui/game_options.h"
#include "ui/message_system.h"
#include "ui/text_colours.h"
#include "ui/window_frames.h"

#include <cstring>

namespace {

// The colour of an item's name on a page where items can be used.
RgbMultiplier usableColour(const ItemRecord& item) {
    const int effect = item.words[kItemFieldEffect];
    if (effect >= field_effect::kFirstEspLevel && effect <= field_effect::kJumpSlot)
        return kTextLevelItem;
    return effect > field_effect::kNone ? kTextUsable : kTextPlain;
}

// The name in at most `cells` cells of one line, so that it never runs into the figure beside
// it (the message system cuts what does not fit).
void drawName(MessageSystem& text, int x, int y, int cells, const ItemRecord& item) {
    const std::string codes(item.name, strnlen(item.name, sizeof item.name));
    text.drawCodes(x, y, cells, 1, codes.c_str());
}

// Where a bag entry's count sits in its column: two digits ending 20 pixels short of the next
// column (the right column's clear of the scroll bar), the name's room before it.
constexpr int kBagNameCells = 9;
constexpr int kBagCountX = 80;

} // namespace

void MenuScreen::drawMember(const MenuCore& core) {
    const MenuPieces pieces = menuPieces();
    WindowFrames* const frames = pieces.frames;
    MessageSystem* const text = pieces.text;
    const int p = core.position();
    const PartyMember& m = state_.members[static_cast<size_t>(p)];
    if (frames != nullptr) {
        frames->draw(40, 5, 280, 239, 0);
        frames->draw(46, 70, 135, 210, 0);
        frames->draw(148, 26, 270, 215, 0);
    }
    drawMemberSprite(52, 32, p, core.frameCount());
    if (text == nullptr) return;
    const int charId = m[kMemberCharId];
    text->drawText(74, 30, GameState::characterName(charId).c_str());
    text->drawText(74, 46, GameState::abilityName(charId).c_str());
    text->drawNumber(110, 46, m[kMemberEspLevel]);
    if (core.state() == kMemberSlots) text->drawCodes(109, 12, 22, 1, ailmentWords(p).c_str());

    drawIn(kTextLabel);
    text->drawText(58, 78, "HP");
    text->drawText(58, 110, "PP");
    for (int k = 0; k < 4; ++k) text->drawText(58, 146 + 16 * k, GameState::statName(k).c_str());
    drawIn(kTextPlain);
    text->drawNumber(64, 86, m[kMemberHp]);
    text->drawText(72, 94, "/");
    text->drawNumber(80, 94, m[kMemberMaxHp]);
    text->drawNumber(64, 118, m[kMemberPp]);
    text->drawText(72, 126, "/");
    text->drawNumber(80, 126, m[kMemberMaxPp]);
    for (int k = 0; k < 4; ++k) text->drawNumber(106, 146 + 16 * k, m[kMemberAttack + k]);

    const bool colours = core.state() == kMemberSlots;
    for (int s = 0; s < kUsedSlots; ++s) {
        const EquipSlot& slot = state_.equipment[static_cast<size_t>(p)][static_cast<size_t>(s)];
        if (slot.itemId == 0) continue;
        const ItemRecord& item = state_.itemAt(slot.itemId);
        const int y = 37 + 16 * s;
        drawIn(colours ? usableColour(item) : kTextPlain);
        drawName(*text, 161, y, 10, item);
        drawIn(kTextPlain);
        if (slot.value == kValueUnlimited) {
            text->drawText(241, y, "-");
        } else if (slot.value == kValueEspCard) {
            const int uses = state_.usesLeft(p, s, m[kMemberPp]);
            if (uses >= 0) {
                // Without the settings (tests), the counts take the default colour.
                const GameOptions* options = Service<GameOptions>::tryGet();
                drawIn(options != nullptr ? options->espCountColour : GameOptions{}.espCountColour);
                text->drawNumber(241, y, uses);
                drawIn(kTextPlain);
            }
        } else if (slot.value >= 0) {
            text->drawNumber(241, y, slot.value);
        }
    }
}

void MenuScreen::drawBag(const MenuCore& core) {
    const MenuPieces pieces = menuPieces();
    WindowFrames* const frames = pieces.frames;
    MessageSystem* const text = pieces.text;
    const bool commands = core.state() == kBagList || core.state() == kBagCommands;
    if (frames != nullptr) {
        frames->draw(40, 5, 280, 239, 0);
        if (commands) frames->draw(125, 3, 278, 25, core.state() == kBagCommands ? 1 : 0);
    }
    drawScrollBar(core.bagFirst(), kBagUsed);
    if (text == nullptr) return;
    if (commands) {
        text->drawText(140, 10, menuSjis("つかう"));
        text->drawText(190, 10, menuSjis("すてる"));
        text->drawText(240, 10, menuSjis("せいとん"));
    }
    for (int i = 0; i < kListPage; ++i) {
        const int index = core.bagFirst() + i;
        if (index >= kBagUsed) break;
        const BagEntry& entry = state_.bag[static_cast<size_t>(index)];
        if (entry.itemId == 0) continue;
        const ItemRecord& item = state_.itemAt(entry.itemId);
        const int x = 57 + 116 * (i % kListColumns);
        const int y = 36 + 16 * (i / kListColumns);
        drawIn(commands ? usableColour(item) : kTextPlain);
        drawName(*text, x, y, kBagNameCells, item);
        drawIn(kTextPlain);
        if (entry.value == kValueUnlimited) {
            text->drawText(x + kBagCountX + 8, y, "-");
        } else {
            text->drawNumberField(x + kBagCountX, y, entry.value, 2, 99, 0, false);
        }
    }
}
