// PlayClock: whole seconds from the last start, split into hours, minutes and seconds.
#include "ui/play_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayClock, PartsAfterAStartFromASavedTime) {
    PlayClock clock;
    clock.startAt(3599, 10'000);
    for (int ms = 10'000; ms <= 12'500; ms += 35) clock.updateAt(ms);
    EXPECT_EQ(clock.totalSeconds(), 3601);
    EXPECT_EQ(clock.part(0), 1);
    EXPECT_EQ(clock.part(1), 0);
    EXPECT_EQ(clock.part(2), 1);
    EXPECT_EQ(clock.part(5), 0);
    EXPECT_EQ(clock.part(-1), 0);
}

TEST(PlayClock, KeepsOnlyWholeSecondsAndHoursAreUnbounded) {
    PlayClock clock;
    clock.startAt(360'000 + 59 * 60 + 58, 0);
    clock.updateAt(1'900);
    EXPECT_EQ(clock.totalSeconds(), 360'000 + 59 * 60 + 59);
    EXPECT_EQ(clock.part(0), 100);
    EXPECT_EQ(clock.part(1), 59);
    EXPECT_EQ(clock.part(2), 59);
    // Starting again forgets the time counted since the last start.
    clock.startAt(0, 5'000);
    EXPECT_EQ(clock.totalSeconds(), 0);
}

// The kit's millisecond clock passes 2^31 after about 24.8 days and turns negative, and wraps
// fully after 49.7; play time keeps counting across both.
TEST(PlayClock, SurvivesTheMillisecondClockWrapping) {
    PlayClock clock;
    clock.startAt(100, 2'147'483'000); // 648 ms before the clock turns negative
    clock.updateAt(2'147'483'647);
    clock.updateAt(-2'147'483'648 + 1'352); // 2 s after the start
    EXPECT_EQ(clock.totalSeconds(), 102);
    clock.updateAt(-1);
    clock.updateAt(998); // 2 147 485 294 ms after the start: past 2^31 ms
    EXPECT_EQ(clock.totalSeconds(), 100 + 2'147'485);
}

} // namespace
