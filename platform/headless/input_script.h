// Scripted input for headless runs: a text file of key and joypad events on chosen frames.
//
//   # comment
//   30 press X          key goes down before frame 30 is drawn
//   31 release X
//   200 hold Right 16   down from frame 200, up at frame 216
//   400 key End         down at frame 400, up at frame 401
//   500 close           the window's close button
//
// Keys are named as scanCodeFromName knows them (Up, X, Esc, End, Tab, Enter, Numpad8, F5,
// ...); joypad buttons as Pad1 .. Pad8 and PadUp, PadDown, PadLeft, PadRight.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ScriptEvent {
    enum class Kind { Press, Release, Close };
    int frame = 0;
    Kind kind = Kind::Press;
    int scanCode = 0; // keyboard key, or 0
    int padBit = 0;   // joypad bit, or 0
    int line = 0;     // where it came from, for messages
};

struct InputScript {
    std::vector<ScriptEvent> events; // in the order they apply: by frame, then by line
};

// False with "line N: ..." in error for a line that cannot be understood.
bool parseInputScript(std::string_view text, InputScript& script, std::string& error);
// As above, reading a file; the error names the file.
bool loadInputScript(const std::string& path, InputScript& script, std::string& error);

// The keyboard and joypad as a script leaves them after the events up to a frame.
class ScriptedInput {
public:
    explicit ScriptedInput(InputScript script = {});

    // Applies every event for frames up to and including `frame` not yet applied.
    void applyUpTo(int frame);

    const uint8_t* keys() const { return keys_; }
    int padBits() const { return padBits_; }
    bool closeRequested() const { return closeRequested_; }

private:
    InputScript script_;
    size_t next_ = 0;
    uint8_t keys_[256] = {};
    int padBits_ = 0;
    bool closeRequested_ = false;
};
