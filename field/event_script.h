// The event-script interpreter: holds the current map's script text and runs at most one
// section of it, a few lines a field frame, for talks, doors, treasure, map changes and the
// rest of what happens on a map beyond walking.
#pragma once

#include "data/game_folder.h"
#include "field/script_host.h"
#include "party/battle_params.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class EventFlags;
class GameState;
class MessageSystem;

class EventScript {
public:
    static constexpr int kLines = 256;
    static constexpr size_t kLineChars = 195;
    static constexpr size_t kTextCapacity = 640000; // the file, the end mark and the terminator
    static constexpr std::string_view kEndCommand = "@11,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    // Sub-sections: what the player did to start a section.
    static constexpr int kTalk = 1;
    static constexpr int kTelepathy = 2;
    static constexpr int kBreak = 3;

    EventScript(ScriptHost& host, GameState& state, EventFlags& flags, MessageSystem& messages,
                GameFolder folder = {});
    virtual ~EventScript() = default;
    EventScript(const EventScript&) = delete;
    EventScript& operator=(const EventScript&) = delete;

    // Map loading: unflips map\ + scriptName through the temporary file and keeps its text.
    // A missing file leaves the old text.
    void loadText(std::string_view scriptName);
    // The script text as it is once unflipped.
    void setText(std::string_view text);

    // Finds and loads a section (subSection -1 or 0: its main part) and starts running it.
    void start(int label, int subSection, int actor);
    // One interpreter frame: waits, then runs lines until one asks to wait for the next frame.
    void frame();
    bool isRunning() const { return running_; }
    // Drops the running section without its ending (a new game: a section that waited for a
    // lost battle must not go on in the game that follows).
    void stop();

    // What is loaded, for the field and for tests.
    const std::string& line(int index) const { return lines_[static_cast<size_t>(index)]; }
    int lastLine() const { return lastLine_; }
    int waitFrames() const { return waitFrames_; }
    const EnemyList& battleBlock() const { return battleBlock_; }

private:
    struct Outcome {
        bool next = false; // run the following line in the same frame
        bool ends = false; // the section ends
    };
    using Values = std::array<int32_t, 15>;

    Outcome runLine(const std::string& text);
    Outcome runCommand(int code, const Values& p);
    Outcome showTextLine();
    Outcome give(const Values& p);
    Outcome harvest(const Values& p);
    Outcome showBuiltMessage(const std::string& utf8Before, const std::string& codes,
                             const std::string& utf8After);
    bool showMessage(const std::string& codes);
    void turnTowardPlayer();
    void endSection();
    void changeMap(const Values& p);
    void heal(int mode, bool silent);

    ScriptHost& host_;
    GameState& state_;
    EventFlags& flags_;
    MessageSystem& messages_;
    GameFolder folder_;

    std::string text_ = "*"; // the script text with its end mark
    std::string scriptPath_; // the file it came from, for reports; empty when set directly
    std::array<std::string, kLines> lines_{};
    int lastLine_ = 0;
    int currentLine_ = 0;
    int label_ = 0;
    int subSection_ = 0;
    int actor_ = 0;
    bool running_ = false;
    int waitFrames_ = 0;
    std::string lastText_;
    bool turned_ = false;
    bool abilityRefused_ = false;
    bool pagesChanged_ = false;
    bool quitting_ = false;
    // A shop or crafting screen was opened: the party's possessions are looked at again when
    // the field runs the section on.
    bool refreshWhenBack_ = false;
    EnemyList battleBlock_{};
};
