// The game's scene links: the hand-overs whose scenes are in the game go to them; the others
// still say on stderr that their screen is not there yet.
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
};
