// A game world for running event scripts with nothing on screen: a field where every actor
// stands still and every message is answered at once, scene links that only write down where they
// would go, and the state, flags and message buffer a script changes. For fuzzing and benchmarks.
#pragma once

#include "field/event_script.h"
#include "field/script_host.h"
#include "party/event_flags.h"
#include "party/game_state.h"
#include "platform/service.h"
#include "tests/support/recording_scene_links.h"
#include "ui/message_system.h"

#include <string>

// A field where every actor stands still and every message is answered at once.
class QuietHost : public ScriptHost {
public:
    ScriptActor actor(int) const override { return {}; }
    void setActorFacing(int, int) override {}
    int playerFacing() const override { return 0; }
    bool onWorldMap() const override { return false; }
    void refreshPages() override {}
    void redrawField() override {}
    void holdCamera(bool) override {}
    void enterMap(int, int, int, int) override {}
    void scriptStep(int, int, int) override {}
    void setTint(int, int, int, int) override {}
    void startBreakEffect() override {}
    void rebuildMarks() override {}
    bool otherSceneRunning() const override { return false; }
    bool showMessage(const std::string&) override { return true; }
    void wipe() override {}
    void showPortrait(int, int) override {}
    void removePortrait(int) override {}
    void clearPortraits() override {}
    void playSound(int) override {}
    void printLog(const std::string&) override {}
    void playFieldSong(int, bool) override {}
    void setBattleSong(int) override {}
};

struct QuietScriptWorld {
    EventFlags flags;
    SeededRandom random{1};
    GameState state{flags, random};
    MessageSystem messages;
    QuietHost host;
    RecordingSceneLinks links;
    Service<SceneLinks>::Scope linksScope{links};
    EventScript script{host, state, flags, messages};
};
