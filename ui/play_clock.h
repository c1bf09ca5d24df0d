// PlayClock: the play time in whole seconds, kept in saves and shown by the camp menu.
#pragma once

class PlayClock {
public:
    PlayClock() = default;
    virtual ~PlayClock() = default;

    // Starts counting from baseSeconds (0 for a new game, the saved time after a load).
    void start(int baseSeconds);
    void startAt(int baseSeconds, int nowMs) {
        baseSeconds_ = baseSeconds;
        elapsedSeconds_ = 0;
        startTick_ = nowMs;
    }
    // Once per frame, from the end of frame.
    void update();
    void updateAt(int nowMs) { elapsedSeconds_ = (nowMs - startTick_) / 1000; }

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
    int baseSeconds_ = 0;
    int elapsedSeconds_ = 0;
    int startTick_ = 0;
};
