// The camp menu's rules without its screen: one state machine over the game state, run one
// frame at a time. A state is one row of the state table (its page, its input, its texts); ×
// always goes one step back. What the screen shows is exposed as state (page, cursors, the
// selection, the title and help texts, the shake); sounds go to a MenuAudio, notices and the
// backdrop to a MenuView, and leaving goes through the scene links.
#pragma once

#include "menu/list_moves.h"
#include "menu/menu_states.h"
#include "menu/menu_view.h"
#include "party/field_use.h"
#include "ui/menu_buttons.h"

#include <array>
#include <string>

class GameState;
struct RuleOutcome;
class SceneLinks;

// The buttons of one frame as the menu reads them: the menu buttons, and □ and Ｒ as held.
struct MenuInput {
    MenuButtons buttons;
    bool squarePressed = false;
    bool squareHeld = false;
    bool rHeld = false;
};

// Layout shared by the item lists: two columns, eleven rows in view.
constexpr int kListColumns = 2;
constexpr int kListRows = 11;
constexpr int kListPage = kListColumns * kListRows;

class MenuCore {
public:
    static constexpr int kCommands = 8;
    static constexpr int kSquareHoldFrames = 21; // □ held this long takes the slot's item off
    static constexpr int kShakeFrames = 5;
    static constexpr int kMessageFrames = 30;

    // Root commands, in the window's order.
    enum Command : int {
        kStatus,
        kItems,
        kEquip,
        kEsp,
        kMaterials,
        kFormationCommand,
        kJump,
        kSave
    };
    // The ESP stock's orders: 0 the automatic one, 1..6 by a property, 7 by hand.
    static constexpr int kSortOrderCount = 8;
    static constexpr int kAutoOrder = 0;
    static constexpr int kManualOrderCommand = 7;
    // Jump sub-commands.
    enum JumpCommand : int { kTeleport, kRegister, kExchange };
    static constexpr int kJumpRows = 11;
    // Bag sub-commands.
    enum BagCommand : int { kUse, kDiscard, kSort };

    MenuCore(GameState& state, SceneLinks& links, MenuAudio& audio, MenuView& view);
    virtual ~MenuCore() = default;
    MenuCore(const MenuCore&) = delete;
    MenuCore& operator=(const MenuCore&) = delete;

    // The camp menu from the field: the root with the place name (Shift-JIS) as help. The
    // cursors stay where the last visit left them.
    void openFromField(const std::string& placeName);
    // The records page, opened by a script; × leaves the menu.
    void openRecords();
    // One frame of input (the screen draws before and after it).
    void input(const MenuInput& in);
    // The texts of the current state, set after the input of each frame.
    void updateTexts();
    // One frame of the refusal shake (the screen shows its offset first).
    void shakeStep();
    // Counters for the animation of sprites and the hand, advanced once a frame.
    void tick() { ++frameCount_; }

    // ---- What the screen shows -----------------------------------------------------------------
    MenuState state() const { return state_; }
    MenuPage page() const;
    int command() const { return command_; }
    int position() const { return position_; }
    int slotCursor(int position) const { return slotCursors_[static_cast<size_t>(position & 3)]; }
    int bagCursor() const { return bag_.cursor; }
    int bagFirst() const { return bag_.first; }
    int bagCommand() const { return bagCommand_; }
    int espCursor() const { return esp_.cursor; }
    int espFirst() const { return esp_.first; }
    int sortOrder() const { return sortOrder_; }
    int materialCursor() const { return materialCursor_; }
    int catalogueCursor() const { return catalogue_.cursor; }
    int catalogueFirst() const { return catalogue_.first; }
    bool showUnseen() const { return showUnseen_; }
    int jumpCommand() const { return jumpCommand_; }
    int jumpCursor() const { return jumpCursor_; }
    int jumpFirst() const { return jumpFirst_; }
    // The party has just long-jumped away: the wipe covers the screen, nothing more is drawn.
    bool jumpedAway() const { return jumpedAway_; }
    // Whether a jump command can be chosen where the party is.
    bool jumpCommandAllowed(int command) const;
    int selection() const { return selection_; }
    int target() const { return target_; }
    int shake() const { return shake_; }
    int frameCount() const { return frameCount_; }
    bool rHeld() const { return rHeld_; }
    // The item whose details △ shows this frame, or -1.
    int detailItem() const { return detailItem_; }
    const ItemInUse& itemInUse() const { return use_; }
    // Title (at most 8 glyphs) and help line (at most 30), as glyph codes.
    const std::string& title() const { return title_; }
    const std::string& help() const { return help_; }
    const GameState& game() const { return state_game_; }

    // One row of the state table: the page a state shows, its title (UTF-8), the input it
    // takes and how it sets its texts.
    struct Row {
        MenuState state;
        MenuPage page;
        const char* title;
        void (MenuCore::*input)(const MenuInput&);
        void (MenuCore::*texts)();
    };
    static const Row& row(MenuState s);

private:
    friend struct MenuStateTable;

    void enter(MenuState s);
    void resetForOpening();
    void refuse(); // the shake, no words
    void refuseWith(const char* reasonUtf8);
    // A rule's answer to the player: the refusal with its words, or the sound of success.
    void answer(const RuleOutcome& out, int successSound);
    void leave();
    void playSound(int effect) { audio_.playSound(effect); }

    // Inputs, one per kind of state (menu_core.cpp, menu_core_items.cpp).
    void rootInput(const MenuInput& in);
    void chooseMemberInput(const MenuInput& in);
    void slotsInput(const MenuInput& in);
    void bagListInput(const MenuInput& in);
    void bagCommandsInput(const MenuInput& in);
    void bagForSlotInput(const MenuInput& in);
    void formationInput(const MenuInput& in);
    void chooseTargetInput(const MenuInput& in);
    void useMessageInput(const MenuInput& in);
    void areaMapInput(const MenuInput& in);
    void espForSlotInput(const MenuInput& in);
    void sortOrdersInput(const MenuInput& in);
    void manualOrderInput(const MenuInput& in);
    void materialsInput(const MenuInput& in);
    void jumpCommandsInput(const MenuInput& in);
    void jumpListInput(const MenuInput& in);
    void catalogueInput(const MenuInput& in);
    void recordsInput(const MenuInput& in);

    // Helpers.
    static int wrap(int value, int count) { return ((value % count) + count) % count; }
    void slotConfirm();
    void squareOnSlots(const MenuInput& in);
    void nextPresentPosition(int step);
    void beginUse(const ItemInUse& use);
    void finishUse();

    // Texts (menu_texts.cpp).
    void rootTexts();
    void chooseMemberTexts();
    void itemHelp(int itemId);
    void slotTexts();
    void bagTexts();
    void bagCommandTexts();
    void formationTexts();
    void useTexts();
    void espTexts();
    void sortOrderTexts();
    void materialTexts();
    void jumpTexts();
    void catalogueTexts();
    void recordsTexts();

    GameState& state_game_;
    SceneLinks& links_;
    MenuAudio& audio_;
    MenuView& view_;

    MenuState state_ = kRoot;
    int command_ = 0;
    int position_ = 0;
    std::array<int, 4> slotCursors_{};
    ListPlace bag_;
    int bagCommand_ = kUse;
    ListPlace esp_;
    int sortOrder_ = 0;
    int materialCursor_ = 0;
    int jumpCommand_ = kTeleport;
    int jumpCursor_ = 0;
    int jumpFirst_ = 0;
    bool jumpedAway_ = false;
    ListPlace catalogue_;
    bool showUnseen_ = false;
    int selection_ = -1;
    int target_ = 0;
    int shake_ = 0;
    int frameCount_ = 0;
    int squareFrames_ = 0;
    bool rHeld_ = false;
    int detailItem_ = -1;

    // The item in use, the state to go back to, and the words of the use.
    ItemInUse use_;
    MenuState returnState_ = kRoot;
    int messageTimer_ = 0;
    std::string useMessage_; // glyph codes

    std::string placeName_; // glyph codes
    std::string title_;
    std::string help_;
};
