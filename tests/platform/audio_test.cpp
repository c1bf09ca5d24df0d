// The mixer, the offline clock and the timers: what the music and the effects rely on.
#include "platform/audio/mixer.h"
#include "platform/audio/offline_audio.h"
#include "platform/audio/thread_timer.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using audio::Mixer;
using audio::OfflineAudio;
using audio::PcmFormat;
using audio::SoundBuffer;

// A constant 8-bit buffer of n frames at value v (128 = silence).
SoundBuffer* constantBuffer(Mixer& mixer, uint32_t frames, uint8_t v, int rate = 44100) {
    // createBuffer() takes its size in bytes. One channel of 8 bits makes a frame one byte, so the
    // frame count can be passed as it is.
    SoundBuffer* b = mixer.createBuffer(PcmFormat{1, 8, rate}, frames);
    std::vector<uint8_t> data(frames, v);
    b->write(0, data.data(), frames);
    return b;
}

std::vector<int16_t> render(Mixer& mixer, int frames) {
    // Each frame is a left and a right sample side by side, so frame i starts at index 2 * i.
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    mixer.render(out.data(), frames);
    return out;
}

TEST(Mixer, OnceStopsAtTheEndAndRewindsWhileLoopingWraps) {
    Mixer mixer;
    // The buffer's default rate equals the output rate, so one rendered frame uses up one buffer
    // frame. The value 255 lies above silence, so any positive sample means it is playing.
    SoundBuffer* once = constantBuffer(mixer, 100, 255);
    once->play(false);
    auto out = render(mixer, 150);
    EXPECT_GT(out[2 * 99], 0);
    EXPECT_EQ(out[2 * 100], 0); // the pass is over
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->currentPosition(), 0u);

    SoundBuffer* loop = constantBuffer(mixer, 100, 255);
    loop->play(true);
    render(mixer, 250);
    EXPECT_TRUE(loop->isPlaying());
    // 250 frames are two full passes of 100 and 50 frames of the third.
    EXPECT_EQ(loop->currentPosition(), 50u);
    // Told to play once while looping, it finishes the pass it is in, then stops.
    loop->play(false);
    // From 50, another 49 frames lead to 99, still inside the pass; the next 2 cross its end.
    render(mixer, 49);
    EXPECT_TRUE(loop->isPlaying());
    render(mixer, 2);
    EXPECT_FALSE(loop->isPlaying());
}

TEST(Mixer, StopKeepsThePositionAndRewindIsExplicit) {
    Mixer mixer;
    SoundBuffer* b = constantBuffer(mixer, 1000, 200);
    b->play(true);
    render(mixer, 300);
    b->stop();
    // Rendering goes on while the buffer is stopped, so a position of 300 rather than 600 shows
    // that it did not advance.
    render(mixer, 300);
    EXPECT_EQ(b->currentPosition(), 300u);
    b->setCurrentPosition(0);
    EXPECT_EQ(b->currentPosition(), 0u);
}

TEST(Mixer, VolumeAndPanAreHundredthsOfADecibel) {
    struct Case {
        int volume, pan;
        double left, right;
    };
    // The gain is 10 to the power of volume / 2000: -600 gives 0.501 and -2000 gives 0.1. A
    // positive pan lowers the left side and a negative one the right.
    const Case cases[] = {
        {0, 0, 1.0, 1.0},      {-600, 0, 0.501, 0.501},
        {-2000, 0, 0.1, 0.1},  {0, 10000, 0.0, 1.0}, // right only
        {0, -600, 1.0, 0.501},                       // right attenuated 6 dB
        {-10000, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        // A new mixer for each case keeps the looping buffers of earlier cases out of the sum.
        Mixer mixer;
        SoundBuffer* b = constantBuffer(mixer, 64, 255); // (255 - 128) / 128 of full scale
        ASSERT_TRUE(b->setVolume(c.volume));
        ASSERT_TRUE(b->setPan(c.pan));
        b->play(true);
        auto out = render(mixer, 32);
        const double full = 127.0 / 128.0 * Mixer::kOutputGain * 32767.0;
        // Indices 20 and 21 are the left and right samples of frame 10.
        EXPECT_NEAR(out[20] / full, c.left, 0.01) << c.volume << " " << c.pan;
        EXPECT_NEAR(out[21] / full, c.right, 0.01) << c.volume << " " << c.pan;
    }
}

TEST(Mixer, RejectsWhatItCannotPlay) {
    Mixer mixer;
    EXPECT_EQ(mixer.createBuffer(PcmFormat{1, 24, 22050}, 300), nullptr);
    EXPECT_EQ(mixer.createBuffer(PcmFormat{3, 8, 22050}, 300), nullptr);
    EXPECT_EQ(mixer.createBuffer(PcmFormat{1, 8, 22050}, 0), nullptr);
    EXPECT_EQ(mixer.createBuffer(PcmFormat{1, 8, 22050}, audio::kMaxBufferBytes + 1), nullptr);
    // 8 is a size in bytes, so this buffer holds four 16-bit frames, and a write of 10 bytes would
    // run past its end.
    SoundBuffer* b = mixer.createBuffer(PcmFormat{1, 16, 22050}, 8);
    ASSERT_NE(b, nullptr);
    const uint8_t bytes[10] = {};
    EXPECT_FALSE(b->write(0, bytes, 10));
    EXPECT_FALSE(b->setFrequency(50));
    EXPECT_FALSE(b->setVolume(100));
    EXPECT_FALSE(b->setPan(20000));
}

// A single-cycle wave retuned to a pitch: the resampled output has that pitch.
TEST(Mixer, ResamplingKeepsThePitch) {
    Mixer mixer;
    std::vector<uint8_t> cycle(64);
    for (int i = 0; i < 64; ++i) {
        // 128 is the middle of the 8-bit range, and a swing of 100 stays between 28 and 228, so
        // the wave is not clipped.
        cycle[i] = static_cast<uint8_t>(128 + 100 * std::sin(2 * M_PI * i / 64));
    }
    SoundBuffer* b = mixer.createBuffer(PcmFormat{1, 8, 22050}, 64);
    b->write(0, cycle.data(), 64);
    // One cycle is 64 frames, so 440 cycles a second need 28160 frames a second.
    b->setFrequency(64 * 440);
    b->play(true);
    auto out = render(mixer, 44100);
    int crossings = 0;
    // Counts the rises through zero on the left channel, one for each cycle. The 44100 frames are
    // one second, so the count is the pitch in hertz; the tolerance of 2 covers cycles cut at
    // either end.
    for (size_t i = 2; i < out.size(); i += 2) crossings += out[i - 2] < 0 && out[i] >= 0;
    EXPECT_NEAR(crossings, 440, 2);
}

TEST(OfflineAudio, TicksFallAtTheirVirtualTimesBetweenRenderedSamples) {
    Mixer mixer;
    OfflineAudio offline(mixer);
    uint64_t frames = 0;
    offline.setSink([&frames](const int16_t*, int n) { frames += static_cast<uint64_t>(n); });
    auto timer = offline.createTimer();
    std::vector<uint64_t> tickFrames;
    ASSERT_TRUE(timer->start(100, [&] { tickFrames.push_back(offline.renderedFrames()); }));
    offline.advanceBy(35);
    EXPECT_TRUE(tickFrames.empty());
    offline.advanceTo(350);
    // At 44100 frames a second, 100 ms are 4410 frames. Each tick sees the exact count at its own
    // time, although a single call advanced the clock past all three.
    EXPECT_EQ(tickFrames, (std::vector<uint64_t>{4410, 8820, 13230}));
    // 350 ms are 15435 frames, so the sink also gets the 50 ms after the last tick.
    EXPECT_EQ(frames, 350u * 441 / 10);
    timer->stop();
    offline.advanceTo(1000);
    EXPECT_EQ(tickFrames.size(), 3u);
}

// The same calls render the same samples, however the clock is advanced.
TEST(OfflineAudio, RendersAreDeterministic) {
    auto run = [](int step) {
        Mixer mixer;
        OfflineAudio offline(mixer);
        std::vector<int16_t> all;
        offline.setSink([&all](const int16_t* s, int n) { all.insert(all.end(), s, s + 2 * n); });
        SoundBuffer* b = mixer.createBuffer(PcmFormat{1, 8, 22050}, 100);
        std::vector<uint8_t> ramp(100);
        for (int i = 0; i < 100; ++i) ramp[i] = static_cast<uint8_t>(i * 2);
        b->write(0, ramp.data(), 100);
        auto timer = offline.createTimer();
        int n = 0;
        timer->start(7, [&] {
            // n is raised here, before the next line reads it: the first tick sets 10000 and then
            // sees n as 1, so it loops, while every third tick plays once.
            b->setFrequency(10000 + 700 * (n++ % 9));
            b->play(n % 3 != 0);
        });
        // With a step of 35 the loop ends at 1995, so the call after it brings both runs to the
        // same 2000 ms.
        for (uint64_t t = 0; t < 2000; t += static_cast<uint64_t>(step)) offline.advanceTo(t);
        offline.advanceTo(2000);
        return all;
    };
    // A step of 35 spans five timer periods, while a step of 1 splits each period into seven, so
    // ticks fall both inside and at the ends of the advances.
    EXPECT_EQ(run(35), run(1));
}

TEST(ThreadTimer, TicksUntilStoppedAndNeverAfter) {
    audio::ThreadTimerSource source;
    auto timer = source.createTimer();
    // The ticks arrive while this thread sleeps, so the counter is shared between threads and has
    // to be atomic.
    std::atomic<int> ticks{0};
    ASSERT_TRUE(timer->start(5, [&] { ++ticks; }));
    // A running timer refuses a second start.
    EXPECT_FALSE(timer->start(5, [] {}));
    while (ticks.load() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    timer->stop();
    const int atStop = ticks.load();
    // 30 ms are six periods, long enough for a timer that was still running to show up in the
    // count.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(ticks.load(), atStop);
    EXPECT_FALSE(timer->running());
    // It can be started again.
    ASSERT_TRUE(timer->start(5, [&] { ++ticks; }));
    // ticks is declared after timer and so is destroyed before it; stopping here keeps a late tick
    // from touching a counter that is gone.
    timer->stop();
}

} // namespace
