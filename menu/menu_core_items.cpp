// The camp menu's bag and item use: the bag list with its three commands, filling a slot from
// the bag, and using an item on a target with the words of the use for a moment.
#include "menu/menu_core.h"
#include "menu/menu_text.h"
#include "party/game_ids.h"
#include "party/game_state.h"
#include "party/stored_text.h"
#include "ui/sjis.h"

#include <algorithm>

// ---- The bag
// -------------------------------------------------------------------------------------

void MenuCore::bagListInput(const MenuInput& in) {
    // The list works in two confirms: the first marks a row in selection_, where -1 means none,
    // and the second either swaps rows or runs the bag command.
    const MenuButtons& b = in.buttons;
    moveInList(bag_, kBagUsed, b);
    BagEntry& entry = state_game_.bag[static_cast<size_t>(bag_.cursor)];
    if (b.detail) {
        detailItem_ = entry.itemId;
        return;
    }
    if (b.cancel) {
        state_game_.refreshOnMenuExit();
        // With a row marked, × only drops the mark; a second × is needed to reach the commands.
        if (selection_ < 0) {
            enter(kBagCommands);
        } else {
            selection_ = -1;
        }
        return;
    }
    if (!b.confirm) return;
    if (selection_ < 0) {
        selection_ = bag_.cursor;
        return;
    }
    // If row 4 is marked, confirming on row 7 swaps the two, while confirming on row 4 again uses
    // or discards it, as bagCommand_ says.
    if (selection_ != bag_.cursor) {
        state_game_.swapBagEntries(selection_, bag_.cursor);
        selection_ = -1;
        return;
    }
    // The mark goes before the command runs, so it is gone even when the item's value is 0 and
    // nothing is used.
    selection_ = -1;
    if (bagCommand_ == kDiscard) {
        // Thrown away at once: the help line has warned that nothing asks.
        state_game_.discardBagEntry(bag_.cursor);
        playSound(sound::kTakeOff);
    } else if (entry.value != 0) {
        beginUse({entry.itemId, -1, bag_.cursor});
    }
}

void MenuCore::bagCommandsInput(const MenuInput& in) {
    const MenuButtons& b = in.buttons;
    // The commands stop at both ends instead of wrapping round as the sort orders do.
    if (b.left) bagCommand_ = std::max(bagCommand_ - 1, 0);
    if (b.right) bagCommand_ = std::min(bagCommand_ + 1, static_cast<int>(kSort));
    if (b.cancel) {
        playSound(sound::kMenuBack);
        enter(kRoot);
        return;
    }
    if (!b.confirm) return;
    if (bagCommand_ == kSort) {
        state_game_.sortBag();
        // Sorting moves the entries, so the old cursor would point at some other item. Going back
        // to kUse also keeps a repeated confirm from sorting again.
        bag_ = ListPlace{};
        bagCommand_ = kUse;
        playSound(sound::kSorted);
        return;
    }
    playSound(sound::kConfirm);
    enter(kBagList);
}

void MenuCore::bagForSlotInput(const MenuInput& in) {
    const MenuButtons& b = in.buttons;
    moveInList(bag_, kBagUsed, b);
    if (b.detail) {
        detailItem_ = state_game_.bag[static_cast<size_t>(bag_.cursor)].itemId;
        return;
    }
    // □ goes round three pages: the bag, the ESP stock, the sort orders and back to the bag.
    if (in.squarePressed) {
        enter(kEspForSlot);
        return;
    }
    if (b.cancel) {
        state_game_.refreshOnMenuExit();
        enter(kEquipSlots);
        return;
    }
    if (!b.confirm) return;
    const RuleOutcome out = state_game_.equipFromBag(
        position_, slotCursors_[static_cast<size_t>(position_)], bag_.cursor);
    // The slots come back whether the rule accepts or refuses, and the answer is given after the
    // change of state.
    enter(kEquipSlots);
    answer(out, sound::kConfirm);
}

// ---- Item use
// ------------------------------------------------------------------------------------

void MenuCore::beginUse(const ItemInUse& use) {
    // startFieldUse decides how the use goes on. Nothing and Refused leave the state as it is; the
    // catalogue needs no returnState_ because its × goes to the root.
    const ItemRecord& item = state_game_.itemAt(use.itemId);
    switch (state_game_.startFieldUse(use)) {
    case FieldUseStart::Nothing:
        return;
    case FieldUseStart::Refused:
        refuse();
        return;
    case FieldUseStart::AreaMap:
        use_ = use;
        // Saved before enter changes the state, since areaMapInput goes back to it.
        returnState_ = state_;
        playSound(item.words[kItemSound]);
        view_.openAreaMap();
        enter(kAreaMapShown);
        return;
    case FieldUseStart::Catalogue:
        playSound(item.words[kItemSound]);
        enter(kCatalogue);
        return;
    case FieldUseStart::ChooseTarget:
        use_ = use;
        // This return state has to last through both the target choice and the message, as
        // useMessageInput reads it at the end.
        returnState_ = state_;
        target_ = state_game_.firstFieldTarget(use.itemId, target_);
        view_.captureBackdrop();
        enter(kChooseTarget);
        return;
    }
}

void MenuCore::chooseTargetInput(const MenuInput& in) {
    const MenuButtons& b = in.buttons;
    // A whole-party target has no single position to move from, so up and down are ignored.
    // Otherwise the cursor wraps and may rest on an empty position.
    if (target_ != kWholeParty) {
        if (b.up) target_ = wrap(target_ - 1, kPositions);
        if (b.down) target_ = wrap(target_ + 1, kPositions);
    }
    if (b.cancel) {
        enter(returnState_);
        return;
    }
    if (!b.confirm) return;
    // The whole-party value is tested first so that it is never used as an index into members.
    // Confirming on an empty position does nothing.
    if (target_ != kWholeParty && !state_game_.members[static_cast<size_t>(target_)].present())
        return;
    finishUse();
}

// The item takes effect here, before its words appear, so cutting the message short cancels
// nothing.
void MenuCore::finishUse() {
    const FieldUseResult result = state_game_.useOutsideBattle(use_, target_);
    playSound(result.sound);
    // The message goes through Shift-JIS to the glyph codes that useMessage_ holds.
    useMessage_ = encodeStoredText(toSjis(result.message));
    messageTimer_ = kMessageFrames;
    enter(kUseMessage);
}

void MenuCore::useMessageInput(const MenuInput& in) {
    if (in.buttons.confirm || in.buttons.cancel) messageTimer_ = 0;
    // Set to 30, the timer reaches 0 on the thirtieth call and the menu goes back; a button press
    // ends it in the same frame. The test keeps it from passing below 0, where the check for 0
    // would miss it.
    if (messageTimer_ > 0) --messageTimer_;
    if (messageTimer_ == 0) enter(returnState_);
}

void MenuCore::areaMapInput(const MenuInput& in) {
    if (!in.buttons.confirm && !in.buttons.cancel) return;
    view_.closeAreaMap();
    enter(returnState_);
}

// ---- The ESP stock
// -------------------------------------------------------------------------------

void MenuCore::espForSlotInput(const MenuInput& in) {
    const MenuButtons& b = in.buttons;
    moveInList(esp_, kEspEntries, b);
    if (b.detail) {
        detailItem_ = state_game_.espStock[static_cast<size_t>(esp_.cursor)].itemId;
        return;
    }
    if (in.squarePressed) {
        // While a row is selected, □ opens a gap at the cursor and × only clears the selection;
        // otherwise both change the state.
        if (selection_ >= 0) {
            state_game_.insertEspGap(esp_.cursor);
        } else {
            enter(kSortOrders);
        }
        return;
    }
    if (b.cancel) {
        if (selection_ >= 0) {
            selection_ = -1;
        } else {
            enter(kEspSlots);
        }
        return;
    }
    if (!b.confirm) return;
    const RuleOutcome out = state_game_.equipFromEsp(
        position_, slotCursors_[static_cast<size_t>(position_)], esp_.cursor);
    enter(kEspSlots);
    answer(out, sound::kConfirm);
}

void MenuCore::sortOrdersInput(const MenuInput& in) {
    const MenuButtons& b = in.buttons;
    // Up from order 0 gives ((-1 % 8) + 8) % 8 = 7, the order by hand.
    if (b.up) sortOrder_ = wrap(sortOrder_ - 1, kSortOrderCount);
    if (b.down) sortOrder_ = wrap(sortOrder_ + 1, kSortOrderCount);
    if (in.squarePressed) {
        enter(kBagForSlot);
        return;
    }
    if (b.cancel) {
        enter(kEspForSlot);
        return;
    }
    if (!b.confirm) return;
    if (sortOrder_ == kAutoOrder) {
        state_game_.sortEspAuto();
        playSound(sound::kSorted);
        enter(kEspForSlot);
    } else if (sortOrder_ == kManualOrderCommand) {
        // Cleared so that the first confirm of the manual order picks a row instead of swapping
        // with an old selection.
        selection_ = -1;
        enter(kManualOrder);
    } else {
        // Orders 1 to 6 are passed on as their own number and keep this page open, while the
        // automatic order returns to the stock.
        state_game_.sortEsp(sortOrder_);
        playSound(sound::kSorted);
    }
}

// The cursor is the same esp_ the slot choice uses, so the place in the stock carries over between
// the two.
void MenuCore::manualOrderInput(const MenuInput& in) {
    const MenuButtons& b = in.buttons;
    moveInList(esp_, kEspEntries, b);
    if (b.detail) {
        detailItem_ = state_game_.espStock[static_cast<size_t>(esp_.cursor)].itemId;
        return;
    }
    if (in.squarePressed) {
        state_game_.insertEspGap(esp_.cursor);
        return;
    }
    if (b.cancel) {
        if (selection_ >= 0) {
            selection_ = -1;
        } else {
            enter(kEspForSlot);
        }
        return;
    }
    if (!b.confirm) return;
    if (selection_ < 0) {
        selection_ = esp_.cursor;
        return;
    }
    // Unlike in the bag, confirming the marked row again has no meaning of its own: the swap is
    // called with the same row twice and the mark is cleared.
    state_game_.swapEspEntries(selection_, esp_.cursor);
    selection_ = -1;
}

// ---- The catalogue
// -------------------------------------------------------------------------------

void MenuCore::catalogueInput(const MenuInput& in) {
    const MenuButtons& b = in.buttons;
    const int count = static_cast<int>(state_game_.catalogue.size());
    moveInList(catalogue_, count, b);
    // An empty catalogue gives id 0 instead of reading an entry that does not exist.
    const int id = count > 0 ? state_game_.catalogue[static_cast<size_t>(catalogue_.cursor)] : 0;
    if (b.detail) {
        // Details only of what the party has seen.
        if (state_game_.seenInCatalogue(id)) detailItem_ = id;
        return;
    }
    if (in.squarePressed) {
        showUnseen_ = !showUnseen_;
        playSound(sound::kTakeOff);
        return;
    }
    if (b.cancel) enter(kRoot);
}
