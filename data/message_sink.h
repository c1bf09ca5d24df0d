// Where the data files' player-facing messages go. The game routes notify() to its prompt box
// and printLog() to the kit's on-screen print log; tests record what was said.
#pragma once

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A one-line message for the player (Shift-JIS, like all of the game's text).
    virtual void notify(const char* text) = 0;
    // A line for the on-screen print log (Shift-JIS).
    virtual void printLog(const char* text) = 0;
};

// Says nothing; the default until the game wires up its prompt box.
class SilentMessages : public MessageSink {
public:
    void notify(const char*) override {}
    void printLog(const char*) override {}
};
