// The scene links of the game.
#include "app/program_links.h"

#include "battle/battle_scene.h"
#include "platform/service.h"
#include "ui/frame.h"

// The battle scene is looked up on each call, so it may be absent: the request is then reported
// and dropped, and the caller simply carries on.
void ProgramLinks::startBattle(const EnemyList& enemies, int32_t useList,
                               const BattleParams& params) {
    BattleScene* battle = Service<BattleScene>::tryGet();
    if (battle == nullptr) {
        notYetAvailable("battle");
        return;
    }
    battle->start(enemies, useList, params);
}

void ProgramLinks::returnToField() {
    GameMode = 0;
}
