// How the field scene and the map's event script reach each other: the field starts, loads and
// runs the script through FieldScripts (here over the interpreter), the script moves actors,
// changes maps, shows messages and plays sounds through ScriptHost (here over the field and the
// screens), and the message window redraws the field under itself through FieldRedraw.
#pragma once

#include "field/event_script.h"
#include "field/field_scripts.h"
#include "field/script_host.h"
#include "ui/field_redraw.h"

class FieldScene;

// What a script does to the field and the screens around it.
class FieldScriptHost final : public ScriptHost {
public:
    explicit FieldScriptHost(FieldScene& field) : field_(field) {}

    ScriptActor actor(int number) const override;
    void setActorFacing(int number, int facing) override;
    int playerFacing() const override;
    bool onWorldMap() const override;
    void refreshPages() override;
    void redrawField() override;
    void holdCamera(bool hold) override;
    void enterMap(int map, int x, int y, int facing) override;
    void scriptStep(int actor, int facing, int speedClass) override;
    void setTint(int red, int green, int blue, int alpha) override;
    void startBreakEffect() override;
    void rebuildMarks() override;
    bool otherSceneRunning() const override;

    bool showMessage(const std::string& codes) override;
    void wipe() override;
    void showPortrait(int portrait, int slot) override;
    void removePortrait(int portrait) override;
    void clearPortraits() override;
    void playSound(int effect) override;
    void printLog(const std::string& text) override;
    void playFieldSong(int song, bool fade) override;
    void setBattleSong(int song) override;

private:
    FieldScene& field_;
};

// The field's script calls, answered by the interpreter.
class FieldEventScripts final : public FieldScripts {
public:
    explicit FieldEventScripts(EventScript& script) : script_(script) {}
    void loadScript(const std::string& file) override { script_.loadText(file); }
    void start(int label, int subSection, int actor) override {
        script_.start(label, subSection, actor);
    }
    bool running() const override { return script_.isRunning(); }
    void stop() override { script_.stop(); }
    void frame() override { script_.frame(); }

private:
    EventScript& script_;
};

// The field drawn again on a cleared screen, under a message window that has just closed.
class FieldBackdrop final : public FieldRedraw {
public:
    explicit FieldBackdrop(FieldScene& field) : field_(field) {}
    void draw() override;

private:
    FieldScene& field_;
};
