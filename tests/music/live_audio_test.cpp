// The live path: the same song and effect played through SDL's audio device (its disk driver,
// which writes what it is given to a file in real time) sound like the offline render: the
// same pitches, the same tick timing, and the effect reaches the output.
#include "music/song_engine.h"
#include "platform/audio/mixer.h"
#include "platform/kit_sound.h"
#include "tests/music/music_fixture.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {

constexpr int kRate = 44100;
constexpr int kWait = 25;
constexpr uint32_t kPlayMs = 4000;

// Key 45 (440 Hz) and key 57 (880 Hz) for 8 ticks each with 8 ticks of rest between: an
// onset every 400 ms.
Song testSong() {
    std::vector<NoteSpec> notes;
    for (int i = 0; i < 16; ++i) notes.push_back({16 * i, i % 2 == 0 ? 45 : 57, 8, 220});
    return makeSong({{0, notes}}, kWait, 0, 256);
}

struct Analysis {
    std::vector<double> onsetsMs;
    std::vector<double> pitches; // one per loud 20 ms window
};

// Left channel of stereo frames.
Analysis analyse(const std::vector<int16_t>& stereo) {
    Analysis a;
    const size_t frames = stereo.size() / 2;
    const size_t block = kRate / 200; // 5 ms
    bool loud = false;
    for (size_t b = 0; b + block <= frames; b += block) {
        double energy = 0;
        for (size_t i = b; i < b + block; ++i) energy += double(stereo[2 * i]) * stereo[2 * i];
        const double rms = std::sqrt(energy / block);
        if (!loud && rms > 1500) a.onsetsMs.push_back(b * 1000.0 / kRate);
        loud = rms > 800 ? (loud || rms > 1500) : false;
    }
    const size_t window = kRate / 50;
    for (size_t w = 0; w + window <= frames; w += window) {
        std::vector<int16_t> part(stereo.begin() + 2 * w, stereo.begin() + 2 * (w + window));
        double energy = 0;
        for (size_t i = 0; i < part.size(); i += 2) energy += double(part[i]) * part[i];
        if (std::sqrt(energy / window) > 3000) a.pitches.push_back(measuredPitch(part, kRate));
    }
    return a;
}

int windowsNear(const std::vector<double>& pitches, double hz) {
    int n = 0;
    for (double p : pitches) n += std::abs(p - hz) < hz * 0.01;
    return n;
}

double meanInterval(const std::vector<double>& onsets) {
    return (onsets.back() - onsets.front()) / static_cast<double>(onsets.size() - 1);
}

TEST(LiveAudio, TheDiskDriverHearsWhatTheOfflineRenderHears) {
    MusicFixture f;
    f.writeSong("Org/live.org", testSong());
    f.dir.write("wav/beep.wav", makeDrumWave(std::vector<uint8_t>(2205, 250)));

    // Offline.
    f.capture = true;
    {
        SongEngine engine(f.messages);
        engine.setDevice(&f.device);
        engine.loadWaveBank("Org\\Wave100.dat");
        engine.initSong();
        ASSERT_EQ(engine.loadSong("Org\\live.org"), 1);
        engine.start();
        f.offline.advanceBy(kPlayMs);
        engine.stop();
        engine.release();
    }
    const Analysis offline = analyse(f.output);

    // Live, through SDL's disk driver.
    const std::string raw = (f.dir.root() / "live.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    double driverRate = 0;
    if (DxStartSound(DxSoundOutput::Live) != 0) GTEST_SKIP() << "SDL has no disk audio driver";
    {
        SongEngine engine(f.messages);
        engine.setDevice(DxGetDirectSound());
        engine.loadWaveBank("Org\\Wave100.dat");
        engine.initSong();
        ASSERT_EQ(engine.loadSong("Org\\live.org"), 1);
        const int beep = DxLoadSound("wav\\beep.wav", 3, -1);
        ASSERT_NE(beep, -1);
        DxPlaySound(beep, kDxPlayBackground, 1); // alone for its 0.1 s before the song starts
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        engine.start();
        // The disk driver's own sample clock: frames written per second while the song plays
        // (it sleeps a block's length after writing each block, so it runs a little slower
        // than a sound card would).
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const auto t1 = std::chrono::steady_clock::now();
        const auto size1 = std::filesystem::file_size(raw);
        std::this_thread::sleep_for(std::chrono::milliseconds(kPlayMs - 1000));
        const auto size2 = std::filesystem::file_size(raw);
        const auto t2 = std::chrono::steady_clock::now();
        driverRate =
            static_cast<double>(size2 - size1) / 4 / std::chrono::duration<double>(t2 - t1).count();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        engine.stop();
        engine.release();
    }
    DxEndSound();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");

    std::ifstream in(raw, std::ios::binary | std::ios::ate);
    const auto bytes = static_cast<size_t>(in.tellg());
    std::vector<int16_t> live(bytes / 2, 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(live.data()), static_cast<std::streamsize>(bytes & ~size_t{1}));
    ASSERT_GT(live.size(), size_t{2} * kRate * 2) << "the disk driver wrote less than 2 s";

    // The effect: 0.1 s of a constant level near the start, before the song's first tick.
    const double expected = (250 - 128) / 128.0 * audio::Mixer::kOutputGain * 32767;
    int effectFrames = 0;
    for (size_t i = 0; i < std::min<size_t>(live.size() / 2, kRate / 5); ++i) {
        effectFrames += std::abs(live[2 * i] - expected) < 2;
    }
    EXPECT_GT(effectFrames, kRate / 20) << "the sound effect did not reach the output";

    Analysis heard = analyse(live);
    // Same pitches: most loud windows at 440 or 880 Hz in both.
    for (const Analysis* a : {&offline, static_cast<const Analysis*>(&heard)}) {
        ASSERT_GT(a->pitches.size(), 20u);
        const int good = windowsNear(a->pitches, 440) + windowsNear(a->pitches, 880);
        EXPECT_GT(good, static_cast<int>(a->pitches.size() * 0.8));
        EXPECT_GT(windowsNear(a->pitches, 440), 5);
        EXPECT_GT(windowsNear(a->pitches, 880), 5);
    }
    // Same timing: an onset every 16 ticks (400 ms) in both, the live one measured in the
    // driver's sample clock. The first live onset is the effect.
    ASSERT_GE(offline.onsetsMs.size(), 8u);
    ASSERT_GE(heard.onsetsMs.size(), 7u);
    heard.onsetsMs.erase(heard.onsetsMs.begin());
    EXPECT_NEAR(meanInterval(offline.onsetsMs), 16.0 * kWait, 16.0 * kWait * 0.01);
    const double heardMs = meanInterval(heard.onsetsMs) * kRate / driverRate;
    EXPECT_NEAR(heardMs, meanInterval(offline.onsetsMs), 16.0 * kWait * 0.03)
        << "driver rate " << driverRate << " onsets " << ::testing::PrintToString(heard.onsetsMs)
        << " offline " << ::testing::PrintToString(offline.onsetsMs);
}

} // namespace
