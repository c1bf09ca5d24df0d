// The presentation part of a test world: program state, options, an end of frame that only
// counts, and recorders for sound effects and notices, each installed as its service for the
// guard's lifetime (the previous ones come back after).
#pragma once

#include "platform/service.h"
#include "ui/frame.h"
#include "ui/game_options.h"
#include "ui/notifier.h"
#include "ui/sjis.h"
#include "ui/sound_effects.h"

#include <string>
#include <vector>

// Counts frames and reports a quit once the program state asks for one.
class CountingEndOfFrame : public EndOfFrame {
public:
    int frames = 0;
    int endFrame() override {
        ++frames;
        return Service<ProgramState>::get().quitRequested ? 1 : 0;
    }
};

// Remembers every effect played instead of sounding it.
class RecordingSoundEffects : public SoundEffects {
public:
    std::vector<int> played;
    void play(int effect) override { played.push_back(effect); }
};

// Keeps every notice, in UTF-8.
class RecordingNotifier : public Notifier {
public:
    std::vector<std::string> notices;
    void notify(const std::string& sjis) override { notices.push_back(sjisToUtf8(sjis)); }
};

class UiWorld {
public:
    UiWorld() = default;
    UiWorld(const UiWorld&) = delete;
    UiWorld& operator=(const UiWorld&) = delete;

    ProgramState programState;
    GameOptions options;
    CountingEndOfFrame endOfFrame;
    RecordingSoundEffects sounds;
    RecordingNotifier notifier;

private:
    Service<ProgramState>::Scope programStateScope_{programState};
    Service<GameOptions>::Scope optionsScope_{options};
    Service<EndOfFrame>::Scope endOfFrameScope_{endOfFrame};
    Service<SoundEffects>::Scope soundsScope_{sounds};
    Service<Notifier>::Scope notifierScope_{notifier};
};
