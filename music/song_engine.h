// The org sequencer: turns the in-memory song into sound on the mixer's buffers. A periodic
// timer runs one tick per `wait` ms on its own thread; each tick starts, releases, retunes,
// pans and sets the volume of pre-rendered waveform and drum buffers.
#pragma once

#include "music/song.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

struct DxSoundDevice;
class SongMessages;

namespace audio {
class PeriodicTimer;
class SoundBuffer;
} // namespace audio

class SongEngine {
public:
    explicit SongEngine(SongMessages& messages);
    virtual ~SongEngine();
    SongEngine(const SongEngine&) = delete;
    SongEngine& operator=(const SongEngine&) = delete;

    // The device the buffers and the timer are made on; null makes every operation do nothing.
    void setDevice(DxSoundDevice* device);
    bool hasDevice() const { return device_ != nullptr; }
    // Reads the 100 waveforms (25600 bytes); false when the file cannot be read whole.
    bool loadWaveBank(const char* gamePath);
    // Sets the same waveforms from memory (tests, tools).
    void setWaveBank(const int8_t* waves, size_t bytes);
    // The defaults of an empty song with its 16 note arrays.
    void initSong();
    // 1 on success, 0 on failure (after the message the game shows for it).
    int loadSong(const char* gamePath);
    void start();
    void stop();
    void seek(int32_t tick);
    int32_t position() const;
    // Accepted only for 0 <= volume < 128.
    void setMasterVolume(int volume);
    int masterVolume() const { return masterVolume_.load(); }
    void release();

    // One tick of the sequencer (the timer calls it; tests may call it directly).
    void tick();

    const Song& song() const { return song_; }
    bool isRunning() const;
    audio::SoundBuffer* melodyBuffer(int track, int octave, int which) const;
    audio::SoundBuffer* drumBuffer(int drum) const { return drums_[drum]; }
    int currentBufferIndex(int track) const { return alternate_[track]; }

    // The volume of a buffer for a track volume 0-254, in hundredths of a dB; 0 is silence.
    static int bufferVolume(int volume);
    // The pan of a buffer for a note pan 0-12.
    static int bufferPan(int pan);
    // The playback rate of a melody buffer of that octave for key and finetune.
    static int melodyFrequency(int octave, int key, int finetune);

private:
    void buildMelody(int track, int wave, bool pipi);
    void releaseMelody(int track);
    bool loadDrum(int drum, const std::string& path, int kind);
    void retune(int track, int key, int finetune);
    void noteOn(int track, int key, int finetune, bool pipi);
    void noteRelease(int track);
    void setTrackPan(int track, int pan);
    void setTrackVolume(int track, int volume);
    void seekLocked(int32_t tick);
    void releaseAllBuffers();
    audio::SoundBuffer* sounding(int track) const;

    SongMessages& messages_;
    DxSoundDevice* device_ = nullptr;
    std::array<int8_t, kWaveforms * kWaveLength> waveBank_{};
    Song song_;
    std::unique_ptr<audio::PeriodicTimer> timer_;
    // The tick and main-thread changes to the sequencer state (seek, stop) take turns.
    mutable std::mutex sequencerMutex_;

    audio::SoundBuffer* melody_[kMelodyTracks][kOctaves][2] = {};
    audio::SoundBuffer* drums_[kDrumTracks] = {};
    std::array<uint8_t, kMelodyTracks> oldKey_{};
    std::array<uint8_t, kMelodyTracks> alternate_{};
    std::array<bool, kMelodyTracks> keyOn_{};
    std::array<int, kMelodyTracks> remaining_{};
    std::array<int, kSongTracks> trackVolume_{};
    std::array<int16_t, kSongTracks> current_{};
    std::atomic<int32_t> playPosition_{0};
    std::atomic<int> masterVolume_{127};
    int timerPeriod_ = 13;
};
