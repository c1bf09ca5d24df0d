// How one scene hands over to another without including it: the field starts battles and opens
// the camp menu, scripts open shops and the ending, battles and menus go back, the title starts
// or loads a game. The program's owner in app/ implements these and installs them with
// Service<SceneLinks>; a test installs a recorder. The links are the only writers of the game
// mode: a scene asks for the next one here and the main loop runs it from the next frame. A
// hand-over whose scene does not exist yet says so on stderr and the caller goes on.
#pragma once

#include "party/battle_params.h"

class SceneLinks {
public:
    virtual ~SceneLinks() = default;

    // Starts a battle from the next frame (sets the battle mode). useList 0 = a random encounter
    // from the current map's list; otherwise `enemies` is the scripted group.
    virtual void startBattle(const EnemyList& enemies, int32_t useList, const BattleParams& params);
    // The camp menu from the field.
    virtual void openCampMenu();
    // Script screens inside the camp menu's scene: a shop selling up to eight items, crafting,
    // the repair shop and the records page. Each switches to the menu mode; the script that
    // opened it waits until the field runs again, as it waits for a battle.
    virtual void openShop(const std::array<int32_t, 8>& items);
    virtual void openCrafting();
    virtual void openRepair();
    virtual void openRecords();
    // Back to the field after a battle.
    virtual void returnToField();
    // Back to the field from the camp menu: the field takes in what the menu changed (which
    // pages of its events are in force, where one may walk).
    virtual void closeCampMenu();
    // A long jump from the camp menu's jump list (after the menu has closed): the screen wipes
    // and the party arrives at that map and tile.
    virtual void longJump(int map, int x, int y);
    // The title screen (after a defeat or a wipe-out); `form` as the title's open takes it.
    virtual void openTitle(int form);
    // A fresh game from its first place (the title's new game, giving up after a defeat).
    virtual void startNewGame();
    // The file list of saved games to load from (the title, the camp menu).
    virtual void openLoadList();
    // Continues the game saved in slot 0..15.
    virtual void loadSlot(int slot);
    // The game is cleared: the ending sequence with the script's value.
    virtual void runEnding(int value);

protected:
    // The message every hand-over prints while its scene is missing.
    static void notYetAvailable(const char* screen);
};
