// PlayClock: the parts that read the kit's millisecond clock.
#include "ui/play_clock.h"

#include "platform/kit.h"

void PlayClock::start(int baseSeconds) {
    startAt(baseSeconds, DxGetNowCount());
}

void PlayClock::update() {
    updateAt(DxGetNowCount());
}
