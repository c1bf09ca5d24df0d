// PlayClock: the play time in whole seconds, kept in saves and shown by the camp menu.
#pragma once

#include <cstdint>

class PlayClock {
public:
    PlayClock() = default;
    virtual ~PlayClock() = default;

    // Starts counting from baseSeconds (0 for a new game, the saved time after a load).
    void start(int baseSeconds);
    void startAt(int baseSeconds, int nowMs) {
        baseSeconds_ = baseSeconds;
        elapsedSeconds_ = 0;
        elapsedMs_ = 0;
        lastTick_ = nowMs;
    }
    // Once per frame, from the end of frame.
    void update();
    // The kit's millisecond clock wraps (past 2^31 it turns negative after about 24.8 days);
    // the time since the last update is taken modulo 2^32, so play time keeps growing.
    void updateAt(int nowMs) {
        elapsedMs_ += static_cast<uint32_t>(nowMs) - static_cast<uint32_t>(lastTick_);
        lastTick_ = nowMs;
        const uint64_t seconds = elapsedMs_ / 1000;
        elapsedSeconds_ = seconds > kMaxSeconds ? kMaxSeconds : static_cast<int>(seconds);
    }

    int totalSeconds() const { return baseSeconds_ + elapsedSeconds_; }
    // 0 hours (unbounded), 1 minutes of the hour, 2 seconds of the minute; other kinds 0.
    int part(int kind) const {
        const int total = totalSeconds();
        switch (kind) {
        case 0:
            return total / 3600;
        case 1:
            return (total / 60) % 60;
        case 2:
            return total % 60;
        default:
            return 0;
        }
    }

private:
    static constexpr int kMaxSeconds = 0x3FFFFFFF; // far beyond any play, and no overflow

    int baseSeconds_ = 0;
    int elapsedSeconds_ = 0;
    uint64_t elapsedMs_ = 0;
    int lastTick_ = 0;
};
