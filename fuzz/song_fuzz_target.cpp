// Fuzz target for song files: any bytes as a song. A song is read whole or refused, a refused
// one leaves the empty song; a song read walks its note lists as the sequencer does (every
// link inside the track, in file order, ending), and the file the song compiler writes for it
// reads back as the same song. Stops the run (abort) on any broken promise.
#include "fuzz/fuzz_check.h"
#include "music/song.h"

#include <cstdint>
#include <vector>

namespace {

const fuzz::Check check("song fuzz");

bool sameNotes(const SongTrack& a, const SongTrack& b) {
    for (int i = 0; i < a.noteCount; ++i) {
        const SongNote& x = a.notes[static_cast<size_t>(i)];
        const SongNote& y = b.notes[static_cast<size_t>(i)];
        if (x.position != y.position || x.key != y.key || x.length != y.length ||
            x.volume != y.volume || x.pan != y.pan || x.next != y.next)
            return false;
    }
    return true;
}

void checkSame(const Song& a, const Song& b) {
    check(a.wait == b.wait && a.line == b.line && a.dot == b.dot, "header differs");
    check(a.repeatStart == b.repeatStart && a.repeatEnd == b.repeatEnd, "repeat differs");
    for (int t = 0; t < kSongTracks; ++t) {
        const SongTrack& x = a.tracks[static_cast<size_t>(t)];
        const SongTrack& y = b.tracks[static_cast<size_t>(t)];
        check(x.finetune == y.finetune && x.waveNumber == y.waveNumber && x.pipi == y.pipi &&
                  x.noteCount == y.noteCount && x.firstNote == y.firstNote,
              "track differs");
        check(sameNotes(x, y), "notes differ");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Two songs for the whole run, as the game keeps one: their note arrays are made once.
    static Song* song = new Song;
    static Song* again = new Song;

    const SongReadStatus status = parseSong(data, size, *song);
    if (status != SongReadStatus::Ok) {
        for (const SongTrack& t : song->tracks)
            check(t.noteCount == 0 && t.firstNote == -1, "a refused song keeps notes");
        return 0;
    }
    for (const SongTrack& t : song->tracks) {
        check(t.noteCount <= song->noteCapacity, "more notes than room");
        check(t.notes.size() == static_cast<size_t>(kNoteCapacity), "note array size");
        int walked = 0;
        for (int n = t.firstNote; n >= 0; n = t.notes[static_cast<size_t>(n)].next) {
            check(n == walked && n < t.noteCount, "a link leaves the track or its order");
            ++walked;
        }
        check(walked == t.noteCount, "the list does not hold every note");
    }

    const std::vector<uint8_t> written = writeSong(*song);
    check(parseSong(written.data(), written.size(), *again) == SongReadStatus::Ok,
          "a written song does not read");
    checkSame(*song, *again);
    return 0;
}
