// The org sequencer and its sound buffers.
#include "music/song_engine.h"

#include "data/file_problems.h"
#include "data/game_folder.h"
#include "music/song_messages.h"
#include "platform/audio/mixer.h"
#include "platform/audio/periodic_timer.h"
#include "platform/byte_stream.h"
#include "platform/kit.h"
#include "platform/kit_sound.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

struct OctaveShape {
    int waveSize;   // samples of one cycle in the buffer
    int factor;     // octave multiplier of the note frequency
    int pipiRepeat; // cycles of a pipi burst
};
constexpr OctaveShape kOctaveShapes[kOctaves] = {
    {256, 1, 4},  {256, 2, 8},  {128, 4, 12}, {128, 8, 16},
    {64, 16, 20}, {32, 32, 24}, {16, 64, 28}, {8, 128, 32},
};
constexpr int kNoteFrequencies[12] = {262, 277, 294, 311, 330, 349, 370, 392, 415, 440, 466, 494};
constexpr int kPanTable[13] = {0, 43, 86, 129, 172, 215, 256, 297, 340, 383, 426, 469, 512};
constexpr int kMelodyRate = 22050;
constexpr const char* kLoadTitle = "Error (Load)";

// The largest file of each kind the engine reads: a song of sixteen full tracks is about half
// a megabyte, a drum sample is its head and at most one sound buffer, the wave bank is small.
// Anything longer (an endless device among the game's files) is refused, not read forever.
constexpr size_t kMaxSongFile = size_t{4} << 20;
constexpr size_t kMaxDrumFile = 58 + audio::kMaxBufferBytes;
constexpr size_t kMaxWaveBankFile = size_t{1} << 20;

// `opened` tells a file that is not there (or cannot be opened) from one that cannot be used.
bool readWholeFile(const char* gamePath, size_t maxBytes, std::vector<uint8_t>& out, bool& opened) {
    std::string reason;
    const WholeFileRead read = gameFolder().readWhole(gamePath, maxBytes, out, reason);
    opened = read != WholeFileRead::CannotRead || gameFolder().exists(gamePath);
    return read == WholeFileRead::Ok;
}

// A load message with the file it is about, so the player can tell which file to mend.
std::string named(std::string_view gamePath, const char* message) {
    return std::string(gamePath) + ": " + message;
}

} // namespace

SongEngine::SongEngine(SongMessages& messages) : messages_(messages) {
    oldKey_.fill(kNoChange);
    current_.fill(-1);
}

SongEngine::~SongEngine() {
    stop();
    releaseAllBuffers();
}

void SongEngine::setDevice(DxSoundDevice* device) {
    stop();
    releaseAllBuffers();
    device_ = device != nullptr && device->mixer != nullptr ? device : nullptr;
}

bool SongEngine::loadWaveBank(const char* gamePath) {
    std::vector<uint8_t> bytes;
    bool opened = false;
    if (!readWholeFile(gamePath, kMaxWaveBankFile, bytes, opened) ||
        bytes.size() < waveBank_.size())
        return false;
    std::memcpy(waveBank_.data(), bytes.data(), waveBank_.size());
    return true;
}

void SongEngine::setWaveBank(const int8_t* waves, size_t bytes) {
    waveBank_.fill(0);
    std::memcpy(waveBank_.data(), waves, std::min(bytes, waveBank_.size()));
}

void SongEngine::initSong() {
    song_.reset();
}

int SongEngine::melodyFrequency(int octave, int key, int finetune) {
    const OctaveShape& shape = kOctaveShapes[octave];
    return shape.waveSize * shape.factor * kNoteFrequencies[key % 12] / 8 + (finetune - 1000);
}

int SongEngine::bufferVolume(int volume) {
    // Volume 0 is silence rather than the -20.4 dB the formula gives, so a track that has
    // not set a volume yet, or a song faded to nothing, is really quiet.
    if (volume <= 0) return audio::kVolumeSilent;
    return volume * 8 - 2040;
}

int SongEngine::bufferPan(int pan) {
    if (pan < 0 || pan > 12) pan = 6;
    return (kPanTable[pan] - 256) * 10;
}

audio::SoundBuffer* SongEngine::melodyBuffer(int track, int octave, int which) const {
    return melody_[track][octave][which];
}

void SongEngine::releaseMelody(int track) {
    for (auto& octave : melody_[track]) {
        for (auto*& buffer : octave) {
            if (buffer != nullptr) device_->mixer->releaseBuffer(buffer);
            buffer = nullptr;
        }
    }
}

void SongEngine::releaseAllBuffers() {
    if (device_ == nullptr) return;
    for (int t = 0; t < kMelodyTracks; ++t) releaseMelody(t);
    for (auto*& drum : drums_) {
        if (drum != nullptr) device_->mixer->releaseBuffer(drum);
        drum = nullptr;
    }
}

void SongEngine::buildMelody(int track, int wave, bool pipi) {
    releaseMelody(track);
    const int8_t* source = waveBank_.data() + static_cast<size_t>(wave) * kWaveLength;
    std::vector<uint8_t> samples;
    for (int k = 0; k < kOctaves; ++k) {
        const OctaveShape& shape = kOctaveShapes[k];
        const int size = shape.waveSize * (pipi ? shape.pipiRepeat : 1);
        samples.resize(static_cast<size_t>(size));
        const int stride = kWaveLength / shape.waveSize;
        for (int i = 0, j = 0; i < size; ++i, j = (j + stride) % kWaveLength) {
            samples[i] = static_cast<uint8_t>(source[j] + 128);
        }
        for (int b = 0; b < 2; ++b) {
            audio::SoundBuffer* buffer = device_->mixer->createBuffer(
                audio::PcmFormat{1, 8, kMelodyRate}, static_cast<uint32_t>(size));
            // Without a buffer the higher octaves of this track stay unbuilt; their notes
            // are ignored.
            if (buffer == nullptr) return;
            buffer->write(0, samples.data(), static_cast<uint32_t>(size));
            buffer->setCurrentPosition(0);
            melody_[track][k][b] = buffer;
        }
    }
}

bool SongEngine::loadDrum(int drum, const std::string& path, int kind) {
    if (drums_[drum] != nullptr) device_->mixer->releaseBuffer(drums_[drum]);
    drums_[drum] = nullptr;
    if (kind >= kDrumKinds) return false; // no such drum: the track stays silent
    std::vector<uint8_t> file;
    bool opened = false;
    if (!readWholeFile(path.c_str(), kMaxDrumFile, file, opened) && !opened) {
        messages_.messageBox(named(path, "ファイルハンドル取得失敗").c_str(), kLoadTitle);
        return false;
    }
    if (file.size() < 58 || std::memcmp(file.data(), "RIFF", 4) != 0) {
        reportFileProblem(path, "is not a drum sample (no wave head); drum track " +
                                    std::to_string(drum) + " of the song is silent");
        return false;
    }
    // The fixed layout of the drum files: the format block at 20, the data size at 54 and the
    // samples from 58.
    ByteReader wav(file);
    wav.skip(20);
    const bool pcm = wav.u16() == 1;
    audio::PcmFormat format;
    format.channels = wav.u16();
    format.sampleRate = static_cast<int>(wav.u32());
    wav.skip(6); // bytes per second, block size
    format.bitsPerSample = wav.u16();
    wav.skip(18); // up to the data size at 54
    const uint32_t dataBytes = wav.u32();
    audio::SoundBuffer* buffer = pcm ? device_->mixer->createBuffer(format, dataBytes) : nullptr;
    if (buffer == nullptr) {
        messages_.errorLog("CreateSoundBufferに失敗した。");
        return false;
    }
    // A file shorter than its data size says fills what it has; the rest stays silent.
    const size_t available = file.size() - 58;
    const uint32_t copy = static_cast<uint32_t>(std::min<size_t>(buffer->sizeBytes(), available));
    if (copy < buffer->sizeBytes()) {
        std::vector<uint8_t> padded(buffer->sizeBytes(), format.bitsPerSample == 8 ? 128 : 0);
        std::memcpy(padded.data(), file.data() + 58, copy);
        buffer->write(0, padded.data(), buffer->sizeBytes());
    } else {
        buffer->write(0, file.data() + 58, buffer->sizeBytes());
    }
    buffer->setCurrentPosition(0);
    drums_[drum] = buffer;
    return true;
}

int SongEngine::loadSong(const char* gamePath) {
    if (timer_ && timer_->running()) stop();
    std::vector<uint8_t> bytes;
    bool opened = false;
    if (!readWholeFile(gamePath, kMaxSongFile, bytes, opened)) {
        messages_.messageBox(named(gamePath, "ファイルにアクセスできません").c_str(), kLoadTitle);
        return 0;
    }
    const SongReadStatus status = parseSong(bytes.data(), bytes.size(), song_);
    if (status != SongReadStatus::Ok) {
        // Damaged songs (cut short, too many notes) are refused with the same message as a
        // file that is not a song at all.
        messages_.messageBox(named(gamePath, "このファイルは使えません").c_str(), kLoadTitle);
        song_.reset();
        seekLocked(0);
        return 0;
    }
    if (device_ != nullptr) {
        for (int t = 0; t < kMelodyTracks; ++t) {
            const SongTrack& track = song_.tracks[t];
            if (track.waveNumber < kWaveforms) {
                buildMelody(t, track.waveNumber, track.pipi != 0);
            } else {
                releaseMelody(t);
            }
        }
        for (int d = 0; d < kDrumTracks; ++d) {
            const SongTrack& track = song_.tracks[kMelodyTracks + d];
            // A drum track without notes never sounds: its sample is not loaded, so a missing
            // file it names raises no message.
            if (track.noteCount == 0) {
                if (drums_[d] != nullptr) device_->mixer->releaseBuffer(drums_[d]);
                drums_[d] = nullptr;
                continue;
            }
            loadDrum(d, drumSamplePath(gamePath, track.waveNumber), track.waveNumber);
        }
    }
    std::lock_guard lock(sequencerMutex_);
    oldKey_.fill(kNoChange);
    alternate_.fill(0);
    keyOn_.fill(false);
    remaining_.fill(0);
    trackVolume_.fill(0);
    seekLocked(0);
    return 1;
}

void SongEngine::start() {
    if (device_ == nullptr || device_->timers == nullptr) return;
    if (timer_ && timer_->running()) return;
    if (!timer_) timer_ = device_->timers->createTimer();
    timerPeriod_ = song_.wait > 0 ? song_.wait : 1;
    timer_->start(timerPeriod_, [this] { tick(); });
}

void SongEngine::stop() {
    // The timer stops first so that no tick starts a note after the release.
    if (timer_) timer_->stop();
    if (device_ == nullptr) return;
    std::lock_guard lock(sequencerMutex_);
    for (int t = 0; t < kMelodyTracks; ++t) noteRelease(t);
}

bool SongEngine::isRunning() const {
    return timer_ && timer_->running();
}

void SongEngine::seek(int32_t tickNumber) {
    std::lock_guard lock(sequencerMutex_);
    seekLocked(tickNumber);
}

void SongEngine::seekLocked(int32_t tickNumber) {
    for (int t = 0; t < kSongTracks; ++t) {
        const SongTrack& track = song_.tracks[t];
        int16_t n = track.firstNote;
        while (n >= 0 && track.notes[n].position < tickNumber) n = track.notes[n].next;
        current_[t] = n;
    }
    playPosition_ = tickNumber;
}

int32_t SongEngine::position() const {
    return device_ != nullptr ? playPosition_.load() : 0;
}

void SongEngine::setMasterVolume(int volume) {
    if (volume >= 0 && volume < 128) masterVolume_ = volume;
}

void SongEngine::release() {
    stop();
    timer_.reset();
    releaseAllBuffers();
    for (SongTrack& track : song_.tracks) {
        track.notes.clear();
        track.notes.shrink_to_fit();
        track.noteCount = 0;
        track.firstNote = -1;
    }
    current_.fill(-1);
}

audio::SoundBuffer* SongEngine::sounding(int track) const {
    if (oldKey_[track] == kNoChange) return nullptr;
    return melody_[track][oldKey_[track] / 12][alternate_[track]];
}

void SongEngine::retune(int track, int key, int finetune) {
    for (int k = 0; k < kOctaves; ++k) {
        const int frequency = melodyFrequency(k, key, finetune);
        for (audio::SoundBuffer* buffer : melody_[track][k]) {
            if (buffer != nullptr) buffer->setFrequency(frequency);
        }
    }
}

void SongEngine::noteOn(int track, int key, int finetune, bool pipi) {
    const int octave = key / 12;
    if (octave >= kOctaves || melody_[track][octave][alternate_[track]] == nullptr) return;
    const bool loop = !pipi;
    if (oldKey_[track] == kNoChange) {
        retune(track, key, finetune);
        melody_[track][octave][alternate_[track]]->play(loop);
        keyOn_[track] = true;
        oldKey_[track] = static_cast<uint8_t>(key);
        return;
    }
    audio::SoundBuffer* old = sounding(track);
    if (keyOn_[track] && oldKey_[track] == key) {
        // The same key again: the old buffer finishes its cycle while the other buffer of
        // the pair starts, so the repeated note is heard without a click.
        if (!pipi && old != nullptr) old->play(false);
        alternate_[track] ^= 1;
        if (auto* next = melody_[track][octave][alternate_[track]]) next->play(loop);
        return;
    }
    if (!pipi && old != nullptr) old->play(false);
    alternate_[track] ^= 1;
    retune(track, key, finetune);
    if (auto* next = melody_[track][octave][alternate_[track]]) next->play(loop);
    oldKey_[track] = static_cast<uint8_t>(key);
}

void SongEngine::noteRelease(int track) {
    if (oldKey_[track] == kNoChange) return;
    if (song_.tracks[track].pipi == 0) {
        if (audio::SoundBuffer* old = sounding(track)) old->play(false);
    }
    oldKey_[track] = kNoChange;
}

void SongEngine::setTrackPan(int track, int pan) {
    if (audio::SoundBuffer* old = sounding(track)) old->setPan(bufferPan(pan));
}

void SongEngine::setTrackVolume(int track, int volume) {
    if (audio::SoundBuffer* old = sounding(track)) old->setVolume(bufferVolume(volume));
}

void SongEngine::tick() {
    if (device_ == nullptr) return;
    std::lock_guard lock(sequencerMutex_);
    const int32_t now = playPosition_.load();
    const int master = masterVolume_.load();
    for (int t = 0; t < kMelodyTracks; ++t) {
        const SongTrack& track = song_.tracks[t];
        int16_t& cur = current_[t];
        if (cur >= 0 && track.notes[cur].position == now) {
            const SongNote& note = track.notes[cur];
            if (note.key != kNoChange) {
                noteOn(t, note.key, track.finetune, track.pipi != 0);
                remaining_[t] = note.length;
            }
            if (note.pan != kNoChange) setTrackPan(t, note.pan);
            if (note.volume != kNoChange) trackVolume_[t] = note.volume;
            cur = note.next;
        }
        if (remaining_[t] == 0) {
            noteRelease(t);
        } else if (remaining_[t] > 0) {
            --remaining_[t];
        }
        if (cur >= 0) setTrackVolume(t, trackVolume_[t] * master / 127);
    }
    for (int d = 0; d < kDrumTracks; ++d) {
        const int t = kMelodyTracks + d;
        const SongTrack& track = song_.tracks[t];
        int16_t& cur = current_[t];
        audio::SoundBuffer* drum = drums_[d];
        if (cur >= 0 && track.notes[cur].position == now) {
            const SongNote& note = track.notes[cur];
            if (note.key != kNoChange && drum != nullptr) {
                drum->stop();
                drum->setCurrentPosition(0);
                drum->setFrequency(note.key * 800 + 100);
                drum->play(false);
            }
            if (note.pan != kNoChange && drum != nullptr) drum->setPan(bufferPan(note.pan));
            if (note.volume != kNoChange) trackVolume_[t] = note.volume;
            cur = note.next;
        }
        if (cur >= 0 && drum != nullptr) {
            drum->setVolume(bufferVolume(trackVolume_[t] * master / 127));
        }
    }
    const int32_t next = now + 1;
    if (next == song_.repeatEnd) {
        seekLocked(song_.repeatStart);
    } else {
        playPosition_ = next;
    }
}
