// Hand-overs to the scenes the game has.
#include "app/game_scene_links.h"

#include "battle/battle_scene.h"
#include "field/field_actor.h"
#include "field/field_scene.h"
#include "platform/service.h"
#include "ui/frame.h"

void GameSceneLinks::startBattle(const EnemyList& enemies, int32_t useList,
                                 const BattleParams& params) {
    BattleScene* battle = Service<BattleScene>::tryGet();
    if (battle == nullptr) {
        SceneLinks::startBattle(enemies, useList, params);
        return;
    }
    battle->start(enemies, useList, params);
}

void GameSceneLinks::returnToField() {
    Service<ProgramState>::get().gameMode = kFieldMode;
    if (FieldScene* field = Service<FieldScene>::tryGet()) field->stopActor(kPlayerActor);
}
