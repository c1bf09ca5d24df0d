// The sequencer: pitch, volumes, looping, drums and load failures, rendered offline.
#include "music/song_engine.h"
#include "platform/audio/mixer.h"
#include "tests/music/music_fixture.h"

#include <gtest/gtest.h>

namespace {

// Checks the sequencer by loading small songs and looking at the mixer buffers they drive. Most
// tests call engine.tick() by hand and then read a buffer's rate, volume, pan or looping state;
// the pitch and timer tests call start() and let the offline clock do the ticking. The constructor
// gives the engine its device, wave bank and initial song state, in that order, before a test
// loads anything. load() goes through a real file in the game folder, so parsing and buffer
// creation are exercised as well.
class SongEngineTest : public ::testing::Test {
protected:
    SongEngineTest() : engine(f.messages) {
        engine.setDevice(&f.device);
        EXPECT_TRUE(engine.loadWaveBank("Org\\Wave100.dat"));
        engine.initSong();
    }
    // A failed ASSERT here leaves only this helper; the calling test carries on after recording
    // the failure.
    void load(const Song& song) {
        f.writeSong("Org/a.org", song);
        ASSERT_EQ(engine.loadSong("Org\\a.org"), 1);
    }
    // The octave is key / 12, so key 45 looks in octave 3. The index tells which of the octave's
    // two buffers the track is using now, so ask after the tick that starts the note.
    audio::SoundBuffer* sounding(int track, int key) {
        return engine.melodyBuffer(track, key / 12, engine.currentBufferIndex(track));
    }

    MusicFixture f;
    SongEngine engine;
};

TEST_F(SongEngineTest, Key45IsConcertA) {
    load(makeSong({{0, {{0, 45, 250, 254}}}}));
    engine.start();
    // The first 100 ms are left out of the measurement. The note's 250 ticks of 10 ms last 2500
    // ms, so it is still held through the whole captured second.
    f.offline.advanceTo(100);
    f.capture = true;
    f.offline.advanceTo(1100);
    const double pitch = measuredPitch(f.output, f.mixer.outputRate());
    EXPECT_NEAR(pitch, 440.0, 4.4);
}

TEST_F(SongEngineTest, NotesPickTheirOctaveBufferAndRate) {
    load(makeSong({{0, {{0, 30, 5}}}}));
    engine.tick();
    audio::SoundBuffer* b = sounding(0, 30);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b, engine.melodyBuffer(0, 2, 0));
    EXPECT_TRUE(b->isPlaying());
    EXPECT_TRUE(b->isLooping());
    EXPECT_EQ(b->sizeBytes(), 128u);
    // Octave 2, semitone 6: 128 x 4 x 370 / 8.
    EXPECT_EQ(b->frequency(), 23680);
    // A finetune of 1000 is neutral; 1003 adds 3 to the 23680 above.
    EXPECT_EQ(SongEngine::melodyFrequency(2, 30, 1003), 23683);
}

TEST_F(SongEngineTest, Volume255KeepsTheTracksVolume) {
    load(makeSong({{0, {{0, 45, 1, 200}, {2, 47, 5, 255}, {9, 45}}}}));
    engine.tick();
    // 200 * 8 - 2040 = -440. The later note's volume of 255 leaves this level in place.
    EXPECT_EQ(sounding(0, 45)->volume(), 200 * 8 - 2040);
    engine.tick();
    engine.tick();
    EXPECT_EQ(sounding(0, 47)->volume(), 200 * 8 - 2040);
    engine.setMasterVolume(64);
    engine.tick();
    // Integer division comes before the scaling: 200 * 64 / 127 is 100, and 100 * 8 - 2040 =
    // -1240. The new master volume is checked after one more tick.
    EXPECT_EQ(sounding(0, 47)->volume(), 200 * 64 / 127 * 8 - 2040);
}

TEST_F(SongEngineTest, ATrackStaysSilentUntilANoteSetsItsVolume) {
    load(makeSong({{0, {{0, 45, 4, 255}, {4, 45, 1, 100}, {9, 45}}}}));
    engine.tick();
    EXPECT_EQ(sounding(0, 45)->volume(), audio::kVolumeSilent);
    // These calls play ticks 1 to 4, the last of which brings the note with volume 100.
    for (int i = 0; i < 4; ++i) engine.tick();
    EXPECT_EQ(sounding(0, 45)->volume(), 100 * 8 - 2040);
}

TEST_F(SongEngineTest, NotesAreReleasedAfterTheirLength) {
    load(makeSong({{0, {{0, 45, 2}, {20, 45}}}}));
    engine.tick(); // tick 0: on, 1 tick left after this one
    audio::SoundBuffer* b = sounding(0, 45);
    engine.tick(); // tick 1: still held
    EXPECT_TRUE(b->isLooping());
    engine.tick(); // tick 2: released, finishes its cycle
    EXPECT_FALSE(b->isLooping());
    // Ending the loop does not cut the buffer off, so some audio has to be rendered before it
    // counts as stopped.
    f.offline.advanceBy(50);
    EXPECT_FALSE(b->isPlaying());
}

TEST_F(SongEngineTest, SongsLoopAtRepeatEnd) {
    load(makeSong({{0, {{0, 45}, {3, 47}}}}, 10, 2, 6));
    std::vector<int> positions;
    for (int i = 0; i < 10; ++i) {
        engine.tick();
        positions.push_back(engine.position());
    }
    // The repeat end is exclusive: after tick 5 is played the position goes straight to 2, and 6
    // is never seen.
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5, 2, 3, 4, 5, 2}));
    // The note at tick 3 sounds again on every pass.
    engine.seek(3);
    engine.tick();
    EXPECT_TRUE(sounding(0, 47)->isPlaying());

    // With the default loop points the song wraps after 4080 ticks.
    load(makeSong({{0, {{0, 45}}}}));
    for (int i = 0; i < 4079; ++i) engine.tick();
    EXPECT_EQ(engine.position(), 4079);
    engine.tick();
    EXPECT_EQ(engine.position(), 0);
}

TEST_F(SongEngineTest, ATrackWithoutNotesNeverSounds) {
    load(makeSong({{0, {{0, 45, 8}}}}));
    for (int i = 0; i < 8; ++i) engine.tick();
    for (int t = 1; t < kMelodyTracks; ++t) {
        for (int k = 0; k < kOctaves; ++k) {
            for (int b = 0; b < 2; ++b) {
                // Buffers may be absent for a track or octave, so null is skipped; what matters is
                // that no existing one plays.
                if (auto* buffer = engine.melodyBuffer(t, k, b)) {
                    EXPECT_FALSE(buffer->isPlaying());
                }
            }
        }
    }
}

TEST_F(SongEngineTest, PipiNotesAreShortBursts) {
    // The trailing 0 and 1 choose waveform 0 and pipi. The note's length of 50 does not make the
    // buffer loop.
    load(makeSong({{0, {{0, 45, 50}}, 0, 1}}));
    audio::SoundBuffer* b = engine.melodyBuffer(0, 3, 0);
    EXPECT_EQ(b->sizeBytes(), 128u * 16); // octave 3: 16 cycles of 128 samples
    engine.tick();
    EXPECT_TRUE(b->isPlaying());
    EXPECT_FALSE(b->isLooping());
}

TEST_F(SongEngineTest, NotesInOctavesWithoutBuffersAreIgnored) {
    load(makeSong({{0, {{0, 45}}, 100}})); // waveform 100: the track gets no buffers
    engine.tick();
    EXPECT_EQ(f.mixer.playingCount(), 0);
    load(makeSong({{0, {{0, 8 * 12 + 1}}}})); // above the highest octave
    engine.tick();
    EXPECT_EQ(f.mixer.playingCount(), 0);
}

TEST_F(SongEngineTest, DrumHitsRetuneAndPlayOnce) {
    // The sample must be on disk before load(), which creates the drum buffers. Its folder is the
    // song's own, Org, followed by another Org.
    f.dir.write("Org/Org/Snare01.wav", makeDrumWave(std::vector<uint8_t>(2000, 200)));
    load(makeSong({{10, {{0, 20, 1, 254, 0}}, 2}}));
    audio::SoundBuffer* drum = engine.drumBuffer(2);
    ASSERT_NE(drum, nullptr);
    EXPECT_EQ(drum->sizeBytes(), 2000u);
    engine.tick();
    EXPECT_TRUE(drum->isPlaying());
    EXPECT_FALSE(drum->isLooping());
    // Key 20 gives 20 * 800 + 100 = 16100, and pan 0 gives -2560.
    EXPECT_EQ(drum->frequency(), 20 * 800 + 100);
    EXPECT_EQ(drum->pan(), (0 - 256) * 10);
    EXPECT_TRUE(f.messages.boxes.empty());
}

TEST_F(SongEngineTest, LoadFailuresShowTheirMessages) {
    EXPECT_EQ(engine.loadSong("Org\\missing.org"), 0);
    f.dir.write("Org/bad.org", std::string("Org-99 not a song"));
    EXPECT_EQ(engine.loadSong("Org\\bad.org"), 0);
    auto cut = writeSong(makeSong({{0, {{0, 45}}}}));
    // Losing three bytes at the end makes the file unusable even though its header is whole.
    cut.resize(cut.size() - 3);
    f.dir.write("Org/cut.org", cut);
    EXPECT_EQ(engine.loadSong("Org\\cut.org"), 0);
    EXPECT_EQ(f.messages.boxes, (std::vector<std::string>{
                                    "Error (Load): Org\\missing.org: ファイルにアクセスできません",
                                    "Error (Load): Org\\bad.org: このファイルは使えません",
                                    "Error (Load): Org\\cut.org: このファイルは使えません"}));
}

TEST_F(SongEngineTest, DrumFailuresSilenceOnlyThatDrum) {
    // Drum 0 missing, drum 1 a 24-bit file the buffers cannot hold, drum 2 not RIFF, drum 3
    // cut short of its data size.
    f.dir.write("Org/Org/Bass02.wav", makeDrumWave(std::vector<uint8_t>(300, 0), 22050, 24));
    f.dir.write("Org/Org/Snare01.wav", std::string(80, 'x'));
    auto cut = makeDrumWave(std::vector<uint8_t>(1000, 200));
    // Leaves 458 bytes of a file made for 1000 bytes of samples.
    cut.resize(58 + 400);
    f.dir.write("Org/Org/Snare02.wav", cut);
    load(makeSong({{8, {{0, 10}}, 0},
                   {9, {{0, 10}}, 1},
                   {10, {{0, 10}}, 2},
                   {11, {{0, 10}}, 3},
                   {0, {{0, 45}}}}));
    // Just the missing file opens a box. The 24-bit one writes a log line, and the other two leave
    // no message.
    EXPECT_EQ(
        f.messages.boxes,
        (std::vector<std::string>{"Error (Load): Org\\Org\\Bass01.wav: ファイルハンドル取得失敗"}));
    EXPECT_EQ(f.messages.log, (std::vector<std::string>{"CreateSoundBufferに失敗した。"}));
    EXPECT_EQ(engine.drumBuffer(0), nullptr);
    EXPECT_EQ(engine.drumBuffer(1), nullptr);
    EXPECT_EQ(engine.drumBuffer(2), nullptr);
    ASSERT_NE(engine.drumBuffer(3), nullptr);
    // The buffer keeps the full 1000 bytes although the file holds fewer, so a short sample still
    // gets a drum.
    EXPECT_EQ(engine.drumBuffer(3)->sizeBytes(), 1000u);
    engine.tick();
    EXPECT_TRUE(sounding(0, 45)->isPlaying());
}

TEST_F(SongEngineTest, WithoutADeviceNothingHappens) {
    SongEngine silent(f.messages);
    silent.setDevice(nullptr);
    silent.initSong();
    f.writeSong("Org/a.org", makeSong({{0, {{0, 45}}}}));
    // Loading succeeds without a device because the file itself is sound; start() and tick() then
    // change nothing.
    EXPECT_EQ(silent.loadSong("Org\\a.org"), 1);
    silent.start();
    silent.tick();
    EXPECT_FALSE(silent.isRunning());
    EXPECT_EQ(silent.position(), 0);
    // The fixture's own engine is alive too, so this also shows that a wave bank and initSong
    // alone create no buffers.
    EXPECT_EQ(f.mixer.bufferCount(), 0);
}

TEST_F(SongEngineTest, TheTimerRunsOneTickPerWait) {
    load(makeSong({{0, {{0, 45}}}}, 25));
    engine.start();
    // advanceTo takes an absolute time, hence the addition to nowMs(). A wait of 25 ms gives 1000
    // / 25 = 40 ticks.
    f.offline.advanceTo(f.offline.nowMs() + 1000);
    EXPECT_EQ(engine.position(), 40);
    engine.stop();
    f.offline.advanceTo(f.offline.nowMs() + 1000);
    EXPECT_EQ(engine.position(), 40);
}

} // namespace
