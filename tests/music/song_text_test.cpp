// The note text the default songs are written in.
#include "tools/orgc/song_text.h"

#include <gtest/gtest.h>

namespace {

// Compiles short note texts and compares the resulting Song, or the exact error, with what is
// expected. Valid text is checked down to keys, tick positions and the loop range; faulty text
// must come back with ok false and a message naming its line. The limits on notes, ticks,
// expansion steps and nesting are tested with small texts that would unfold enormously.
TEST(SongText, NotesLengthsRepeatsAndDrums) {
    const SongTextResult r = compileSongText("wait 90\n"
                                             "track 0 wave 12 pipi tune 1003  # comment\n"
                                             "v100 p3 o4 l2 c d+ e-4 | > c r2 < b\n"
                                             "[a1]3\n"
                                             "track 9 drum 2\n"
                                             "k30 v80 x4 r4 x\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.song.wait, 90);
    const SongTrack& t = r.song.tracks[0];
    EXPECT_EQ(t.waveNumber, 12);
    EXPECT_EQ(t.pipi, 1);
    EXPECT_EQ(t.finetune, 1003);
    ASSERT_EQ(t.noteCount, 8);
    // Octave 4 starts at 48, so d+ is 48 + 2 + 1 = 51 and e- is 52 - 1 = 51. After > the c is 60,
    // and after < the b is 48 + 11 = 59.
    const int keys[] = {48, 51, 51, 60, 59, 57, 57, 57};
    // With l2 the first two notes take 2 ticks each and e-4 takes 4, so the next c is at 8. It
    // ends at 10, r2 moves on to 12, and the bar sign takes no time.
    const int positions[] = {0, 2, 4, 8, 12, 14, 15, 16};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(t.notes[i].key, keys[i]) << i;
        EXPECT_EQ(t.notes[i].position, positions[i]) << i;
    }
    EXPECT_EQ(t.notes[2].length, 4);
    EXPECT_EQ(t.notes[0].volume, 100);
    EXPECT_EQ(t.notes[0].pan, 3);
    const SongTrack& d = r.song.tracks[9];
    EXPECT_EQ(d.waveNumber, 2);
    ASSERT_EQ(d.noteCount, 2);
    // The first hit lasts 4 ticks and the rest another 4, so the second hit falls on 8.
    EXPECT_EQ(d.notes[1].position, 8);
    EXPECT_EQ(d.notes[1].key, 30);
    // Without a loop line the song loops over its longest track.
    EXPECT_EQ(r.song.repeatStart, 0);
    // The last a starts at 16 and lasts 1 tick, so the loop ends at 17.
    EXPECT_EQ(r.song.repeatEnd, 17);
}

TEST(SongText, MistakesNameTheirLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"c d e", "line 1: notes before the first track line"},
        {"track 0 wave 1\nc\no9", "line 3: octave 0-7"},
        {"track 8 drum 1\nc", "line 2: notes go on melody tracks; use x"},
        {"track 0 wave 120", "line 1: wave 0-99 on tracks 0-7"},
        {"track 0 wave 1\n[c d", "line 2: [ without ]"},
        {"track 0 wave 1\nc?", "line 2: unexpected '?'"},
        {"loop 10 5", "line 1: loop START END"},
        {"track 0 wave 1\nl99999999999999999999", "line 2: length 1-255"},
    };
    // Messages are compared whole, so rewording one in the compiler means changing it here too.
    // The twenty-digit length must be refused, not wrapped into range.
    for (const auto& c : cases) {
        const SongTextResult r = compileSongText(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
    }
}

// Repeats are counted while they expand: a text whose repeats would run to millions of notes,
// ticks or steps is refused at once instead of filling the memory or never ending.
TEST(SongText, RunawayRepeatsAreRefusedAtOnce) {
    // Puts the text inside that many repeats of 99: four levels around one c already mean 99^4 =
    // 96,059,601 notes, and ten exceed a 64-bit count.
    auto nested = [](const std::string& inner, int levels) {
        std::string text = inner;
        for (int i = 0; i < levels; ++i) text = "[" + text + "]99";
        return text;
    };
    const struct {
        std::string body;
        const char* error;
    } cases[] = {
        {nested("c", 4), "line 2: track 0 has more than 4096 notes"},
        {nested("c", 10), "line 2: track 0 has more than 4096 notes"},
        {nested("r255", 10), "line 2: the track runs past the last tick a song holds"},
        {nested("o4", 10), "line 2: the repeats expand to more than the song can hold"},
        {nested("", 10), "line 2: the repeats expand to more than the song can hold"},
        {std::string(5000, '[') + "c" + std::string(5000, ']'),
         "line 2: repeats nested more than 32 deep"},
    };
    for (const auto& c : cases) {
        const SongTextResult r = compileSongText("track 0 wave 1\n" + c.body);
        EXPECT_FALSE(r.ok) << c.body.substr(0, 40);
        EXPECT_EQ(r.error, c.error) << c.body.substr(0, 40);
    }
    // A full track of repeated notes is still a song.
    const SongTextResult full = compileSongText("track 0 wave 1\n[[c]64]64");
    // 64 * 64 = 4096 is exactly the most a track may hold, so the limit itself must be accepted.
    ASSERT_TRUE(full.ok) << full.error;
    EXPECT_EQ(full.song.tracks[0].noteCount, 4096);
}

} // namespace
