// MenuScene: the game's one camp menu (the game mode of the menu). It owns the menu's rules and
// its screen, feeds the rules the buttons of each frame in the frame's order (page, input,
// hand and texts, boxes, shake), and sends their sounds, notices and pictures where they go.
#pragma once

#include "menu/menu_core.h"
#include "menu/menu_screen.h"
#include "menu/menu_view.h"

class GameState;
class SceneLinks;

class MenuScene : public MenuAudio, public MenuView {
public:
    MenuScene(GameState& state, SceneLinks& links, const WalkingSprites& sprites);
    ~MenuScene() override = default;
    MenuScene(const MenuScene&) = delete;
    MenuScene& operator=(const MenuScene&) = delete;

    // Start-up: the ID card icons.
    void loadStartUp();
    // The camp menu from the field (the scene links then switch to the menu mode).
    void openFromField();
    // The records page a script opens.
    void openRecords() { core_.openRecords(); }
    // The per-frame operation while the game is in the menu mode.
    void frame();

    MenuCore& core() { return core_; }
    const MenuCore& core() const { return core_; }

    void playSound(int effect) override;
    void notice(const std::string& utf8) override;
    void forgetRepeats() override;
    void captureBackdrop() override { screen_.captureBackdrop(); }
    void openAreaMap() override { screen_.openAreaMap(); }
    void closeAreaMap() override { screen_.closeAreaMap(); }

private:
    MenuScreen screen_;
    MenuCore core_;
};
