// The org song: the in-memory song the engine plays and the reading of song files into it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kSongTracks = 16;
constexpr int kMelodyTracks = 8;
constexpr int kDrumTracks = 8;
constexpr int kNoteCapacity = 4096;
constexpr int kOctaves = 8;
constexpr int kWaveforms = 100;
constexpr int kWaveLength = 256;
constexpr int kDrumKinds = 12;
constexpr uint8_t kNoChange = 255; // key, volume or pan of a note that changes nothing
constexpr int kSongHeaderBytes = 114;

// One note of a track. The notes of a track are linked in file order.
struct SongNote {
    int16_t previous = -1;
    int16_t next = -1;
    int32_t position = 0; // tick where the note starts
    uint8_t length = 0;   // ticks
    uint8_t key = kNoChange;
    uint8_t volume = kNoChange;
    uint8_t pan = kNoChange;
};

struct SongTrack {
    uint16_t finetune = 1000; // 1000 = no detune; added to the frequency minus 1000
    uint8_t waveNumber = 0;   // waveform 0-99 (melody) or drum 0-11 (drum tracks)
    uint8_t pipi = 0;         // melody notes are short bursts instead of looping tones
    uint16_t noteCount = 0;
    int16_t firstNote = -1;
    std::vector<SongNote> notes; // kNoteCapacity entries once the song is initialised
};

struct Song {
    uint16_t wait = 128; // tick length in ms
    uint8_t line = 4;    // beats per bar (editor information)
    uint8_t dot = 4;     // steps per beat (editor information)
    uint16_t noteCapacity = kNoteCapacity;
    int32_t repeatStart = 0;
    int32_t repeatEnd = 4080;
    std::array<SongTrack, kSongTracks> tracks;

    // The defaults of an empty song, with every track's note array allocated.
    void reset();
};

enum class SongReadStatus {
    Ok,
    BadMagic,     // neither "Org-02" nor "Org-01"
    Truncated,    // the file ends inside the header or the note data
    TooManyNotes, // a track holds more notes than the song has room for
};

// Reads the bytes of a song file into song (which is reset first; left empty on failure).
SongReadStatus parseSong(const uint8_t* data, size_t size, Song& song);

// Serialises a song the way parseSong reads it ("Org-02"); the song compiler uses it.
std::vector<uint8_t> writeSong(const Song& song);

// The path of a drum sample for the song at songPath: the song's folder (everything up to its
// last backslash, looked for from the end down to the second character; without one, only the
// first character) followed by the drum's file name, e.g. Org\abc.org → Org\Org\Bass01.wav.
std::string drumSamplePath(const std::string& songPath, int drum);

// The drum samples' file names ("Org\\Bass01.wav" ...), indexed by drum 0-11.
extern const std::array<const char*, kDrumKinds> kDrumFiles;
