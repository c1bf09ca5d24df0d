// The item information panel that △ holds open over a list: name and category, PP cost, what
// the effect depends on and how strong it is, the bonuses while equipped (losses in red, gains
// in green), the range, and the specials or the element with the battle effect. A label whose
// figure is not shown stays grey.
#include "menu/draw_colour.h"
#include "menu/menu_screen.h"
#include "menu/menu_text.h"
#include "party/game_ids.h"
#include "party/game_state.h"
#include "party/item_vocabulary.h"
#include "platform/kit.h"
#include "platform/service.h"
#include "ui/message_system.h"
#include "ui/sjis.h"
#include "ui/text_colours.h"
#include "ui/window_frames.h"

#include <cstring>

namespace {

constexpr RgbMultiplier kLoss{255, 110, 110};
constexpr RgbMultiplier kGain{110, 255, 110};
constexpr int kShownAsExtreme = 499999;

// A label, in the label colour when its figure is shown and grey when not.
void label(MessageSystem& text, int x, int y, const char* utf8, bool shown) {
    drawIn(shown ? kTextLabel : kTextGreyed);
    text.drawText(x, y, menuSjis(utf8));
    drawIn(kTextPlain);
}

// "+N" or "-N" with the sign one cell before the number.
void signedNumber(MessageSystem& text, int x, int y, int value) {
    text.drawText(x, y, value < 0 ? "-" : "+");
    text.drawNumber(x + 8, y, value < 0 ? -value : value);
}

} // namespace

void MenuScreen::drawInfoPanel(int itemId) const {
    const MenuPieces pieces = menuPieces();
    WindowFrames* const frames = pieces.frames;
    MessageSystem* const text = pieces.text;
    if (frames != nullptr) frames->draw(60, 24, 260, 200, 0);
    if (text == nullptr) return;
    if (itemId == 0) {
        text->drawText(70, 36, "EMPTY");
        text->drawText(130, 50, menuSjis("おとなのじじょう"));
        return;
    }
    const ItemRecord& item = state_.itemAt(itemId);
    const auto& w = item.words;
    const int kind = item.kind();
    text->drawCodes(70, 36, 15, 1, std::string(item.name, strnlen(item.name, 16)).c_str());
    label(*text, 70, 50, "ぶんるい", true);
    text->drawText(130, 50, toSjis(kindName(kind)).c_str());

    // Use: PP cost, dependence and strength (not for armour and the effect kind).
    const bool usedInBattle = !(kind >= 200 && kind <= 300) && kind != 315;
    const int power = w[kItemPower];
    const int ap = item.ap();
    const bool showCost = usedInBattle && (item.ppCost() > 0 || kind == kKindUniqueAbility);
    const bool showStrength = usedInBattle && (power > 0 || ap > 0 || item.ppCost() > 0);
    label(*text, 70, 70, "しょうひPP", showCost);
    if (showCost) text->drawNumber(130, 70, item.ppCost());
    label(*text, 160, 70, "いぞん", showStrength);
    label(*text, 160, 90, "こうか", showStrength);
    if (showStrength) {
        const char* depends = item.isEsp() ? "せいしん" : ap == 0 ? "----" : nullptr;
        if (depends != nullptr) {
            text->drawText(200, 70, menuSjis(depends));
        } else {
            text->drawText(200, 70, GameState::statName(w[kItemDependsOn]).c_str());
        }
        if (ap != 0) {
            text->drawText(200, 90, menuSjis("×"));
            text->drawNumber(208, 90, ap);
        }
        if (power > kShownAsExtreme) {
            text->drawText(200, 100, "MAXIMIZE");
        } else if (power < -kShownAsExtreme) {
            text->drawText(200, 100, "MINIMIZE");
        } else {
            signedNumber(*text, 200, 100, power);
        }
    }
    const bool combo = w[kItemCombo] >= 2;
    label(*text, 160, 120, "コンボ", combo);
    if (combo) text->drawNumber(200, 120, w[kItemCombo]);

    // Bonuses while equipped: attack, defence, speed, spirit, max HP, max PP.
    bool anyBonus = false;
    for (int k = 0; k < 6; ++k) anyBonus |= w[static_cast<size_t>(kItemAttackBonus + k)] != 0;
    label(*text, 70, 88, "そうびとくてん", anyBonus);
    static constexpr const char* kBonusLabels[] = {"__HP", "__PP"};
    for (int k = 0; k < 6; ++k) {
        const int value = w[static_cast<size_t>(kItemAttackBonus + k)];
        const int y = 102 + 12 * k;
        drawIn(value != 0 ? kTextLabel : kTextGreyed);
        text->drawText(70, y, k < 4 ? GameState::statName(k).c_str() : kBonusLabels[k - 4]);
        drawIn(kTextPlain);
        if (value == 0) continue;
        drawIn(value < 0 ? kLoss : kGain);
        signedNumber(*text, 124, y, value);
        drawIn(kTextPlain);
    }

    label(*text, 70, 178, "こうかはんい", usedInBattle);
    if (usedInBattle) text->drawText(130, 178, toSjis(rangeName(item.range())).c_str());

    // Armour, the effect kind and the sea bell list their specials; the rest element and effect.
    if ((kind >= 201 && kind <= 299) || kind == 315 || itemId == item::kSeaBell) {
        for (int i = 0; i < 3; ++i)
            text->drawText(168, 140 + 14 * i,
                           toSjis(specialName(w[static_cast<size_t>(kItemSpecial + i)])).c_str());
    } else {
        text->drawText(168, 140, toSjis(elementName(w[kItemElement])).c_str());
        text->drawText(168, 154, toSjis(battleEffectName(item.battleEffect())).c_str());
    }
}
