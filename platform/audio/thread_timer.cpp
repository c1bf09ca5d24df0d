// The live periodic timer. Each tick is scheduled against the steady clock (start + n × period)
// rather than by sleeping one period after the last tick, so a song keeps its tempo over
// minutes; a tick that comes late is made up at once, but after a long stall (the machine
// suspended) the schedule restarts from now instead of firing a burst.
#include "platform/audio/thread_timer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace audio {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMaxLateTicks = 8;

class ThreadTimer : public PeriodicTimer {
public:
    ~ThreadTimer() override { stop(); }

    bool start(int periodMs, std::function<void()> tick) override {
        if (periodMs <= 0 || !tick || thread_.joinable()) return false;
        stopping_ = false;
        thread_ = std::thread([this, periodMs, tick = std::move(tick)] { run(periodMs, tick); });
        return true;
    }

    void stop() override {
        if (!thread_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    bool running() const override { return thread_.joinable(); }

private:
    void run(int periodMs, const std::function<void()>& tick) {
        const auto period = std::chrono::milliseconds(periodMs);
        auto due = Clock::now() + period;
        std::unique_lock lock(mutex_);
        for (;;) {
            if (wake_.wait_until(lock, due, [this] { return stopping_; })) return;
            lock.unlock();
            tick();
            lock.lock();
            due += period;
            const auto now = Clock::now();
            if (now - due > period * kMaxLateTicks) due = now + period;
        }
    }

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
};

} // namespace

std::unique_ptr<PeriodicTimer> ThreadTimerSource::createTimer() {
    return std::make_unique<ThreadTimer>();
}

} // namespace audio
