// A periodic callback, one tick every period: the music's sequencer clock. Live it runs on a
// thread of its own against the steady clock; in the headless runner it follows the virtual
// clock so that a song renders the same every time.
#pragma once

#include <functional>
#include <memory>

namespace audio {

class PeriodicTimer {
public:
    virtual ~PeriodicTimer() = default;
    // Calls tick every periodMs milliseconds, the first time one period from now. False
    // when the timer is already running or the period is not positive.
    virtual bool start(int periodMs, std::function<void()> tick) = 0;
    // Stops the ticks; when it returns no tick is running or will run. Never call it from
    // inside the tick.
    virtual void stop() = 0;
    virtual bool running() const = 0;
};

// Makes the timers of one audio setup (live or offline).
class TimerSource {
public:
    virtual ~TimerSource() = default;
    virtual std::unique_ptr<PeriodicTimer> createTimer() = 0;
};

} // namespace audio
