// The program's scene links: how the field, scripts and battles hand over to each other. Each
// scene fills in its hand-over here as it joins the game; the rest still say they are missing.
#pragma once

#include "party/scene_links.h"

class ProgramLinks : public SceneLinks {
public:
    // The battle starts from the next frame (the battle mode); a group without enemies is
    // refused and the caller goes on as if it had been won.
    void startBattle(const EnemyList& enemies, int32_t useList,
                     const BattleParams& params) override;
    // After a battle the field runs again (the battle has already resumed the field song).
    void returnToField() override;
};
