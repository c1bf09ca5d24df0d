// A whole small game world for tests: the presentation services of UiWorld plus event flags,
// chance numbers from a list, an empty recording field, the scene links and a game state,
// each installed as its service for the guard's lifetime. The game state starts a new game
// over whatever item table the test then defines.
#pragma once

#include "party/event_flags.h"
#include "party/game_links.h"
#include "party/game_state.h"
#include "party/random_source.h"
#include "party/scene_links.h"
#include "tests/support/ui_world.h"

#include <deque>
#include <string>
#include <vector>

// Chance numbers from a list; once it runs out, 0. Records every maximum asked for.
class ScriptedRandom : public RandomSource {
public:
    std::deque<int> values;
    std::vector<int> asked;
    int random(int max) override {
        asked.push_back(max);
        if (values.empty()) return 0;
        const int v = values.front();
        values.pop_front();
        return v;
    }
};

// A field that answers with what the test sets and remembers what the rules told it.
class FakeField : public FieldLink {
public:
    int damage = 0;
    int wipeOut = -1;
    int sprite = -1;
    int resets = 0;
    int x = 0, y = 0;
    std::string place;
    void resetField() override { ++resets; }
    void setWalkingSprite(int graphic) override { sprite = graphic; }
    int floorDamage() const override { return damage; }
    void setFloorWipeOut(int value) override { wipeOut = value; }
    int partyX() const override { return x; }
    int partyY() const override { return y; }
    std::string placeName() const override { return place; }
};

class GameWorld : public UiWorld {
public:
    EventFlags flags;
    ScriptedRandom random;
    FakeField field;
    SceneLinks sceneLinks;

private:
    Service<EventFlags>::Scope flagsScope_{flags};
    Service<FieldLink>::Scope fieldScope_{field};
    Service<SceneLinks>::Scope sceneLinksScope_{sceneLinks};

public:
    GameState state{flags, random};

private:
    Service<GameState>::Scope stateScope_{state};
};
