// What a running event script does to the world around it: the field's actors, pages, camera
// and map changes, the message window and portraits, sounds and songs. The field scene fills it
// in; a test fills it with a recorder, so the interpreter runs without a screen.
#pragma once

#include <string>

struct ScriptActor {
    int x = 0;
    int y = 0;
    bool drawnAsTile = false;
    int graphic = 0;
};

class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    // The field.
    virtual ScriptActor actor(int number) const = 0;
    virtual void setActorFacing(int number, int facing) = 0;
    virtual int playerFacing() const = 0;
    virtual bool onWorldMap() const = 0;
    // Re-evaluates the event pages and rebuilds the block map after flags or the party changed.
    virtual void refreshPages() = 0;
    virtual void redrawField() = 0;
    virtual void holdCamera(bool hold) = 0;
    virtual void enterMap(int map, int x, int y, int facing) = 0;
    virtual void scriptStep(int actor, int facing, int speedClass) = 0;
    virtual void setTint(int red, int green, int blue, int alpha) = 0;
    virtual void startBreakEffect() = 0;
    virtual void rebuildMarks() = 0;
    // Another scene has the frame (a battle, a shop): scripts wait for the field to come back.
    virtual bool otherSceneRunning() const = 0;

    // What the player sees and hears.
    // Shows glyph codes in the message window until the player answers; false when the program
    // is quitting meanwhile.
    virtual bool showMessage(const std::string& codes) = 0;
    virtual void wipe() = 0;
    virtual void showPortrait(int portrait, int slot) = 0;
    virtual void removePortrait(int portrait) = 0;
    virtual void clearPortraits() = 0;
    virtual void playSound(int effect) = 0;
    virtual void printLog(const std::string& text) = 0;
    // A new field song, at once or after fading the current one out.
    virtual void playFieldSong(int song, bool fade) = 0;
    virtual void setBattleSong(int song) = 0;
};
