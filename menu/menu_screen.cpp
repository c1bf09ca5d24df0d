// The camp menu's frame parts: the page of the state, the hand, the two text boxes, the shake,
// and the pictures the rules ask for.
#include "menu/menu_screen.h"

#include "data/file_problems.h"
#include "menu/menu_core.h"
#include "menu/menu_text.h"
#include "party/game_state.h"
#include "platform/kit.h"
#include "platform/service.h"
#include "ui/hand_cursor.h"
#include "ui/load_image.h"
#include "ui/message_system.h"
#include "ui/window_frames.h"

#include <algorithm>

namespace {

// Draws one frame of the menu from what MenuCore reports, without changing MenuCore or the game
// state. The page goes first, the hand and text boxes lie over it, and the shake copies whatever
// is already on the screen, so it has to come after them. The hand's coordinates are worked out
// apart from the pages' text coordinates, so the two must be changed together. Image handles are
// kept between frames, with -1 standing for no image.
constexpr const char* kIdCardFile = "system\\idcard.png";
constexpr const char* kAreaMapFile = "img\\arcmap.png";

// Where the hand points for each kind of list.
struct Mark {
    int x, y;
};
// Follows the command words of drawOverview: command 3 gives y 58, the row of the fourth word.
Mark commandMark(int command) {
    return {226, 10 + 16 * command};
}
// Level with the member's name in drawOverview, which is written 10 above that row's y of 38 + 48
// * position.
Mark memberMark(int position) {
    return {56, 28 + 48 * position};
}
Mark slotMark(int slot) {
    return {161, 37 + 16 * slot};
}
// Shared by the bag, ESP stock and catalogue, which use one grid. The entry is counted from the
// first one shown, so entry == first lands at 57, 36; an entry before first would fall outside the
// grid, so callers check a selection beforehand.
Mark bagMark(int entry, int first) {
    const int i = entry - first;
    return {57 + 116 * (i % kListColumns), 36 + 16 * (i / kListColumns)};
}
Mark bagCommandMark(int command) {
    return {140 + 50 * command, 10};
}
// The same x values as kCommands in drawJumpList.
constexpr int kJumpCommandX[] = {136, 188, 228};
Mark targetMark(int position) {
    return {102, 61 + 36 * position};
}

} // namespace

MenuPieces menuPieces() {
    return {Service<WindowFrames>::tryGet(), Service<MessageSystem>::tryGet(),
            Service<HandCursor>::tryGet()};
}

MenuScreen::MenuScreen(const GameState& state, const WalkingSprites& sprites)
    : state_(state), sprites_(sprites) {
    // Zero-filled handles would pass the test against -1 in drawOverview, so the icons start as
    // explicitly absent.
    idCards_.fill(-1);
}

MenuScreen::~MenuScreen() = default;

void MenuScreen::loadStartUp() {
    // Cuts one row of seven icons, so the picture has to hold 42 x 8 pixels. On failure the whole
    // array goes back to -1, leaving no half-filled set.
    if (DxLoadDivImage(kIdCardFile, kIdCards, kIdCards, 1, 6, 8, idCards_.data()) != 0) {
        idCards_.fill(-1);
        reportFileProblem(kIdCardFile,
                          missingOr(kIdCardFile, "is not a picture of seven 6 x 8 card icons; "
                                                 "the ID cards are not drawn"));
    }
}

void MenuScreen::drawPage(const MenuCore& core) {
    switch (core.page()) {
    case MenuPage::Overview:
        drawOverview(core);
        break;
    case MenuPage::Member:
        drawMember(core);
        break;
    case MenuPage::Bag:
        drawBag(core);
        break;
    case MenuPage::EspStock:
        drawEspStock(core);
        break;
    case MenuPage::Materials:
        drawMaterials(core);
        break;
    case MenuPage::JumpList:
        drawJumpList(core);
        break;
    case MenuPage::Catalogue:
        drawCatalogue(core);
        break;
    case MenuPage::Records:
        drawRecords(core);
        break;
    case MenuPage::Targets:
        drawTargets(core);
        break;
    case MenuPage::AreaMap:
        if (areaMap_ != -1) DxDrawImage(0, 0, areaMap_, 0);
        break;
    }
}

void MenuScreen::drawCursor(const MenuCore& core) {
    HandCursor* hand = menuPieces().hand;
    // Without a hand the method ends here, so the information panel at its end is not drawn
    // either.
    if (hand == nullptr) return;
    // A still hand marks an entry already picked; the other one follows the cursor and is drawn
    // later, so it lies on top when both meet.
    auto at = [&](Mark m, bool still = false, bool faded = false) {
        hand->draw(m.x, m.y, still, faded);
    };
    const int selection = core.selection();
    switch (core.state()) {
    case kRoot:
        at(commandMark(core.command()));
        break;
    case kChooseStatusMember:
    case kChooseEquipMember:
    case kChooseEspMember:
        at(memberMark(core.position()));
        break;
    case kFormation:
        // A negative selection means that nothing has been picked yet.
        if (selection >= 0) at(memberMark(selection), true);
        at(memberMark(core.position()));
        break;
    case kMemberSlots:
    case kEquipSlots:
    case kEspSlots:
        if (selection >= 0) at(slotMark(selection), true);
        // The slot cursor is asked for by member position, so the hand depends on whose slots are
        // open.
        at(slotMark(core.slotCursor(core.position())));
        break;
    case kBagList:
    case kBagForSlot:
        // The picked entry may have been scrolled out of view; its hand is drawn only while it
        // lies among the kListPage entries shown.
        if (selection >= core.bagFirst() && selection < core.bagFirst() + kListPage)
            at(bagMark(selection, core.bagFirst()), true);
        at(bagMark(core.bagCursor(), core.bagFirst()));
        break;
    case kBagCommands:
        at(bagCommandMark(core.bagCommand()));
        break;
    case kEspForSlot:
    case kManualOrder:
        if (selection >= core.espFirst() && selection < core.espFirst() + kListPage)
            at(bagMark(selection, core.espFirst()), true);
        at(bagMark(core.espCursor(), core.espFirst()));
        break;
    case kMaterialsHeld:
    case kMaterialsAll: {
        const int m = core.materialCursor();
        // Two columns with rows 17 apart, level with the count that drawMaterials writes 4 below
        // the icon's top. Material 5 gives 173, 74.
        at({57 + 116 * (m % 2), 40 + 17 * (m / 2)});
        break;
    }
    case kCatalogue:
        at(bagMark(core.catalogueCursor(), core.catalogueFirst()));
        break;
    case kJumpCommands:
        at({kJumpCommandX[core.jumpCommand()], 11});
        break;
    case kJumpList:
        // This list has a single column, so the row is simply the distance from the first point
        // shown.
        if (selection >= core.jumpFirst() && selection < core.jumpFirst() + MenuCore::kJumpRows)
            at({57, 36 + 16 * (selection - core.jumpFirst())}, true);
        at({57, 36 + 16 * (core.jumpCursor() - core.jumpFirst())});
        break;
    case kSortOrders:
        // The hand in the stock stays still while a second one moves through the window of orders
        // laid over it.
        at(bagMark(core.espCursor(), core.espFirst()), true);
        at({136, 50 + 16 * core.sortOrder()});
        break;
    case kChooseTarget:
    case kUseMessage:
        if (core.target() != kWholeParty) {
            at(targetMark(core.target()));
        } else {
            // The whole party: a faded hand at every member.
            for (int p = 0; p < kPositions; ++p)
                if (state_.members[static_cast<size_t>(p)].present())
                    at(targetMark(p), false, true);
        }
        break;
    default:
        break;
    }
    // Comes after the switch so that the panel covers the hand; a negative item means no panel is
    // open.
    if (core.detailItem() >= 0) drawInfoPanel(core.detailItem());
}

void MenuScreen::drawTextBoxes(const MenuCore& core) {
    if (core.state() == kAreaMapShown) return;
    const MenuPieces pieces = menuPieces();
    WindowFrames* const frames = pieces.frames;
    MessageSystem* const text = pieces.text;
    if (frames != nullptr) {
        frames->draw(38, 0, 104, 22, 0);
        frames->draw(37, 216, 283, 239, 0);
    }
    if (text == nullptr) return;
    text->drawCodes(48, 8, 8, 1, core.title().c_str());
    text->drawCodes(45, 224, 30, 1, core.help().c_str());
}

void MenuScreen::drawShake(int offset) {
    if (offset <= 0) return;
    // Made at the first shake and kept for later ones; if it cannot be made, the frame stays
    // unshaken and the next call tries again.
    if (shakeCopy_ == -1) shakeCopy_ = DxMakeImage(320, 240, 0);
    if (shakeCopy_ == -1) return;
    // The copy is needed because the screen is both the source and the target of the two shifted
    // draws.
    GetDrawScreenGraph(0, 0, 320, 240, shakeCopy_);
    DxSetBlendMode(1, 128);
    DxDrawImage(offset, 0, shakeCopy_, 0);
    DxDrawImage(-offset, 0, shakeCopy_, 0);
    // The blend mode stays set in DxLib until changed, so without this later drawing would be half
    // see-through too.
    DxSetBlendMode(0, 0);
}

void MenuScreen::drawScrollBar(int first, int count) const {
    WindowFrames* frames = menuPieces().frames;
    if (frames == nullptr) return;
    // A small frame that moves down the right edge as the first row shown goes down the list.
    constexpr int kTop = 30;
    constexpr int kTravel = 144;
    constexpr int kHeight = 40;
    // Rows are rounded up so that a partly filled last row counts. The minimum of 1 prevents a
    // division by zero when the whole list fits on the page.
    const int lastFirstRow = std::max((count + kListColumns - 1) / kListColumns - kListRows, 1);
    // Multiplies before dividing to keep integer precision. With 12 as the last first row, row 3
    // gives 30 + 144 * 3 / 12 = 66 and row 12 gives 174.
    const int y = kTop + kTravel * (first / kListColumns) / lastFirstRow;
    frames->draw(270, y, 281, y + kHeight, 1);
}

void MenuScreen::captureBackdrop() {
    // Has to happen before the target page is first drawn, since drawTargets paints this picture
    // beneath its window.
    backdrop_.capture();
}

void MenuScreen::openAreaMap() {
    // Releases a map that is still open, as its handle would otherwise be overwritten and lost.
    closeAreaMap();
    areaMap_ = LoadImage(kAreaMapFile);
    if (areaMap_ == -1)
        reportFileProblem(kAreaMapFile, missingOr(kAreaMapFile, "could not be read as a picture; "
                                                                "the area map is not drawn"));
}

void MenuScreen::closeAreaMap() {
    // The map is a whole screen of picture: it is kept only while it is shown.
    if (areaMap_ != -1) DxDeleteImage(areaMap_);
    // Makes a second close harmless and stops drawPage from using the deleted handle.
    areaMap_ = -1;
}
