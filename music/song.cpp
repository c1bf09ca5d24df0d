// Reading and writing song files.
#include "music/song.h"

#include "platform/little_endian.h"

#include <cstring>

const std::array<const char*, kDrumKinds> kDrumFiles = {
    "Org\\Bass01.wav", "Org\\Bass02.wav",  "Org\\Snare01.wav", "Org\\Snare02.wav",
    "Org\\Tom01.wav",  "Org\\HiClose.wav", "Org\\HiOpen.wav",  "Org\\Crash.wav",
    "Org\\Per01.wav",  "Org\\Per02.wav",   "Org\\Bass03.wav",  "Org\\Tom02.wav",
};

namespace {

// A cursor over the file's bytes that fails, rather than reads past the end.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool has(size_t n) const { return size_ - pos_ >= n; }
    uint8_t u8() { return data_[pos_++]; }
    uint16_t u16() {
        const uint16_t v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    int32_t i32() {
        const uint32_t v = static_cast<uint32_t>(data_[pos_]) |
                           (static_cast<uint32_t>(data_[pos_ + 1]) << 8) |
                           (static_cast<uint32_t>(data_[pos_ + 2]) << 16) |
                           (static_cast<uint32_t>(data_[pos_ + 3]) << 24);
        pos_ += 4;
        return static_cast<int32_t>(v);
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

using le::put16;
using le::put32;

} // namespace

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
        track.notes.assign(kNoteCapacity, SongNote{});
    }
}

SongReadStatus parseSong(const uint8_t* data, size_t size, Song& song) {
    song.reset();
    Reader in(data, size);
    if (!in.has(6)) return SongReadStatus::Truncated;
    const bool org02 = std::memcmp(data, "Org-02", 6) == 0;
    const bool org01 = std::memcmp(data, "Org-01", 6) == 0;
    if (!org01 && !org02) return SongReadStatus::BadMagic;
    for (int i = 0; i < 6; ++i) in.u8();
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
        if (org01) track.pipi = 0;
        track.noteCount = in.u16();
        if (track.noteCount > kNoteCapacity) return SongReadStatus::TooManyNotes;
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
        if (n == 0) continue;
        for (int i = 0; i < n; ++i) {
            track.notes[i].previous = static_cast<int16_t>(i - 1);
            track.notes[i].next = static_cast<int16_t>(i + 1 < n ? i + 1 : -1);
        }
        track.firstNote = 0;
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
    put16(out, song.wait);
    out.push_back(song.line);
    out.push_back(song.dot);
    put32(out, static_cast<uint32_t>(song.repeatStart));
    put32(out, static_cast<uint32_t>(song.repeatEnd));
    for (const SongTrack& track : song.tracks) {
        put16(out, track.finetune);
        out.push_back(track.waveNumber);
        out.push_back(track.pipi);
        put16(out, track.noteCount);
    }
    for (const SongTrack& track : song.tracks) {
        const int n = track.noteCount;
        for (int i = 0; i < n; ++i) put32(out, static_cast<uint32_t>(track.notes[i].position));
        for (int i = 0; i < n; ++i) out.push_back(track.notes[i].key);
        for (int i = 0; i < n; ++i) out.push_back(track.notes[i].length);
        for (int i = 0; i < n; ++i) out.push_back(track.notes[i].volume);
        for (int i = 0; i < n; ++i) out.push_back(track.notes[i].pan);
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
    const char* file = drum >= 0 && drum < kDrumKinds ? kDrumFiles[drum] : "";
    return folder + file;
}
