// The loudness windows of a recorded run: a quiet stretch shows as its own window even when
// the stretches around it are loud, and the end of the sound cuts the last window.
#include "tests/e2e/sound_level/sound_level.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(SoundLevel, EachWindowHasItsOwnLoudness) {
    // 1000 samples a second, stereo: 2 s at ±3000, 1 s of silence, then 0.5 s at ±400.
    std::vector<int16_t> samples;
    auto add = [&](int seconds1000, int16_t level) {
        for (int i = 0; i < seconds1000; ++i) {
            const int16_t v = i % 2 ? level : static_cast<int16_t>(-level);
            samples.push_back(v);
            samples.push_back(v);
        }
    };
    add(2000, 3000);
    add(1000, 0);
    add(500, 400);
    const std::vector<SoundWindow> w = soundWindows(samples, 2, 1000, 0, 9000, 1000);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_DOUBLE_EQ(w[0].rms, 3000.0);
    EXPECT_DOUBLE_EQ(w[1].rms, 3000.0);
    EXPECT_DOUBLE_EQ(w[2].rms, 0.0);
    EXPECT_EQ(w[3].startMs, 3000);
    EXPECT_DOUBLE_EQ(w[3].rms, 400.0); // cut at the end of the sound

    const std::vector<SoundWindow> shifted = soundWindows(samples, 2, 1000, 1500, 9000, 1000);
    ASSERT_EQ(shifted.size(), 2u);
    EXPECT_NEAR(shifted[0].rms, 3000.0 * std::sqrt(0.5), 1e-6); // half loud, half silent
    EXPECT_NEAR(shifted[1].rms, 400.0 * std::sqrt(0.5), 1e-6);
}

TEST(SoundLevel, NothingOutsideTheSound) {
    const std::vector<int16_t> samples(200, 100);
    EXPECT_TRUE(soundWindows(samples, 2, 1000, 500, 900, 100).empty());
    EXPECT_TRUE(soundWindows(samples, 0, 1000, 0, 100, 10).empty());
}

} // namespace
