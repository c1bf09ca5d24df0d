// Sound effects by number through the kit's sound operations, mixed offline.
#include "platform/audio/mixer.h"
#include "platform/kit_sound.h"
#include "tests/support/temp_game_dir.h"
#include "ui/sound_effects.h"

#include <gtest/gtest.h>

namespace {

// Every test starts with offline sound, so the mixer moves only when DxAdvanceSoundClock is
// called, and with forty effects that share one wave.
class SoundEffectsTest : public ::testing::Test {
protected:
    SoundEffectsTest() {
        EXPECT_EQ(DxStartSound(DxSoundOutput::Offline), 0);
        // 11025 samples all at level 200: the constant level lets the last test predict a sample
        // without caring about its exact place in the wave.
        dir.write("wav/beep.wav", makeDrumWave(std::vector<uint8_t>(11025, 200)));
        std::string list;
        // Forty lines name effects 0 to 39, enough for the rotation test, which goes up to effect
        // 32. An effect above 39 has no file here.
        for (int i = 0; i < 40; ++i) list += "5,wav\\beep.wav,effect\n";
        dir.write("wav/sound.csv", list);
    }
    ~SoundEffectsTest() override { DxEndSound(); }
    audio::Mixer& mixer() { return *DxGetDirectSound()->mixer; }

    TempGameDir dir;
};

TEST_F(SoundEffectsTest, AnEffectPlayedAgainRestartsInsteadOfLayering) {
    SoundEffects effects;
    effects.load();
    effects.play(20);
    DxAdvanceSoundClock(100);
    effects.play(20);
    EXPECT_EQ(mixer().playingCount(), 1);
    // Slots 0 to 15 hold the resident effects, so effect 20, the first on-demand one, went to slot
    // 16. The second play found it there and took no new slot.
    const int handle = effects.slotHandle(16);
    EXPECT_EQ(DxCheckSoundPlaying(handle), 1);
    // Different effects mix freely.
    effects.play(3);
    EXPECT_EQ(mixer().playingCount(), 2);
    // The effect lasts half a second, counted from its restart.
    DxAdvanceSoundClock(550);
    // The clock takes absolute milliseconds. Counted from the restart at 100 the effect ends at
    // 600, so it still plays at 550; counted from the first start it would have ended at 500.
    EXPECT_EQ(DxCheckSoundPlaying(handle), 1);
    DxAdvanceSoundClock(650);
    EXPECT_EQ(DxCheckSoundPlaying(handle), 0);
}

TEST_F(SoundEffectsTest, OnDemandEffectsRotateThroughSixteenSlots) {
    SoundEffects effects;
    effects.load();
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(effects.slotEffect(slot), slot);
    // Seventeen effects for sixteen slots: 16 to 31 fill the slots of the same number, then 32
    // wraps round to slot 16 and leaves slot 17 as the next to be replaced.
    for (int effect = 16; effect <= 32; ++effect) effects.play(effect);
    EXPECT_EQ(effects.slotEffect(16), 32); // effect 16, the oldest, made room
    for (int slot = 17; slot < 32; ++slot) EXPECT_EQ(effects.slotEffect(slot), slot);
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(effects.slotEffect(slot), slot);
    EXPECT_EQ(effects.nextSlot(), 17);
    // A resident effect plays from its slot without touching the cache.
    effects.play(1);
    EXPECT_EQ(effects.nextSlot(), 17);
}

TEST_F(SoundEffectsTest, MinusOnePlaysNothing) {
    SoundEffects effects;
    effects.load();
    effects.play(-1);
    EXPECT_EQ(mixer().playingCount(), 0);
    EXPECT_EQ(effects.nextSlot(), 16);
}

TEST_F(SoundEffectsTest, TheLinePositionIsTheEffectNumber) {
    // All three lines start with 9, so a loader that took the first field for the number could not
    // find effect 2.
    dir.write("wav/sound.csv", "9,wav\\a.wav,x\n9,wav\\b.wav,x\n9,wav\\c.wav,x\n");
    SoundEffects effects;
    effects.load();
    EXPECT_EQ(effects.name(2), "wav\\c.wav");
}

TEST_F(SoundEffectsTest, MissingFilesAndListsAreSilentNotFatal) {
    std::filesystem::remove("wav/sound.csv");
    SoundEffects effects;
    effects.load();
    effects.play(3);
    effects.play(77);
    effects.play(400); // past the name table
    EXPECT_EQ(mixer().playingCount(), 0);
    // An effect that cannot be loaded still takes a slot: 77 used slot 16 and 400 slot 17.
    EXPECT_EQ(effects.slotEffect(17), 400);
    effects.unloadAll();
    EXPECT_EQ(effects.slotEffect(0), -1);
    EXPECT_EQ(effects.nextSlot(), 16);
}

TEST_F(SoundEffectsTest, EffectsReachTheOutput) {
    std::vector<int16_t> out;
    SoundEffects effects;
    effects.load();
    ASSERT_EQ(DxRecordSound((dir.root() / "out.wav").c_str()), 0);
    effects.play(5);
    DxAdvanceSoundClock(200);
    DxEndSound();
    FILE* f = std::fopen((dir.root() / "out.wav").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // 44 header bytes, then 200 ms at 44.1 frames per ms and 4 bytes per frame: 8820 frames, 35280
    // bytes. The sample read below is in frame 100.
    std::vector<uint8_t> bytes(44 + 200 * 441 / 10 * 4);
    EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), f), bytes.size());
    std::fclose(f);
    // (200 - 128) / 128 of full scale at the output gain.
    const int16_t sample = static_cast<int16_t>(bytes[44 + 400] | (bytes[45 + 400] << 8));
    EXPECT_NEAR(sample, 72.0 / 128 * audio::Mixer::kOutputGain * 32767, 2);
}

TEST(KitSound, WithoutTheSoundSideEverythingFailsQuietly) {
    // This test has no fixture, so it ends the sound itself and does not depend on which test ran
    // before.
    DxEndSound();
    EXPECT_EQ(DxGetDirectSound(), nullptr);
    EXPECT_EQ(DxLoadSound("wav\\beep.wav", 3, -1), -1);
    EXPECT_EQ(DxPlaySound(1, kDxPlayBackground, 1), -1);
    EXPECT_EQ(DxCheckSoundPlaying(1), -1);
    EXPECT_EQ(DxDeleteSound(1), -1);
    EXPECT_EQ(DxRecordSound("x.wav"), -1);
}

} // namespace
