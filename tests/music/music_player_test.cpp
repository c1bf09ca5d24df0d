// The music player: song changes, fades and the battle bracket around the field song.
#include "music/music_player.h"
#include "tests/music/music_fixture.h"

#include <gtest/gtest.h>

namespace {

// Drives a MusicPlayer through song changes, fades and battles, and checks the current song, the
// volumes and the tick position it reports. Two clocks matter: player.frame() moves the fades,
// while f.offline.advanceBy() lets the song's timer run, and the tests step them apart or together
// through frames(). The fixture writes three songs and their list before loadList reads them, so a
// test begins with a loaded player and no song chosen. With a wait of 20 ms, 1000 ms of audio is
// 50 ticks.
class MusicPlayerTest : public ::testing::Test {
protected:
    MusicPlayerTest() : player(f.messages) {
        // Two long songs with a note every tick on track 0.
        for (const char* name : {"Org/field.org", "Org/battle.org", "Org/town.org"}) {
            std::vector<NoteSpec> notes;
            for (int i = 0; i < 400; ++i) notes.push_back({i, 40 + i % 12});
            f.writeSong(name, makeSong({{0, notes}}, 20, 0, 400));
        }
        // The written numbers 3, 1 and 2 play no part: songs go by line, so 0 is the field, 1 the
        // battle and 2 the town.
        f.dir.write("Org/music.csv",
                    "3,Org\\field.org,field\n1,Org\\battle.org,battle\n2,Org\\town.org,town\n");
        player.loadList(&f.device);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            player.frame();
            f.offline.advanceBy(35);
        }
    }

    MusicFixture f;
    MusicPlayer player;
};

TEST_F(MusicPlayerTest, LoadsTheListBySongNumber) {
    ASSERT_TRUE(player.loaded());
    // The count is one more than the lines kept: three lines give 4 here, and the 50 kept from the
    // overlong list give 51.
    EXPECT_EQ(player.songCount(), 4);
    EXPECT_EQ(player.songName(0), "Org\\field.org");
    EXPECT_EQ(player.currentSong(), -1);
    EXPECT_TRUE(f.messages.boxes.empty());
}

TEST_F(MusicPlayerTest, PlayingTheCurrentSongAgainKeepsItGoing) {
    player.play(0);
    f.offline.advanceBy(1000);
    const int at = player.engine().position();
    EXPECT_EQ(at, 50);
    // Lowering the volume by hand shows that a second play(0) brings it back to 127 while leaving
    // the position alone.
    player.engine().setMasterVolume(30);
    player.play(0);
    EXPECT_EQ(player.engine().position(), at);
    EXPECT_EQ(player.engine().masterVolume(), 127);
    player.play(-1);
    EXPECT_EQ(player.currentSong(), -1);
    EXPECT_EQ(player.engine().masterVolume(), 0);
    f.offline.advanceBy(1000);
    EXPECT_EQ(player.engine().position(), at);
}

TEST_F(MusicPlayerTest, RequestChangeFadesOutOver127Frames) {
    player.play(0);
    player.requestChange(0); // the current song: nothing
    EXPECT_FALSE(player.fadingOut());
    player.requestChange(2);
    // Volume falls by 1 a frame, from 126 after the first to 1 after the 126th; the old song stays
    // current throughout.
    for (int i = 1; i <= 126; ++i) {
        frames(1);
        ASSERT_EQ(player.volume(), 127 - i);
        ASSERT_EQ(player.engine().masterVolume(), 127 - i);
        ASSERT_EQ(player.currentSong(), 0);
    }
    // The 127th frame swaps the songs. It is called without advancing the audio, because 35 ms
    // would already tick the new song and its position would no longer be 0.
    player.frame();
    EXPECT_EQ(player.currentSong(), 2);
    EXPECT_FALSE(player.fadingOut());
    EXPECT_EQ(player.volume(), 127);
    EXPECT_EQ(player.engine().masterVolume(), 127);
    EXPECT_EQ(player.engine().position(), 0);
}

TEST_F(MusicPlayerTest, AskingForTheSongDuringItsFadeOutRestoresIt) {
    player.play(0);
    player.requestChange(2);
    frames(40);
    player.play(0);
    EXPECT_FALSE(player.fadingOut());
    EXPECT_EQ(player.engine().masterVolume(), 127);
    EXPECT_EQ(player.currentSong(), 0);
}

TEST_F(MusicPlayerTest, AfterABattleTheFieldSongResumesWhereItWasAndFadesIn) {
    player.play(0);
    player.setBattleSong(1);
    f.offline.advanceBy(2000); // 100 ticks of 20 ms
    const int fieldTick = player.engine().position();
    ASSERT_EQ(fieldTick, 100);
    player.battleStart();
    EXPECT_EQ(player.currentSong(), 1);
    EXPECT_EQ(player.fieldSong(), 0);
    EXPECT_EQ(player.savedPosition(), fieldTick);
    EXPECT_EQ(player.engine().position(), 0);
    // The battle song runs 150 ticks of its own, which must not leak into the field song's saved
    // position.
    f.offline.advanceBy(3000);

    player.battleEnd();
    EXPECT_EQ(player.currentSong(), 0);
    EXPECT_EQ(player.engine().position(), fieldTick);
    EXPECT_EQ(player.volume(), 10);
    EXPECT_EQ(player.engine().masterVolume(), 10);
    std::vector<int> volumes;
    while (player.fadingIn()) {
        player.frame();
        volumes.push_back(player.engine().masterVolume());
    }
    std::vector<int> expected;
    // The fade-in climbs from 10 by 2 up to 50, then by 4 up to 126, and the last step is held to
    // 127: 20 + 19 + 1 = 40 frames.
    for (int v = 12; v <= 50; v += 2) expected.push_back(v);
    for (int v = 54; v < 127; v += 4) expected.push_back(v);
    expected.push_back(127);
    EXPECT_EQ(volumes, expected);
    // And it plays on from there.
    f.offline.advanceBy(200);
    EXPECT_EQ(player.engine().position(), fieldTick + 10);
}

TEST_F(MusicPlayerTest, ABattleWithItsOwnSongStartsItFromTheTop) {
    player.play(0);
    f.offline.advanceBy(500);
    player.battleStart(2);
    EXPECT_EQ(player.currentSong(), 2);
    // The field song had reached tick 25, but a battle given its own song saves 0 instead.
    EXPECT_EQ(player.savedPosition(), 0);
}

TEST_F(MusicPlayerTest, ABattleOnTheFieldSongStillResumes) {
    player.play(1);
    player.setBattleSong(1);
    f.offline.advanceBy(1000);
    player.battleStart();
    EXPECT_EQ(player.currentSong(), 1);
    player.battleEnd();
    EXPECT_TRUE(player.engine().isRunning());
    // No audio time passes between battleStart and battleEnd, so the 50 ticks played before the
    // battle are the exact position expected after it.
    EXPECT_EQ(player.engine().position(), 50);
}

TEST_F(MusicPlayerTest, WithoutTheWaveformBankThePlayerStaysUnloaded) {
    // The path is relative, so this relies on the working directory being the game folder. A
    // second player is needed because the fixture's has already loaded its bank.
    std::filesystem::remove("Org/Wave100.dat");
    MusicPlayer other(f.messages);
    other.loadList(&f.device);
    EXPECT_FALSE(other.loaded());
    other.play(0);
    EXPECT_EQ(other.currentSong(), -1);
    EXPECT_FALSE(other.engine().isRunning());
}

TEST_F(MusicPlayerTest, AnOverlongMusicListIsReported) {
    std::string text;
    for (int i = 0; i < 60; ++i) text += std::to_string(i) + ",Org\\field.org,x\n";
    // Only the first line's name is replaced; 13 is the length of Org\field.org.
    text.replace(text.find("Org\\field.org"), 13, "Org\\a_name_that_is_far_too_long_to_keep.org");
    f.dir.write("Org/music.csv", text);
    MusicPlayer other(f.messages);
    other.loadList(&f.device);
    EXPECT_EQ(other.songCount(), 51);
    EXPECT_EQ(other.songName(0), "");
    EXPECT_EQ(other.songName(49), "Org\\field.org");
    ASSERT_EQ(f.messages.boxes.size(), 1u);
    EXPECT_NE(f.messages.boxes[0].find("1行目"), std::string::npos);
    EXPECT_NE(f.messages.boxes[0].find("51行目"), std::string::npos);
    other.play(0);  // the rejected line plays nothing
    other.play(70); // past the list: nothing either, and no crash
    EXPECT_FALSE(other.engine().isRunning());
}

TEST_F(MusicPlayerTest, ShutdownReleasesEverything) {
    player.play(0);
    f.offline.advanceBy(100);
    player.stopAndRelease();
    EXPECT_FALSE(player.loaded());
    EXPECT_EQ(f.mixer.bufferCount(), 0);
}

} // namespace
