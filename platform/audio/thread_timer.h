// The live periodic timer: a thread that wakes at start + n × period on the steady clock.
#pragma once

#include "platform/audio/periodic_timer.h"

namespace audio {

class ThreadTimerSource : public TimerSource {
public:
    std::unique_ptr<PeriodicTimer> createTimer() override;
};

} // namespace audio
