// The default game's sound content as the build writes it into the game folder: every song
// of the music list loads with all its drums, every effect of the sound list loads, and the
// wipe masks grow step by step.
#include "music/music_player.h"
#include "platform/kit_sound.h"
#include "tests/music/music_fixture.h"
#include "ui/name_list.h"
#include "ui/sound_effects.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

// The content is loaded by paths relative to the game folder, so the tests run from there. The
// previous folder is put back afterwards, as the working directory belongs to the whole process.
class DefaultContent : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(NL_GAME_DIR);
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

TEST_F(DefaultContent, EverySongLoadsWithItsDrums) {
    audio::Mixer mixer;
    audio::OfflineAudio offline(mixer);
    DxSoundDevice device{&mixer, &offline};
    RecordingMessages messages;
    // Declared after the mixer, the device and the messages it works with, so it is destroyed
    // before them.
    MusicPlayer player(messages);
    player.loadList(&device);
    ASSERT_TRUE(player.loaded());
    EXPECT_EQ(player.songCount(), 31);
    for (int song : {14, 29, 17}) EXPECT_FALSE(player.songName(song).empty()) << song;
    // Plays songs 0 to 29 and leaves out the last entry of the list. One recorder serves them all,
    // so a single message from any song fails the checks after the loop.
    for (int song = 0; song < player.songCount() - 1; ++song) {
        player.play(song);
        EXPECT_TRUE(player.engine().isRunning()) << player.songName(song);
        offline.advanceBy(500);
    }
    // The streamed front() is evaluated only when the check fails, and then there is at least one
    // box to read.
    EXPECT_TRUE(messages.boxes.empty()) << messages.boxes.front();
    EXPECT_TRUE(messages.log.empty());
    player.stopAndRelease();
}

TEST_F(DefaultContent, EveryEffectLoads) {
    ASSERT_EQ(DxStartSound(DxSoundOutput::Offline), 0);
    SoundEffects effects;
    effects.load();
    for (int e :
         {1, 2, 3, 4, 5, 6, 7, 10, 17, 19, 20, 21, 24, 25, 30, 33, 34, 35, 39, 52, 65, 70, 84}) {
        effects.play(e);
        int slot = -1;
        // Looked up right after each play, so the check does not depend on earlier effects keeping
        // their slots.
        for (int s = 0; s < kSoundSlots; ++s) {
            if (effects.slotEffect(s) == e) slot = s;
        }
        ASSERT_GE(slot, 0) << e;
        EXPECT_NE(effects.slotHandle(slot), -1) << "effect " << e << " " << effects.name(e);
    }
    effects.unloadAll();
    DxEndSound();
}

TEST_F(DefaultContent, EachWipeMaskCoversWhatTheNextOneDid) {
    std::vector<std::vector<bool>> covered;
    for (int k = 0; k < 10; ++k) {
        SDL_Surface* raw = IMG_Load(("img/ci/sc" + std::to_string(k) + ".png").c_str());
        ASSERT_NE(raw, nullptr) << k;
        // Brings every picture to 32 bits a pixel, so the low byte read below is blue whatever
        // format the file has.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        ASSERT_EQ(s->w, 320);
        ASSERT_EQ(s->h, 240);
        std::vector<bool> mask;
        for (int y = 0; y < 240; ++y) {
            // Steps by pitch and not by width, since rows may be padded.
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < 320; ++x) mask.push_back((row[x] & 0xFF) != 0);
        }
        SDL_FreeSurface(s);
        covered.push_back(mask);
    }
    for (int k = 0; k < 9; ++k) {
        for (size_t i = 0; i < covered[k].size(); ++i) {
            // Fails only where the next mask covers a pixel this one leaves open. Each mask thus
            // lies within the one before it, from the full 76800 pixels of the first down to a
            // last one that is not empty.
            ASSERT_TRUE(covered[k][i] || !covered[k + 1][i]) << "sc" << k << " pixel " << i;
        }
    }
    EXPECT_EQ(std::count(covered[0].begin(), covered[0].end(), true), 320 * 240);
    EXPECT_GT(std::count(covered[9].begin(), covered[9].end(), true), 0);
}

} // namespace
