// Offline rendering against the virtual clock.
#include "platform/audio/offline_audio.h"

#include "platform/audio/mixer.h"

#include <algorithm>

namespace audio {

// Runs the mixer and its timers from a clock that moves only when advanceTo is called. Each timer
// enters itself in the owner's list and leaves it when destroyed; the owner detaches those that
// remain, so either side may go first. advanceTo takes the earliest due tick, renders up to its
// time and only then fires it, so what the tick changes is heard from that frame on.
class OfflineAudio::VirtualTimer : public PeriodicTimer {
public:
    explicit VirtualTimer(OfflineAudio& owner) : owner_(&owner) { owner_->timers_.push_back(this); }
    ~VirtualTimer() override {
        if (owner_ == nullptr) return;
        auto& list = owner_->timers_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    // The clock went away first: the timer never ticks again.
    void detach() {
        owner_ = nullptr;
        running_ = false;
    }

    bool start(int periodMs, std::function<void()> tick) override {
        if (periodMs <= 0 || !tick || running_ || owner_ == nullptr) return false;
        period_ = static_cast<uint64_t>(periodMs);
        due_ = owner_->nowMs_ + period_;
        tick_ = std::move(tick);
        running_ = true;
        return true;
    }
    void stop() override { running_ = false; }
    bool running() const override { return running_; }

    uint64_t due() const { return due_; }
    void fire() {
        // Counted from the last due time, not from the clock: a 10 ms timer advanced by 35 ms
        // ticks at 10, 20 and 30.
        due_ += period_;
        tick_();
    }

private:
    OfflineAudio* owner_;
    std::function<void()> tick_;
    uint64_t period_ = 0;
    uint64_t due_ = 0;
    bool running_ = false;
};

OfflineAudio::OfflineAudio(Mixer& mixer) : mixer_(mixer), block_(2 * 4096) {}

OfflineAudio::~OfflineAudio() {
    for (VirtualTimer* timer : timers_) timer->detach();
}

std::unique_ptr<PeriodicTimer> OfflineAudio::createTimer() {
    return std::make_unique<VirtualTimer>(*this);
}

uint64_t OfflineAudio::frameAt(uint64_t ms) const {
    // Converted from the total time, so rounding never adds up: at 44100, 1 ms is 44 frames but 10
    // ms is 441.
    return ms * static_cast<uint64_t>(mixer_.outputRate()) / 1000;
}

void OfflineAudio::renderUntilFrame(uint64_t frame) {
    while (renderedFrames_ < frame) {
        const int n = static_cast<int>(std::min<uint64_t>(frame - renderedFrames_, 4096));
        mixer_.render(block_.data(), n);
        if (sink_) sink_(block_.data(), n);
        renderedFrames_ += static_cast<uint64_t>(n);
    }
}

void OfflineAudio::advanceTo(uint64_t nowMs) {
    for (;;) {
        // The earliest running timer due by nowMs (ties go to the one created first).
        VirtualTimer* next = nullptr;
        // Searched afresh after each tick, because a tick may start or stop timers.
        for (VirtualTimer* timer : timers_) {
            if (timer->running() && timer->due() <= nowMs &&
                (next == nullptr || timer->due() < next->due())) {
                next = timer;
            }
        }
        if (next == nullptr) break;
        nowMs_ = std::max(nowMs_, next->due());
        renderUntilFrame(frameAt(nowMs_));
        next->fire();
    }
    nowMs_ = std::max(nowMs_, nowMs);
    renderUntilFrame(frameAt(nowMs_));
}

} // namespace audio
