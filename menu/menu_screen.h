// MenuScreen: draws the camp menu from what its rules expose: the page of the state, the hand
// on the entry under the cursor, the title and help boxes and the refusal shake. It keeps only
// what belongs to the picture: the ID card icons, the target page's backdrop, the area map.
#pragma once

#include "menu/menu_view.h"
#include "ui/backdrop.h"

#include <array>

class GameState;
class HandCursor;
class MenuCore;
class MessageSystem;
class WindowFrames;

// The drawing services the menu's pictures use. Each may be missing (tests of the rules run the
// scene without a screen's services); its part of the picture is then not drawn.
struct MenuPieces {
    WindowFrames* frames;
    MessageSystem* text;
    HandCursor* hand;
};
MenuPieces menuPieces();

class MenuScreen {
public:
    static constexpr int kIdCards = 7;

    MenuScreen(const GameState& state, const WalkingSprites& sprites);
    virtual ~MenuScreen();
    MenuScreen(const MenuScreen&) = delete;
    MenuScreen& operator=(const MenuScreen&) = delete;

    // Start-up: the ID card icons (a missing or damaged picture draws none and says so once).
    void loadStartUp();

    // The parts of a frame, in the frame's order around the input.
    void drawPage(const MenuCore& core);
    void drawCursor(const MenuCore& core);
    void drawTextBoxes(const MenuCore& core);
    // The shake's picture: the frame drawn twice, shifted both ways, half see-through.
    void drawShake(int offset);

    // What the rules ask of the picture.
    void captureBackdrop();
    void openAreaMap();
    void closeAreaMap();

private:
    // Pages (menu_screen_party.cpp, menu_screen_member.cpp, menu_screen_bag.cpp).
    void drawOverview(const MenuCore& core);
    void drawTargets(const MenuCore& core);
    void drawMember(const MenuCore& core);
    void drawBag(const MenuCore& core);
    void drawEspStock(const MenuCore& core);
    void drawMaterials(const MenuCore& core);
    void drawJumpList(const MenuCore& core);
    void drawCatalogue(const MenuCore& core);
    void drawRecords(const MenuCore& core);
    // The scroll bar beside a list of `count` entries whose first shown entry is `first`.
    void drawScrollBar(int first, int count) const;
    // The member's sprite as the ailments show it: walking when well, still with a shadow when
    // ill, tinted blue when fainted.
    void drawMemberSprite(int x, int y, int position, int frameCount) const;
    // The ailment words of a position, as glyph codes.
    std::string ailmentWords(int position) const;
    // The item information panel of △ (menu_info_panel.cpp).
    void drawInfoPanel(int itemId) const;

    const GameState& state_;
    const WalkingSprites& sprites_;
    std::array<int, kIdCards> idCards_{};
    Backdrop backdrop_; // the picture the target page is drawn over
    int areaMap_ = -1;
    int shakeCopy_ = -1;
};
