// Reading and writing song files.
#include "music/song.h"

#include "platform/byte_stream.h"

#include <cstring>

// A drum track's waveNumber is the index into this list, so reordering it would change the drums
// of existing songs: 2 is Snare01, 10 is Bass03.
const std::array<const char*, kDrumKinds> kDrumFiles = {
    "Org\\Bass01.wav", "Org\\Bass02.wav",  "Org\\Snare01.wav", "Org\\Snare02.wav",
    "Org\\Tom01.wav",  "Org\\HiClose.wav", "Org\\HiOpen.wav",  "Org\\Crash.wav",
    "Org\\Per01.wav",  "Org\\Per02.wav",   "Org\\Bass03.wav",  "Org\\Tom02.wav",
};

void Song::reset() {
    wait = 128;
    line = 4;
    dot = 4;
    noteCapacity = kNoteCapacity;
    repeatStart = 0;
    repeatEnd = 4080;
    for (SongTrack& track : tracks) {
        track.finetune = 1000;
        track.waveNumber = 0;
        track.pipi = 0;
        track.noteCount = 0;
        track.firstNote = -1;
        // Allocating the full capacity now lets parseSong write notes by index without growing the
        // array; the assignment also wipes the notes of the song before.
        track.notes.assign(kNoteCapacity, SongNote{});
    }
}

// Works in two passes: the header goes into a separate Song and is checked against the bytes left,
// and only then are the fields and notes copied. Every failure therefore returns with song as
// reset left it.
SongReadStatus parseSong(const uint8_t* data, size_t size, Song& song) {
    song.reset();
    ByteReader in(data, size);
    if (!in.has(6)) return SongReadStatus::Truncated;
    const bool org02 = std::memcmp(data, "Org-02", 6) == 0;
    const bool org01 = std::memcmp(data, "Org-01", 6) == 0;
    if (!org01 && !org02) return SongReadStatus::BadMagic;
    in.skip(6);
    // The 108 bytes after the magic are 12 of song settings and 6 for each of the 16 tracks.
    if (!in.has(kSongHeaderBytes - 6)) return SongReadStatus::Truncated;

    Song read;
    read.wait = in.u16();
    read.line = in.u8();
    read.dot = in.u8();
    read.repeatStart = in.i32();
    read.repeatEnd = in.i32();
    size_t noteBytes = 0;
    for (SongTrack& track : read.tracks) {
        track.finetune = in.u16();
        track.waveNumber = in.u8();
        track.pipi = in.u8();
        // The byte is present in Org-01 too and must be read to keep the reader in step, but its
        // value is dropped.
        if (org01) track.pipi = 0;
        track.noteCount = in.u16();
        if (track.noteCount > kNoteCapacity) return SongReadStatus::TooManyNotes;
        // Eight bytes a note: four of position and one each of key, length, volume and pan, so 100
        // notes need 800.
        noteBytes += static_cast<size_t>(track.noteCount) * 8;
    }
    // Check the whole note data is there before touching the song.
    if (!in.has(noteBytes)) return SongReadStatus::Truncated;

    song.wait = read.wait;
    song.line = read.line;
    song.dot = read.dot;
    song.repeatStart = read.repeatStart;
    song.repeatEnd = read.repeatEnd;
    for (int t = 0; t < kSongTracks; ++t) {
        SongTrack& track = song.tracks[t];
        const SongTrack& header = read.tracks[t];
        track.finetune = header.finetune;
        track.waveNumber = header.waveNumber;
        track.pipi = header.pipi;
        track.noteCount = header.noteCount;
        const int n = header.noteCount;
        // firstNote stays -1 from the reset, which the sequencer takes as no note to play.
        if (n == 0) continue;
        for (int i = 0; i < n; ++i) {
            // Three notes get previous -1, 0, 1 and next 1, 2, -1; -1 ends the chain at both ends.
            track.notes[i].previous = static_cast<int16_t>(i - 1);
            track.notes[i].next = static_cast<int16_t>(i + 1 < n ? i + 1 : -1);
        }
        track.firstNote = 0;
        // The file stores each property as a block for the whole track, not note by note, so these
        // loops must stay separate and in this order.
        for (int i = 0; i < n; ++i) track.notes[i].position = in.i32();
        for (int i = 0; i < n; ++i) track.notes[i].key = in.u8();
        for (int i = 0; i < n; ++i) track.notes[i].length = in.u8();
        for (int i = 0; i < n; ++i) track.notes[i].volume = in.u8();
        for (int i = 0; i < n; ++i) track.notes[i].pan = in.u8();
    }
    return SongReadStatus::Ok;
}

std::vector<uint8_t> writeSong(const Song& song) {
    std::vector<uint8_t> out{'O', 'r', 'g', '-', '0', '2'};
    ByteWriter w(out);
    w.u16(song.wait);
    w.u8(song.line);
    w.u8(song.dot);
    w.i32(song.repeatStart);
    w.i32(song.repeatEnd);
    for (const SongTrack& track : song.tracks) {
        w.u16(track.finetune);
        w.u8(track.waveNumber);
        w.u8(track.pipi);
        w.u16(track.noteCount);
    }
    for (const SongTrack& track : song.tracks) {
        const int n = track.noteCount;
        // Notes are written in array order and the links are ignored, so entries 0 to noteCount -
        // 1 must exist and already be in playing order.
        for (int i = 0; i < n; ++i) w.i32(track.notes[i].position);
        for (int i = 0; i < n; ++i) w.u8(track.notes[i].key);
        for (int i = 0; i < n; ++i) w.u8(track.notes[i].length);
        for (int i = 0; i < n; ++i) w.u8(track.notes[i].volume);
        for (int i = 0; i < n; ++i) w.u8(track.notes[i].pan);
    }
    return out;
}

std::string drumSamplePath(const std::string& songPath, int drum) {
    std::string folder;
    if (!songPath.empty()) {
        size_t keep = 1; // no backslash found: the first character stays
        for (size_t i = songPath.size() - 1; i >= 1; --i) {
            if (songPath[i] == '\\') {
                keep = i + 1;
                break;
            }
        }
        folder = songPath.substr(0, keep);
    }
    // A number outside 0 to 11 adds no file name, so the result is the folder alone.
    const char* file = drum >= 0 && drum < kDrumKinds ? kDrumFiles[drum] : "";
    return folder + file;
}
