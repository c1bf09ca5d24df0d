// Fuzz target for map scripts: any bytes as a script text, with a section started by a label
// and sub-section taken from the input and run to its end on a field that records nothing; and
// the same bytes through the script language, which must give them back unchanged.
#include "field/event_script.h"
#include "party/event_flags.h"
#include "party/game_state.h"
#include "party/scene_links.h"
#include "platform/service.h"
#include "tools/nlscript/script_language.h"
#include "ui/message_system.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "script fuzz: %s\n", what);
        std::abort();
    }
}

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
    bool battleRunning() const override { return false; }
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

class QuietLinks : public SceneLinks {
public:
    void startBattle(const EnemyList&, int32_t, const BattleParams&) override {}
    void openShop(const std::array<int32_t, 8>&) override {}
    void openCrafting() override {}
    void openRepair() override {}
    void openRecords() override {}
    void runEnding(int) override {}
};

struct World {
    EventFlags flags;
    SeededRandom random{1};
    GameState state{flags, random};
    MessageSystem messages;
    QuietHost host;
    QuietLinks links;
    Service<SceneLinks>::Scope linksScope{links};
    EventScript script{host, state, flags, messages};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World* world = new World; // one game world for the run, as in the game
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // 1. As the game runs it: any label and sub-section, frames until the section ends.
    const int label = size > 0 ? data[0] % 40 : 0;
    const int sub = size > 1 ? data[1] % 5 - 1 : -1;
    world->script.setText(text);
    world->script.start(label, sub, size > 2 ? data[2] % 4 : 0);
    for (int frame = 0; frame < 600 && world->script.isRunning(); ++frame) world->script.frame();

    // 2. Through the script language and back: the same bytes.
    const std::string source = script::decompileScript({data, size});
    const auto compiled = script::compileScript(source);
    if (!compiled.ok()) {
        for (const auto& d : compiled.diagnostics)
            std::fprintf(stderr, "line %d: %s\n", d.line, d.message.c_str());
        std::fprintf(stderr, "%s", source.c_str());
    }
    check(compiled.ok(), "a decompiled script does not compile");
    check(compiled.text.size() == size &&
              std::equal(compiled.text.begin(), compiled.text.end(), data),
          "a decompiled script compiles to other bytes");
    return 0;
}
