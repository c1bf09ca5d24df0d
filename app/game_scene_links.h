// The game's scene links: the hand-overs whose scenes are in the game go to them and set the
// game mode the main loop runs next; the others still say on stderr that their screen is not
// there yet.
#pragma once

#include "party/scene_links.h"

class GameSceneLinks : public SceneLinks {
public:
    // A battle from the next frame (the battle mode); a group without enemies is refused and
    // the caller goes on as if the battle had been won.
    void startBattle(const EnemyList& enemies, int32_t useList,
                     const BattleParams& params) override;
    // After a battle the field runs again, its party standing still (the battle has already
    // resumed the field song).
    void returnToField() override;
    // The camp menu from the field, and back: the field re-reads its event pages and block map
    // for what the menu changed.
    void openCampMenu() override;
    void closeCampMenu() override;
    // The records page in the camp menu's scene; the script goes on when the field runs again.
    void openRecords() override;
    // The wipe, then the map of the jump point with the cut-in.
    void longJump(int map, int x, int y) override;
    // Until the title screen is in the game, a new game as the title's NEW_GAME would start it
    // (after a give-up, the field's wipe-out or the closing sequence), never the boot picture.
    void openTitle(int form) override;
    // A fresh game in the town (or where the runner's --start puts it), the play clock from 0.
    void startNewGame() override;
    // The game saved in the slot: the play clock from its time and the field at its place (a
    // save whose place the field cannot enter starts in the town). A missing slot changes
    // nothing; every message of the load is shown.
    void loadSlot(int slot) override;
};
