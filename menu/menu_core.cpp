// The camp menu's state machine: the state table, opening and leaving, the root, choosing a
// member, the member's slots and the formation.
#include "menu/menu_core.h"

#include "menu/menu_text.h"
#include "party/game_ids.h"
#include "party/game_state.h"
#include "party/scene_links.h"
#include "party/stored_text.h"

#include <algorithm>

// Runs the camp menu as a table of states, each row giving a page, a title, an input handler and a
// text builder. input() calls the handler of the current state, which moves on through enter();
// updateTexts() then looks the row up again, so it builds the texts of the new state. The opening
// functions enter a first state and build its texts themselves. Handlers share position_ (the
// party position), command_ (the root's cursor) and selection_, a marked entry that is -1 when
// there is none. leave() is the way out, handing the changes to the game state and closing the
// menu.
struct MenuStateTable {
    using C = MenuCore;
    static constexpr std::array<MenuCore::Row, kMenuStateCount> kRows{{
        {kRoot, MenuPage::Overview, "MENU", &C::rootInput, &C::rootTexts},
        {kChooseStatusMember, MenuPage::Overview, "のうりょく", &C::chooseMemberInput,
         &C::chooseMemberTexts},
        {kMemberSlots, MenuPage::Member, "のうりょく", &C::slotsInput, &C::slotTexts},
        {kBagList, MenuPage::Bag, "アイテム", &C::bagListInput, &C::bagTexts},
        {kChooseEquipMember, MenuPage::Overview, "そうび", &C::chooseMemberInput,
         &C::chooseMemberTexts},
        {kEquipSlots, MenuPage::Member, "そうび", &C::slotsInput, &C::slotTexts},
        {kBagForSlot, MenuPage::Bag, "そうび", &C::bagForSlotInput, &C::bagTexts},
        {kChooseEspMember, MenuPage::Overview, "ESPそうび", &C::chooseMemberInput,
         &C::chooseMemberTexts},
        {kEspSlots, MenuPage::Member, "ESPそうび", &C::slotsInput, &C::slotTexts},
        {kFormation, MenuPage::Overview, "たいれつ", &C::formationInput, &C::formationTexts},
        {kBagCommands, MenuPage::Bag, "アイテム", &C::bagCommandsInput, &C::bagCommandTexts},
        {kChooseTarget, MenuPage::Targets, "アイテム", &C::chooseTargetInput, &C::useTexts},
        {kUseMessage, MenuPage::Targets, "アイテム", &C::useMessageInput, &C::useTexts},
        {kAreaMapShown, MenuPage::AreaMap, "", &C::areaMapInput, &C::useTexts},
        {kEspForSlot, MenuPage::EspStock, "ESP", &C::espForSlotInput, &C::espTexts},
        {kSortOrders, MenuPage::EspStock, "ならびかえ", &C::sortOrdersInput, &C::sortOrderTexts},
        {kManualOrder, MenuPage::EspStock, "いれかえ", &C::manualOrderInput, &C::espTexts},
        {kMaterialsHeld, MenuPage::Materials, "ざいりょう", &C::materialsInput, &C::materialTexts},
        {kMaterialsAll, MenuPage::Materials, "ざいりょう", &C::materialsInput, &C::materialTexts},
        {kJumpCommands, MenuPage::JumpList, "JUMP", &C::jumpCommandsInput, &C::jumpTexts},
        {kJumpList, MenuPage::JumpList, "JUMP", &C::jumpListInput, &C::jumpTexts},
        {kCatalogue, MenuPage::Catalogue, "カタログ", &C::catalogueInput, &C::catalogueTexts},
        {kRecords, MenuPage::Records, "じょうほう", &C::recordsInput, &C::recordsTexts},
    }};

    static constexpr bool inStateOrder() {
        for (size_t i = 0; i < kRows.size(); ++i)
            if (kRows[i].state != static_cast<MenuState>(i)) return false;
        return true;
    }
};
// row() uses the state's number as an index, so a row out of place would run another state's
// handlers; this turns such a slip into a build error.
static_assert(MenuStateTable::inStateOrder(), "row i of the menu's state table is state i");

const MenuCore::Row& MenuCore::row(MenuState s) {
    // A state number outside the table gets the first or last row instead of a read past the
    // array.
    return MenuStateTable::kRows[static_cast<size_t>(std::clamp<int>(s, 0, kMenuStateCount - 1))];
}

MenuCore::MenuCore(GameState& state, SceneLinks& links, MenuAudio& audio, MenuView& view)
    : state_game_(state), links_(links), audio_(audio), view_(view) {}

MenuPage MenuCore::page() const {
    return row(state_).page;
}

void MenuCore::openFromField(const std::string& placeName) {
    placeName_ = encodeStoredText(placeName);
    resetForOpening();
    enter(kRoot);
    updateTexts();
}

// Enters the records page without passing the root, and leaves placeName_ as the last
// openFromField() set it.
void MenuCore::openRecords() {
    resetForOpening();
    enter(kRecords);
    updateTexts();
}

void MenuCore::resetForOpening() {
    selection_ = -1;
    shake_ = 0;
    squareFrames_ = 0;
    jumpedAway_ = false;
    messageTimer_ = 0;
    detailItem_ = -1;
    // The cursors stay where the last visit left them, within what the party has now.
    if (jumpCursor_ > state_game_.progress[kJumpSlotsMax]) {
        // The progress value is the last usable index, not a count: with 5 there, cursor 5 is kept
        // and cursor 6 goes back to the top.
        jumpCursor_ = 0;
        jumpFirst_ = 0;
    }
}

// Clearing the count keeps a square press begun in one state from being taken for a short press in
// the next. selection_ is not touched, so a handler that must not carry a mark over clears it
// first.
void MenuCore::enter(MenuState s) {
    state_ = s;
    squareFrames_ = 0;
}

// Only the shake, with no sound or message; shakeStep() counts it down to zero. refuseWith() is
// the audible form, and a null reason there leaves just the sound.
void MenuCore::refuse() {
    shake_ = kShakeFrames;
}

void MenuCore::refuseWith(const char* reasonUtf8) {
    playSound(sound::kRefused);
    if (reasonUtf8 != nullptr) view_.notice(reasonUtf8);
}

void MenuCore::answer(const RuleOutcome& out, int successSound) {
    if (out.refused) {
        refuseWith(out.reason);
    } else {
        playSound(successSound);
    }
}

// Used by the root, the records page and a teleport. state_ stays as it was, since both ways of
// opening enter a state of their own.
void MenuCore::leave() {
    // The common exit: what the party now holds, the field's pages, the catalogue.
    state_game_.refreshOnMenuExit();
    links_.closeCampMenu();
    state_game_.updateCatalogue();
}

void MenuCore::input(const MenuInput& in) {
    rHeld_ = in.rHeld;
    // Cleared before each handler runs, so an item's details last only while the handler sets them
    // again on every call.
    detailItem_ = -1;
    (this->*row(state_).input)(in);
}

void MenuCore::updateTexts() {
    title_ = menuCodes(row(state_).title);
    (this->*row(state_).texts)();
}

void MenuCore::shakeStep() {
    if (shake_ > 0) --shake_;
}

// ---- The root -----------------------------------------------------------------------------------

void MenuCore::rootInput(const MenuInput& in) {
    const MenuButtons& b = in.buttons;
    if (b.up) command_ = wrap(command_ - 1, kCommands);
    if (b.down) command_ = wrap(command_ + 1, kCommands);
    if (b.cancel) {
        playSound(sound::kMenuBack);
        leave();
        return;
    }
    if (!b.confirm) return;
    MenuState next = kRoot;
    switch (command_) {
    case kStatus:
        next = kChooseStatusMember;
        break;
    case kItems:
        next = kBagList;
        // Coming from the root, the bag starts on the use command whatever was chosen there last.
        bagCommand_ = kUse;
        break;
    case kEquip:
        next = kChooseEquipMember;
        break;
    case kEsp:
        next = kChooseEspMember;
        break;
    case kMaterials:
        next = kMaterialsHeld;
        break;
    case kFormationCommand:
        next = kFormation;
        break;
    case kJump:
        next = kJumpCommands;
        break;
    default:
        // The file list has its page still to come.
        refuse();
        return;
    }
    playSound(sound::kConfirm);
    // A mark means a slot, a party position or a jump point depending on the state, so none may
    // reach the next page.
    selection_ = -1;
    view_.forgetRepeats();
    enter(next);
}

// ---- Choosing a member and the member's slots
// ----------------------------------------------------

namespace {

// The slot states and the member choice each belongs to, and the root command of each.
MenuState memberChoiceOf(MenuState slots) {
    return slots == kEquipSlots ? kChooseEquipMember
           : slots == kEspSlots ? kChooseEspMember
                                : kChooseStatusMember;
}
// The inverse of memberChoiceOf() for the three pairs, so confirm and cancel lead back and forth
// between the same two states; any other state counts as status.
MenuState slotsOf(MenuState choice) {
    return choice == kChooseEquipMember ? kEquipSlots
           : choice == kChooseEspMember ? kEspSlots
                                        : kMemberSlots;
}

} // namespace

void MenuCore::chooseMemberInput(const MenuInput& in) {
    const MenuButtons& b = in.buttons;
    if (b.up) position_ = wrap(position_ - 1, kPositions);
    if (b.down) position_ = wrap(position_ + 1, kPositions);
    if (b.cancel) {
        playSound(sound::kMenuBack);
        enter(kRoot);
        return;
    }
    if (!b.confirm) return;
    // The cursor may rest on an empty position; only confirming it is refused. This matters
    // because the slot pages work on whoever stands at position_.
    if (!state_game_.members[static_cast<size_t>(position_)].present()) {
        refuse();
        return;
    }
    playSound(sound::kConfirm);
    selection_ = -1;
    enter(slotsOf(state_));
}

void MenuCore::nextPresentPosition(int step) {
    // The last round comes back to the starting position, so a lone member stays selected, and
    // with nobody present position_ is unchanged. With members at 0 and 2 only, a step of 1 from 0
    // skips 1 and lands on 2.
    for (int k = 1; k <= kPositions; ++k) {
        const int p = wrap(position_ + step * k, kPositions);
        if (state_game_.members[static_cast<size_t>(p)].present()) {
            position_ = p;
            return;
        }
    }
}

void MenuCore::slotsInput(const MenuInput& in) {
    const MenuButtons& b = in.buttons;
    int& cursor = slotCursors_[static_cast<size_t>(position_)];
    if (b.up) cursor = wrap(cursor - 1, kUsedSlots);
    if (b.down) cursor = wrap(cursor + 1, kUsedSlots);
    // A mark holds only a slot number, and swapSlots() takes a single position, so the member
    // cannot be changed while one is set.
    if (selection_ < 0) {
        if (b.right || b.pageDown) nextPresentPosition(1);
        if (b.left || b.pageUp) nextPresentPosition(-1);
    }
    // Read afresh, because paging may have changed position_ while `cursor` still refers to the
    // former member's entry.
    const int slot = slotCursors_[static_cast<size_t>(position_)];
    if (b.detail) {
        detailItem_ =
            state_game_.equipment[static_cast<size_t>(position_)][static_cast<size_t>(slot)].itemId;
        return;
    }
    if (b.cancel) {
        playSound(sound::kMenuBack);
        // On the status slots the first cancel only drops the mark, and the next one goes back to
        // choosing a member.
        if (state_ == kMemberSlots && selection_ >= 0) {
            selection_ = -1;
        } else {
            selection_ = -1;
            enter(memberChoiceOf(state_));
        }
        return;
    }
    if (b.confirm) {
        switch (state_) {
        case kMemberSlots:
            slotConfirm();
            break;
        case kEquipSlots:
            enter(kBagForSlot);
            break;
        default:
            enter(kEspForSlot);
            break;
        }
        return;
    }
    squareOnSlots(in);
}

void MenuCore::slotConfirm() {
    const int slot = slotCursors_[static_cast<size_t>(position_)];
    // Confirming slot 2 and then slot 4 swaps them; confirming slot 2 twice uses its item.
    if (selection_ < 0) {
        selection_ = slot;
        return;
    }
    if (selection_ != slot) {
        state_game_.swapSlots(position_, selection_, slot);
        selection_ = -1;
        return;
    }
    selection_ = -1;
    const auto& ailment = state_game_.ailments[static_cast<size_t>(position_)].bytes;
    // Reached only for use, as the swap has already returned: a fainted or paralysed member can
    // still have slots rearranged. An empty slot, with value 0, does nothing and is not refused.
    if (ailment[kAilmentFainted] != 0 || ailment[kAilmentParalysed] != 0) {
        refuse();
        return;
    }
    const EquipSlot& s =
        state_game_.equipment[static_cast<size_t>(position_)][static_cast<size_t>(slot)];
    if (s.value != 0) beginUse({s.itemId, position_, slot});
}

void MenuCore::squareOnSlots(const MenuInput& in) {
    if (in.squareHeld) {
        // Testing for equality makes the item come off once per hold: the count runs on past the
        // limit, and later calls return here.
        if (++squareFrames_ != kSquareHoldFrames) return;
        // Held long enough: the item under the cursor comes off.
        const RuleOutcome out =
            state_game_.unequip(position_, slotCursors_[static_cast<size_t>(position_)]);
        answer(out, sound::kTakeOff);
        return;
    }
    const int held = squareFrames_;
    squareFrames_ = 0;
    // On release, zero means there was no press, and a count at the limit or above has already
    // taken the item off.
    if (held == 0 || held >= kSquareHoldFrames) return;
    // A short press turns the page to the next kind of slot work.
    if (state_ == kEquipSlots) {
        // command_ moves along with the page, so backing out to the root finds its cursor on the
        // matching command. The pages turn from equipment to ESP to status and round again, but a
        // mark on the status slots stops the turn.
        command_ = kEsp;
        enter(kEspSlots);
    } else if (state_ == kEspSlots) {
        command_ = kStatus;
        enter(kMemberSlots);
    } else if (selection_ < 0) {
        command_ = kEquip;
        enter(kEquipSlots);
    }
}

// ---- Formation
// -----------------------------------------------------------------------------------

void MenuCore::formationInput(const MenuInput& in) {
    const MenuButtons& b = in.buttons;
    if (b.up) position_ = wrap(position_ - 1, kPositions);
    if (b.down) position_ = wrap(position_ + 1, kPositions);
    if (b.cancel) {
        // Cancel drops the mark and leaves in one press, unlike on the status slots.
        selection_ = -1;
        enter(kRoot);
        return;
    }
    if (!b.confirm) return;
    if (selection_ < 0) {
        selection_ = position_;
        return;
    }
    if (selection_ != position_) {
        state_game_.swapPositions(selection_, position_);
        // Slot cursors are kept by position, so they are swapped too and each member keeps their
        // own.
        std::swap(slotCursors_[static_cast<size_t>(selection_)],
                  slotCursors_[static_cast<size_t>(position_)]);
    }
    selection_ = -1;
}

// ---- Materials
// -----------------------------------------------------------------------------------

void MenuCore::materialsInput(const MenuInput& in) {
    const MenuButtons& b = in.buttons;
    // Two columns, no wrapping.
    if (b.down && materialCursor_ + 2 < kMaterialKinds) materialCursor_ += 2;
    // With five kinds, down from 2 reaches 4 but down from 3 stays, as nothing lies below; left
    // and right run on across row ends.
    if (b.up && materialCursor_ >= 2) materialCursor_ -= 2;
    if (b.right && materialCursor_ + 1 < kMaterialKinds) ++materialCursor_;
    if (b.left && materialCursor_ > 0) --materialCursor_;
    if (in.squarePressed) {
        playSound(sound::kMenuBack);
        // Both states share this handler and materialCursor_, so switching the view keeps the
        // cursor on the same kind.
        enter(state_ == kMaterialsHeld ? kMaterialsAll : kMaterialsHeld);
        return;
    }
    if (b.cancel) enter(kRoot);
}

// ---- The jump list
// -------------------------------------------------------------------------------

bool MenuCore::jumpCommandAllowed(int command) const {
    const int32_t bits = state_game_.progress[kStateBits];
    // The two bits work in opposite senses: with both clear, teleporting is allowed and
    // registering is not. Exchanging depends on neither.
    if (command == kTeleport) return (bits & kStateTeleportForbidden) == 0;
    if (command == kRegister) return (bits & kStateJumpRegisterAllowed) != 0;
    return true;
}

void MenuCore::jumpCommandsInput(const MenuInput& in) {
    const MenuButtons& b = in.buttons;
    if (b.left) jumpCommand_ = std::max(jumpCommand_ - 1, 0);
    if (b.right) jumpCommand_ = std::min(jumpCommand_ + 1, static_cast<int>(kExchange));
    if (b.cancel) {
        enter(kRoot);
        return;
    }
    if (!b.confirm) return;
    // Permission is tested here, before the list opens; jumpListInput() does not ask again.
    if (!jumpCommandAllowed(jumpCommand_)) {
        refuse();
        return;
    }
    selection_ = -1;
    enter(kJumpList);
}

void MenuCore::jumpListInput(const MenuInput& in) {
    const MenuButtons& b = in.buttons;
    // The progress value is the last index, so 5 gives the six entries 0 to 5; the clamp keeps the
    // cursor at or below kJumpPointCount - 2 whatever is stored.
    const int last = std::clamp<int>(state_game_.progress[kJumpSlotsMax], 0, kJumpPointCount - 2);
    if (b.up) jumpCursor_ = wrap(jumpCursor_ - 1, last + 1);
    if (b.down) jumpCursor_ = wrap(jumpCursor_ + 1, last + 1);
    // Moves the view no further than needed. If ten rows were in view, cursor 12 would need a
    // first row from 3 to 12, so a view starting at 0 would move to 3.
    jumpFirst_ = std::clamp(jumpFirst_, jumpCursor_ - kJumpRows + 1, jumpCursor_);
    if (b.cancel) {
        if (selection_ >= 0) {
            selection_ = -1;
        } else {
            enter(kJumpCommands);
        }
        return;
    }
    if (!b.confirm) return;
    const JumpPoint& point = state_game_.jumpPoints[static_cast<size_t>(jumpCursor_)];
    switch (jumpCommand_) {
    case kTeleport: {
        // A negative map id marks a point with nowhere to go.
        if (point.mapId < 0) {
            refuse();
            return;
        }
        playSound(sound::kWarp);
        // Copied because `point` refers into the game state, which leave() updates before the jump
        // is made.
        const JumpPoint to = point;
        jumpedAway_ = true;
        leave();
        links_.longJump(to.mapId, to.x, to.y);
        return;
    }
    case kRegister:
        playSound(sound::kConfirm);
        state_game_.setCurrentPlace(jumpCursor_);
        view_.notice(std::to_string(jumpCursor_ + 1) + "ばんに＿とうろくしました。");
        // Confirming straight on now leads to teleport and not to overwriting another entry.
        jumpCommand_ = kTeleport;
        enter(kJumpCommands);
        return;
    default:
        // The first confirm marks and the second swaps. The map id is not tested, so a point
        // without a destination can be moved as well.
        if (selection_ < 0) {
            selection_ = jumpCursor_;
        } else {
            state_game_.swapJumpPoints(selection_, jumpCursor_);
            selection_ = -1;
        }
        return;
    }
}

// ---- Records
// -------------------------------------------------------------------------------------

void MenuCore::recordsInput(const MenuInput& in) {
    // Cancel closes the whole menu, as the root has no command that leads to this page.
    if (!in.buttons.cancel) return;
    playSound(sound::kMenuBack);
    leave();
}
