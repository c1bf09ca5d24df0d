// Reading song files, and the drum sample paths built from a song's path.
#include "music/song.h"
#include "tests/music/music_fixture.h"

#include <gtest/gtest.h>

namespace {

// Checks the song format by writing songs to bytes, reading them back and, for the bad cases,
// altering bytes in between. makeSong and writeSong supply known good input, and parseSong's
// status and resulting Song are compared with what went in. A last test covers drumSamplePath,
// which derives sample paths from the song's path without touching a file.
TEST(SongFile, WritesAndReadsBackEveryField) {
    Song song = makeSong({{0, {{0, 45, 4, 200, 3}, {8, 255, 0, 255, 255}}, 7, 1, 1010},
                          {9, {{2, 30, 1, 100, 6}}, 3}},
                         77, 16, 640);
    const auto bytes = writeSong(song);
    Song read;
    ASSERT_EQ(parseSong(bytes.data(), bytes.size(), read), SongReadStatus::Ok);
    EXPECT_EQ(read.wait, 77);
    EXPECT_EQ(read.repeatStart, 16);
    EXPECT_EQ(read.repeatEnd, 640);
    const SongTrack& t = read.tracks[0];
    EXPECT_EQ(t.finetune, 1010);
    EXPECT_EQ(t.waveNumber, 7);
    EXPECT_EQ(t.pipi, 1);
    ASSERT_EQ(t.noteCount, 2);
    // makeSong never sets the links between notes, so these values come from parseSong, which
    // chains the notes in order with -1 at either end.
    EXPECT_EQ(t.firstNote, 0);
    EXPECT_EQ(t.notes[0].next, 1);
    EXPECT_EQ(t.notes[1].previous, 0);
    EXPECT_EQ(t.notes[1].next, -1);
    EXPECT_EQ(t.notes[0].key, 45);
    EXPECT_EQ(t.notes[0].pan, 3);
    EXPECT_EQ(t.notes[1].position, 8);
    EXPECT_EQ(t.notes[1].volume, 255);
    EXPECT_EQ(read.tracks[9].notes[0].key, 30);
    EXPECT_EQ(read.tracks[1].firstNote, -1); // a track without notes has no first note
    // Notes not filled from the file change nothing.
    EXPECT_EQ(t.notes[2].key, kNoChange);
    EXPECT_EQ(t.notes[2].length, 0);
}

TEST(SongFile, Org01FilesHaveNoPipiTracks) {
    Song song = makeSong({{0, {{0, 45}}, 0, 1}});
    auto bytes = writeSong(song);
    // Changes only the last digit of the magic. The pipi byte in the file is still 1, yet it must
    // read as 0.
    bytes[5] = '1';
    Song read;
    ASSERT_EQ(parseSong(bytes.data(), bytes.size(), read), SongReadStatus::Ok);
    EXPECT_EQ(read.tracks[0].pipi, 0);
}

TEST(SongFile, DamagedFilesAreRefusedAndLeaveAnEmptySong) {
    const auto good = writeSong(makeSong({{0, {{0, 45}, {4, 47}}}}));
    auto tooMany = good;
    // The count is stored low byte first: 0x01 then 0x10 is 0x1001 = 4097, one more than a track
    // can hold.
    tooMany[18 + 4] = 0x01; // track 0 note count 4097
    tooMany[18 + 5] = 0x10;
    auto badMagic = good;
    badMagic[4] = '3';
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        SongReadStatus status;
    };
    // The cuts fall after the magic, inside the header and one byte before the end, so running out
    // of bytes is caught at different stages of reading.
    const Case cases[] = {
        {"empty", {}, SongReadStatus::Truncated},
        {"magic only", {good.begin(), good.begin() + 6}, SongReadStatus::Truncated},
        {"header cut", {good.begin(), good.begin() + 100}, SongReadStatus::Truncated},
        {"notes cut", {good.begin(), good.end() - 1}, SongReadStatus::Truncated},
        {"too many notes", tooMany, SongReadStatus::TooManyNotes},
        {"not a song", badMagic, SongReadStatus::BadMagic},
    };
    for (const Case& c : cases) {
        Song read;
        EXPECT_EQ(parseSong(c.bytes.data(), c.bytes.size(), read), c.status) << c.what;
        for (const SongTrack& t : read.tracks) EXPECT_EQ(t.firstNote, -1) << c.what;
        // The intact headers carry makeSong's wait of 10, so 128 shows that a refused file leaves
        // nothing it had already read.
        EXPECT_EQ(read.wait, 128) << c.what;
    }
}

TEST(SongFile, DrumPathsStartFromTheSongsFolder) {
    struct Case {
        const char* song;
        int drum;
        const char* path;
    };
    const Case cases[] = {
        {"Org\\abc.org", 0, "Org\\Org\\Bass01.wav"},
        {"abc.org", 0, "aOrg\\Bass01.wav"},
        {"music\\field\\town.org", 5, "music\\field\\Org\\HiClose.wav"},
        {"\\abc.org", 11, "\\Org\\Tom02.wav"}, // the first character is never searched
        {"Org\\abc.org", 7, "Org\\Org\\Crash.wav"},
    };
    for (const Case& c : cases) EXPECT_EQ(drumSamplePath(c.song, c.drum), c.path) << c.song;
}

} // namespace
