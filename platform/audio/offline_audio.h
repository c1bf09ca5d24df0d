// The headless audio path: a virtual clock that pulls the mixer for exactly the samples the
// elapsed virtual time holds and fires the periodic timers at their virtual due times, so a
// render depends only on what the game did, never on the machine's speed.
#pragma once

#include "platform/audio/periodic_timer.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace audio {

class Mixer;

class OfflineAudio : public TimerSource {
public:
    // Receives each rendered block of 16-bit stereo frames.
    using Sink = std::function<void(const int16_t* stereo, int frames)>;

    explicit OfflineAudio(Mixer& mixer);
    ~OfflineAudio() override;

    std::unique_ptr<PeriodicTimer> createTimer() override;

    // Moves the virtual clock forward to nowMs (earlier times are ignored): renders the mixer
    // up to that moment and runs every timer tick that falls due on the way, in time order,
    // each at its own sample position.
    void advanceTo(uint64_t nowMs);
    void advanceBy(uint64_t ms) { advanceTo(nowMs_ + ms); }
    uint64_t nowMs() const { return nowMs_; }
    uint64_t renderedFrames() const { return renderedFrames_; }

    // No sink: the output is rendered and dropped (the mixer still advances).
    void setSink(Sink sink) { sink_ = std::move(sink); }

private:
    class VirtualTimer;
    friend class VirtualTimer;

    void renderUntilFrame(uint64_t frame);
    uint64_t frameAt(uint64_t ms) const;

    Mixer& mixer_;
    Sink sink_;
    uint64_t nowMs_ = 0;
    uint64_t renderedFrames_ = 0;
    std::vector<VirtualTimer*> timers_;
    std::vector<int16_t> block_;
};

} // namespace audio
