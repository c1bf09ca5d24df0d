// The bounded fuzz loop of the song target for the ordinary test suite, and its seeds
// (--seeds DIR): small songs of melody and drum notes in both file versions, one cut short
// and one claiming more notes than a track holds.
#include "fuzz/smoke_main.h"
#include "music/song.h"

#include <cstdint>
#include <vector>

namespace {

std::vector<uint8_t> smallSong(int tracks, int notes, bool pipi) {
    Song song;
    song.reset();
    song.wait = 90;
    song.repeatEnd = notes * 4;
    for (int t = 0; t < tracks; ++t) {
        SongTrack& track = song.tracks[static_cast<size_t>(t * kSongTracks / tracks)];
        track.waveNumber = static_cast<uint8_t>(t * 7 % 100);
        track.pipi = pipi ? 1 : 0;
        track.noteCount = static_cast<uint16_t>(notes);
        for (int i = 0; i < notes; ++i) {
            SongNote& n = track.notes[static_cast<size_t>(i)];
            n.position = i * 4 + t;
            n.key = static_cast<uint8_t>(i % 3 == 2 ? kNoChange : 30 + (i * 5 + t) % 40);
            n.length = static_cast<uint8_t>(1 + i % 4);
            n.volume = static_cast<uint8_t>(i % 2 ? kNoChange : 200);
            n.pan = 6;
        }
    }
    return writeSong(song);
}

std::vector<std::vector<uint8_t>> startingFiles() {
    std::vector<uint8_t> old = smallSong(3, 12, false);
    old[5] = '1';
    std::vector<uint8_t> tooMany = smallSong(1, 2, false);
    tooMany[18 + 4] = 0xFF; // the first track's note count
    tooMany[18 + 5] = 0xFF;
    const std::vector<uint8_t> song = smallSong(4, 16, true);
    return {{},
            song,
            smallSong(16, 6, false),
            old,
            tooMany,
            std::vector<uint8_t>(song.begin(), song.begin() + static_cast<long>(song.size() / 2))};
}

} // namespace

int main(int argc, char** argv) {
    return fuzz::smokeMain(argc, argv, "song", 5, 9753, startingFiles(), fuzz::randomBytes(2048));
}
