// The battle screen's windows: the message window, the command window with the actor's figures
// and command list, the hand cursor on commands and targets, the retry prompt and the charge-up.
#include "battle/battle_core.h"
#include "battle/battle_rules.h"
#include "battle/battle_screen.h"
#include "battle/battle_text.h"
#include "battle/effect_sheets.h"
#include "party/game_state.h"
#include "platform/kit.h"
#include "platform/service.h"
#include "ui/field_redraw.h"
#include "ui/game_options.h"
#include "ui/hand_cursor.h"
#include "ui/message_system.h"
#include "ui/prompt_box.h"
#include "ui/window_frames.h"

#include <algorithm>

namespace {

// Each window is rebuilt on every call from the core's layout, actor, target and message, and
// nothing is remembered here between frames. The pieces fetched through pieces() are tested for
// null one by one, so a missing frame does not stop the text and a missing text system does not
// stop the frame. The command rows, the hand and the retry answers are tied together only by their
// 16 pixel spacing, so moving one means moving the others.
constexpr int kVisibleRows = 4;

} // namespace

void BattleScreen::drawMessageWindow(bool tall) {
    const Pieces p = pieces();
    WindowFrames* frames = p.frames;
    MessageSystem* text = p.text;
    // The tall form stretches the same window from y 80 down to 240 and raises the line count from
    // 4 to 14 to match.
    if (frames != nullptr) frames->draw(60, 4, 260, tall ? 240 : 80, 0);
    if (text != nullptr) text->drawCodes(68, 16, 22, tall ? 14 : 4, core_->pendingMessage());
}

void BattleScreen::drawCommandWindow() {
    const Pieces p = pieces();
    WindowFrames* frames = p.frames;
    MessageSystem* text = p.text;
    if (frames != nullptr) {
        frames->draw(45, 4, 153, 80, 0);
        // The list window begins at the x where the figures window ends, and its last argument is
        // 1 only while a command is being picked from the list.
        frames->draw(153, 4, 275, 80, core_->layout() == BattleLayout::CommandList ? 1 : 0);
    }
    const int actor = core_->actor();
    // Without a party member as actor, the two windows stay empty. The check also protects the
    // later uses of actor as a party index, such as usesLeft.
    if (text == nullptr || actor < 0 || actor >= kPartyFighters) return;
    const Fighter& a = core_->fighter(actor);

    text->drawCodes(53, 14, 12, 1, a.name);
    // The slash goes where drawNumber says the value ended, so the maximum moves along with the
    // number of digits.
    auto fraction = [&](int y, const char* label, int value, int max) {
        text->drawText(52, y, sjis(label));
        const int x = text->drawNumber(63, y, value);
        text->drawText(x, y, "/");
        text->drawNumber(x + 8, y, max);
    };
    fraction(26, "体", a[kHp], a[kMaxHp]);
    fraction(38, "賽", a[kPp], a[kMaxPp]);
    // Clamped because it indexes the slots directly. The cost shown beside PP belongs to the
    // command under the hand, and a free command shows none.
    const int cursor = std::clamp<int>(a.ailment(kChosenSlot), 0, BattleCore::kFixedCommandSlot);
    const int cost = state_.items.at(a.slots[static_cast<size_t>(cursor)].itemId).ppCost();
    if (cost > 0) {
        // Green when the actor can pay for the command, grey when not.
        const RgbMultiplier c = cost <= a[kPp] ? kTextAffordable : kTextGreyed;
        DxSetDrawBrightness(c.red, c.green, c.blue);
        text->drawNumber(127, 38, cost);
        DxSetDrawBrightness(255, 255, 255);
    }
    struct StatCell {
        const char* label;
        int x, y, stat;
    };
    // These figures come from current(), not straight from the fighter's fields like HP and PP
    // above. A further figure needs only another entry with its label, place and stat.
    for (const StatCell c : {StatCell{"剣", 60, 52, kAttack}, StatCell{"盾", 104, 52, kDefence},
                             StatCell{"靴", 60, 64, kSpeed}, StatCell{"魔", 104, 64, kSpirit}}) {
        text->drawText(c.x, c.y, sjis(c.label));
        text->drawNumberField(c.x + 8, c.y, a.current(c.stat), 3, 999, 0, false);
    }

    // The list scrolls: the first visible slot is kept with the actor, and each row shows the slot
    // that many places after it.
    const int first = a.ailment(kFirstVisibleRow);
    for (int row = 0; row < kVisibleRows; ++row) {
        const int slot = first + row;
        // Slots out of range and empty slots leave a gap instead of closing up, so each row stays
        // level with the hand that drawCursor places.
        if (slot < 0 || slot >= kSlotsPerPosition) continue;
        const EquipSlot& s = a.slots[static_cast<size_t>(slot)];
        if (s.itemId == 0) continue;
        const ItemRecord& it = state_.items.at(s.itemId);
        const int y = 16 * (row + 1);
        // A command is grey if it is passive in battle or costs more PP than the actor has.
        const bool grey = passiveInBattle(it.kind()) || it.ppCost() > a[kPp];
        if (grey) DxSetDrawBrightness(kTextGreyed.red, kTextGreyed.green, kTextGreyed.blue);
        text->drawCodes(166, y, 23, 1, it.name);
        DxSetDrawBrightness(255, 255, 255);
        // Two special values must be tested before the value is taken as a plain count: unlimited
        // shows a dash, and an ESP card shows the uses the actor's present PP allows. An ESP card
        // that costs nothing shows no figure.
        if (s.value == kValueUnlimited) {
            text->drawText(246, y, "-");
        } else if (s.value == kValueEspCard) {
            if (it.ppCost() > 0) {
                const GameOptions* options = pieces().options;
                // Without game options, the colour comes from a default-built GameOptions.
                const RgbMultiplier c =
                    options != nullptr ? options->espCountColour : GameOptions{}.espCountColour;
                DxSetDrawBrightness(c.red, c.green, c.blue);
                text->drawNumberField(246, y, state_.usesLeft(actor, slot, a[kPp]), 2, 9999, 0,
                                      false);
                DxSetDrawBrightness(255, 255, 255);
            }
        } else {
            text->drawNumberField(246, y, s.value, 2, 9999, 0, false);
        }
    }
}

void BattleScreen::drawCursor() {
    HandCursor* hand = pieces().hand;
    if (hand == nullptr) return;
    const BattleLayout layout = core_->layout();
    const bool targets = layout == BattleLayout::TargetChoice;
    const int actor = core_->actor();
    if ((layout == BattleLayout::CommandList || targets) && actor >= 0 && actor < kPartyFighters) {
        const Fighter& a = core_->fighter(actor);
        // Gives the same height as the list row: with first visible slot 2 and chosen slot 4, row
        // is 3 and the hand sits at y 48, where the third row is drawn. During target choice this
        // hand stays, with its third argument set, while more hands mark the targets.
        const int row = a.ailment(kChosenSlot) - a.ailment(kFirstVisibleRow) + 1;
        hand->draw(166, 16 * row, targets, false);
    }
    if (targets) {
        const BattleTarget t = core_->target();
        // An index of 0 or more names one fighter within its side, so enemies need kFirstEnemy
        // added; a negative index means the whole side.
        if (t.index >= 0) {
            const int f = t.side == kPartySide ? t.index : kFirstEnemy + t.index;
            if (f >= 0 && f < kFighterCount)
                hand->draw(position(f).x + 16, position(f).y + 16, false, false);
        } else {
            // A whole side: a faded hand at each of its living fighters.
            for (int f = 0; f < kFighterCount; ++f) {
                const Fighter& fi = core_->fighter(f);
                const bool partySide = f < kFirstEnemy;
                // The comparison matches party with party and, for any other side, non-party with
                // enemy; kBothSides bypasses it.
                const bool onSide = t.side == kBothSides || (t.side == kPartySide) == partySide;
                if (!onSide || !fi.standing()) continue;
                hand->draw(position(f).x + 10, position(f).y + 14, false, true);
            }
        }
    }
    // Cursor values 0, 1 and 2 give y 112, 128 and 144, the heights of the three answers in
    // drawRetryPrompt.
    if (layout == BattleLayout::RetryPrompt)
        hand->draw(212, 16 * (core_->retryCursor() + 7), false, false);
}

void BattleScreen::drawRetryPrompt() {
    const Pieces p = pieces();
    // The background goes first because everything else lies over it. When there is no field to
    // redraw, the battle backdrop takes its place.
    if (p.field != nullptr) {
        p.field->draw();
    } else {
        DxDrawImage(0, 0, backdrop_, 0);
    }
    if (p.prompt != nullptr) {
        p.prompt->setText(core_->pendingMessage());
        p.prompt->show(1);
    }
    if (p.frames != nullptr) p.frames->drawRect(200, 100, 78, 64, 0);
    if (MessageSystem* text = p.text) {
        text->drawText(216, 112, sjis("あります!"));
        text->drawText(216, 128, sjis("もうねぇよ"));
        text->drawText(216, 144, sjis("あんただれ?"));
    }
}

// The actor may be from either side here, so the bound is kFighterCount and not kPartyFighters as
// in the command window.
void BattleScreen::drawChargeUp() {
    const int actor = core_->actor();
    if (actor < 0 || actor >= kFighterCount) return;
    const BattlePoint c = centre(actor);
    const int count = core_->chargeCounter();
    // Rings close in on the actor while the power gathers.
    if (count < 6) {
        // The radius shrinks by 48 per count, and the rings lie 24 apart. At count 0 they are 286,
        // 262 and 238; at count 1 the outermost has reached 238, where the innermost was.
        const int r = 286 - 48 * count;
        DxSetBlendMode(2, 160);
        for (int ring = 0; ring < 3; ++ring)
            DxDrawCircle(c.x, c.y, r - 24 * ring, DxGetColour(120, 200, 255), 0);
        DxSetBlendMode(0, 0);
    }
    DxSetBlendMode(2, 255);
    // Three layers of one sheet run at different speeds: at count 10 they show frames 2, 5 and 3.
    // Only the first wraps round, after 8 counts.
    effects_.drawCentred(c.x, c.y, kChargeSheet, count % 8);
    effects_.drawCentred(c.x, c.y, kChargeSheet, count / 2);
    effects_.drawCentred(c.x, c.y, kChargeSheet, count / 3);
    DxSetBlendMode(0, 0);
}
