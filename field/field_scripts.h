// Where the field hands over to the map's event script: the one call point for loading a map's
// script, starting a section for an actor (talk, touch, bump, break, the entry script), asking
// whether a script runs and giving it its frame. The game installs the interpreter here
// (FieldEventScripts) with Service<FieldScripts>; with none installed no script runs.
#pragma once

#include <string>

class FieldScripts {
public:
    virtual ~FieldScripts() = default;
    // The map's script file (relative to map\), read when a map is loaded.
    virtual void loadScript(const std::string& /*file*/) {}
    // Starts section `label` of the map's script at `subSection` on behalf of `actor`.
    virtual void start(int /*label*/, int /*subSection*/, int /*actor*/) {}
    virtual bool running() const { return false; }
    // A new game: the old game's section, if one was running, is dropped where it stood.
    virtual void stop() {}
    // The interpreter's step of the field frame.
    virtual void frame() {}
};

// Sub-sections a field start asks for.
constexpr int kScriptSubEntry = -1;    // the entry script, a touch or a bump
constexpr int kScriptSubTalk = 1;      // ○ in front of someone
constexpr int kScriptSubTelepathy = 2; // ○ while telepathy is on
constexpr int kScriptSubBreak = 3;     // □ with the breaker leading
