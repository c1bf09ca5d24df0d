// A game folder with a waveform bank, songs built in code and an offline sound device, for
// the music tests.
#pragma once

#include "music/song.h"
#include "music/song_messages.h"
#include "platform/audio/mixer.h"
#include "platform/audio/offline_audio.h"
#include "platform/kit_sound.h"
#include "tests/support/temp_game_dir.h"

#include <cmath>
#include <string>
#include <vector>

// Lets music tests run without sound hardware: songs and a wave bank are built in memory, written
// to a temporary game folder and rendered by a mixer that an offline device moves forward on
// request. makeSong turns track specs into a Song, and the fixture's writeSong stores it where an
// engine can load it. Message boxes and log lines are kept as strings for comparison. While
// capture is on, rendered samples collect in output, from which measuredPitch can work out a
// frequency.
class RecordingMessages : public SongMessages {
public:
    void messageBox(const char* text, const char* title) override {
        boxes.push_back(std::string(title) + ": " + text);
    }
    void errorLog(const char* line) override { log.push_back(line); }
    std::vector<std::string> boxes;
    std::vector<std::string> log;
};

struct NoteSpec {
    int position;
    int key;
    int length = 1;
    int volume = 200;
    int pan = 6;
};

struct TrackSpec {
    int track;
    std::vector<NoteSpec> notes;
    int wave = 0;
    int pipi = 0;
    int finetune = 1000;
};

// Values are narrowed to the song's own field types without a check, so a volume of 255 fits and
// 256 would become 0.
inline Song makeSong(const std::vector<TrackSpec>& tracks, int wait = 10, int repeatStart = 0,
                     int repeatEnd = 4080) {
    Song song;
    song.reset();
    song.wait = static_cast<uint16_t>(wait);
    song.repeatStart = repeatStart;
    song.repeatEnd = repeatEnd;
    for (const TrackSpec& spec : tracks) {
        SongTrack& t = song.tracks[spec.track];
        t.waveNumber = static_cast<uint8_t>(spec.wave);
        t.pipi = static_cast<uint8_t>(spec.pipi);
        t.finetune = static_cast<uint16_t>(spec.finetune);
        t.noteCount = static_cast<uint16_t>(spec.notes.size());
        for (size_t i = 0; i < spec.notes.size(); ++i) {
            const NoteSpec& n = spec.notes[i];
            t.notes[i].position = n.position;
            t.notes[i].key = static_cast<uint8_t>(n.key);
            t.notes[i].length = static_cast<uint8_t>(n.length);
            t.notes[i].volume = static_cast<uint8_t>(n.volume);
            t.notes[i].pan = static_cast<uint8_t>(n.pan);
        }
    }
    return song;
}

// Waveform 0 a sine, 1 a square; the rest silent.
inline std::vector<uint8_t> testWaveBank() {
    std::vector<uint8_t> bank(kWaveforms * kWaveLength, 0);
    for (int i = 0; i < kWaveLength; ++i) {
        bank[i] = static_cast<uint8_t>(
            static_cast<int8_t>(std::lround(100 * std::sin(2 * M_PI * i / 256))));
        // Samples are signed but stored in unsigned bytes, so the square's -80 is kept as 176.
        bank[kWaveLength + i] = static_cast<uint8_t>(static_cast<int8_t>(i < 128 ? 80 : -80));
    }
    return bank;
}

class MusicFixture {
public:
    // Members initialise in declared order, so mixer exists before offline and device refer to it.
    // The sink holds this, so a fixture must stay where it was built.
    MusicFixture() : offline(mixer), device{&mixer, &offline} {
        dir.write("Org/Wave100.dat", testWaveBank());
        offline.setSink([this](const int16_t* s, int n) {
            if (capture) output.insert(output.end(), s, s + 2 * n);
        });
    }
    void writeSong(const std::string& path, const Song& song) {
        dir.write(path, ::writeSong(song));
    }

    TempGameDir dir;
    audio::Mixer mixer;
    audio::OfflineAudio offline;
    DxSoundDevice device;
    RecordingMessages messages;
    bool capture = false;
    std::vector<int16_t> output; // stereo frames while capture is on
};

// The pitch of the left channel of stereo samples, from its rising zero crossings.
inline double measuredPitch(const std::vector<int16_t>& stereo, int rate) {
    double first = -1, last = -1;
    int crossings = 0;
    for (size_t i = 2; i < stereo.size(); i += 2) {
        const int a = stereo[i - 2], b = stereo[i];
        if (a < 0 && b >= 0) {
            // Places the crossing between two frames on a straight line: a = -100 and b = 300 at i
            // = 2 give 0 + 100 / 400 = 0.25.
            const double at = (i / 2 - 1) + static_cast<double>(-a) / (b - a);
            if (first < 0) first = at;
            last = at;
            ++crossings;
        }
    }
    if (crossings < 2) return 0;
    // n crossings enclose n - 1 cycles: 441 crossings spanning 44100 frames at rate 44100 give
    // 440.
    return (crossings - 1) * rate / (last - first);
}
