// The shared end of frame and the program-wide state that every scene and modal loop uses.
// Both are services: the program frame installs the real end of frame at start-up, and a
// test installs its own (tests/support has a minimal one).
#pragma once

// Which scene the main loop runs. The numbers are the ones the runner reports at the end of a
// run. Only the scene links (app/) change it; app/ maps each mode to its scene.
enum class GameMode : int {
    Field = 0,
    Menu = 1, // the camp menu with its screens: shops, crafting, repair, records, file list
    Battle = 2,
    Title = 3,
};

// Encounter rates of the command-line switch.
constexpr int kNormalEncounters = 1;
constexpr int kFrequentEncounters = 2;

// The state every scene and loop reads: reached as Service<ProgramState>::get().
struct ProgramState {
    // The current scene: written by the scene links only, read by the main loop.
    GameMode gameMode = GameMode::Title;
    // Set when the program must end (Esc, window closed); every loop leaves when it is set.
    bool quitRequested = false;
    // kNormalEncounters, or kFrequentEncounters under -E.
    int encounterRate = kNormalEncounters;
    // A 320 x 240 image that modal screens fill with a capture of the picture as their
    // backdrop.
    int screenCopy = -1;
};

// The one shared end of every frame: music, play clock, transitions, screenshot key,
// doubled display, pacing, input poll and quit check.
class EndOfFrame {
public:
    virtual ~EndOfFrame() = default;
    // 0 to go on, 1 when the program must end.
    virtual int endFrame() = 0;
};

// Runs the installed end of frame; 0 to go on, 1 when the program must end.
int endFrame();
