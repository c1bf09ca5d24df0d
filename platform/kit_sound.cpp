// Sound effects and the sound device behind the kit's sound operations.
#include "platform/kit_sound.h"

#include "platform/audio/mixer.h"
#include "platform/audio/offline_audio.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/audio/thread_timer.h"
#include "platform/audio/wav_file.h"
#include "platform/kit.h"

#include <SDL.h>
#include <cerrno> // program_invocation_short_name
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// A larger request is cut to this number, not refused.
constexpr int kMaxBuffersPerSound = 16;
constexpr int kHandleBase = 1; // handle = kHandleBase + slot index, so 0 is never a handle

// One effect with its copies. The mixer owns the buffers, so they go back through freeSound; next
// is the copy the following DxPlaySound will use.
struct LoadedSound {
    std::vector<audio::SoundBuffer*> buffers;
    int next = 0;
};

struct SoundSide {
    std::unique_ptr<audio::Mixer> mixer;
    std::unique_ptr<audio::SdlAudioDevice> device;
    std::unique_ptr<audio::ThreadTimerSource> threadTimers;
    std::unique_ptr<audio::OfflineAudio> offline;
    std::unique_ptr<audio::WavWriter> recorder;
    // Plain pointers to the mixer and to whichever timer source is in use, so they must be cleared
    // whenever those objects go.
    DxSoundDevice handedOver;
    // A null entry is a freed slot: its handle is dead and DxLoadSound may fill it again.
    std::vector<std::unique_ptr<LoadedSound>> sounds;
};

SoundSide gSide;
// Guards gSide and gRecordingProblem, except in DxAdvanceSoundClock. It is not recursive, so a
// function holding it must not call another that locks it.
std::mutex gMutex;
std::string gRecordingProblem;

// Returns null both for a handle outside the table and for a freed slot. The caller must hold
// gMutex, and the pointer is good only until the sound is deleted.
LoadedSound* findSound(int handle) {
    const int index = handle - kHandleBase;
    if (index < 0 || index >= static_cast<int>(gSide.sounds.size())) return nullptr;
    return gSide.sounds[index].get();
}

// Needs the mixer to be still there. It empties the slot but leaves it in the table, so the other
// handles keep their index.
void freeSound(std::unique_ptr<LoadedSound>& sound) {
    if (!sound) return;
    for (audio::SoundBuffer* buffer : sound->buffers) gSide.mixer->releaseBuffer(buffer);
    sound.reset();
}

// Reads a wave file through SDL into a layout the mixer plays (8-bit unsigned or 16-bit
// signed, mono or stereo).
bool readWave(const char* file, audio::PcmFormat& format, std::vector<uint8_t>& data) {
    const std::string path = DxNativePath(file);
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &bytes, &length) == nullptr) return false;
    // Used only for the conversion below: mono stays mono, and anything wider, such as 6 channels,
    // is reduced to stereo.
    const int channels = spec.channels >= 2 ? 2 : 1;
    if (spec.format == AUDIO_U8 || spec.format == AUDIO_S16LSB) {
        if (spec.channels <= 2) {
            data.assign(bytes, bytes + length);
            SDL_FreeWAV(bytes);
            format = {spec.channels, spec.format == AUDIO_U8 ? 8 : 16, spec.freq};
            return format.valid();
        }
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16LSB,
                          static_cast<Uint8>(channels), spec.freq) < 0) {
        SDL_FreeWAV(bytes);
        return false;
    }
    // SDL converts in place, so the buffer must have room for the largest intermediate size: 1000
    // bytes with a len_mult of 4 need 4000.
    std::vector<uint8_t> work(static_cast<size_t>(length) * cvt.len_mult);
    std::copy(bytes, bytes + length, work.begin());
    SDL_FreeWAV(bytes);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return false;
    // len_cvt is the real size after conversion, often less than the room reserved. When no
    // conversion was needed, the bytes are the original ones and keep their length.
    work.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length);
    data = std::move(work);
    format = {channels, 16, spec.freq};
    return format.valid();
}

} // namespace

int DxStartSound(DxSoundOutput output) {
    // Ends any earlier run, so a restart begins empty and None simply means stop. It must come
    // before the lock, because DxEndSound takes the same mutex.
    DxEndSound();
    std::lock_guard lock(gMutex);
    if (output == DxSoundOutput::None) return 0;
    gSide.mixer = std::make_unique<audio::Mixer>();
    if (output == DxSoundOutput::Live) {
        gSide.device = std::make_unique<audio::SdlAudioDevice>();
        if (!gSide.device->open(*gSide.mixer)) {
            // Named after whichever program started the sound: the game or one of the tools.
            std::fprintf(stderr, "%s: no sound device (%s)\n", program_invocation_short_name,
                         gSide.device->error().c_str());
            gSide.device.reset();
            // A null mixer is what marks the sound side as not started: DxGetDirectSound then
            // returns null and DxLoadSound returns -1.
            gSide.mixer.reset();
            return -1;
        }
        gSide.threadTimers = std::make_unique<audio::ThreadTimerSource>();
        gSide.handedOver = {gSide.mixer.get(), gSide.threadTimers.get()};
    } else {
        gSide.offline = std::make_unique<audio::OfflineAudio>(*gSide.mixer);
        gSide.handedOver = {gSide.mixer.get(), gSide.offline.get()};
    }
    return 0;
}

// The order matters: the device is closed first, the sounds are released while the mixer still
// exists, and whatever was built on the mixer goes before the mixer itself. Calling it when
// nothing was started does nothing harmful to the state, as each step copes with empty members.
void DxEndSound() {
    std::lock_guard lock(gMutex);
    if (gSide.device) gSide.device->close();
    for (auto& sound : gSide.sounds) freeSound(sound);
    gSide.sounds.clear();
    if (gSide.recorder) gSide.recorder->close();
    gSide.recorder.reset();
    gSide.offline.reset();
    gSide.threadTimers.reset();
    gSide.device.reset();
    gSide.mixer.reset();
    gSide.handedOver = {};
}

void DxAdvanceSoundClock(uint32_t nowMs) {
    // Not under gMutex: the ticks it runs call back into the music engine, never into here.
    if (gSide.offline) gSide.offline->advanceTo(nowMs);
}

int DxRecordSound(const char* path) {
    std::lock_guard lock(gMutex);
    if (!gSide.offline) return -1;
    auto recorder = std::make_unique<audio::WavWriter>();
    if (!recorder->open(DxNativePath(path), gSide.mixer->outputRate())) {
        gRecordingProblem = recorder->reason();
        return -1;
    }
    gSide.recorder = std::move(recorder);
    // The sink keeps a plain pointer to the writer, which is why DxFinishRecording detaches the
    // sink before it closes and frees the recorder.
    audio::WavWriter* writer = gSide.recorder.get();
    gSide.offline->setSink([writer](const int16_t* stereo, int frames) {
        // A frame is one left and one right sample, so 512 frames are 1024 values.
        writer->write(stereo, 2 * static_cast<size_t>(frames));
    });
    return 0;
}

int DxFinishRecording() {
    std::lock_guard lock(gMutex);
    if (!gSide.recorder) return -1;
    if (gSide.offline) gSide.offline->setSink(nullptr);
    const bool written = gSide.recorder->close();
    // The reason has to be copied out before the recorder holding it is destroyed.
    if (!written) gRecordingProblem = gSide.recorder->reason();
    gSide.recorder.reset();
    return written ? 0 : -1;
}

std::string DxRecordingProblem() {
    std::lock_guard lock(gMutex);
    return gRecordingProblem;
}

DxSoundDevice* DxGetDirectSound() {
    std::lock_guard lock(gMutex);
    return gSide.mixer ? &gSide.handedOver : nullptr;
}

int DxLoadSound(const char* file, int bufferCount, int /*reserved*/) {
    std::lock_guard lock(gMutex);
    if (!gSide.mixer || file == nullptr || bufferCount < 1) return -1;
    bufferCount = std::min(bufferCount, kMaxBuffersPerSound);
    audio::PcmFormat format;
    std::vector<uint8_t> data;
    if (!readWave(file, format, data) || data.empty()) return -1;
    auto sound = std::make_unique<LoadedSound>();
    for (int i = 0; i < bufferCount; ++i) {
        audio::SoundBuffer* buffer =
            gSide.mixer->createBuffer(format, static_cast<uint32_t>(data.size()));
        if (buffer == nullptr) {
            // Gives back the copies already created, so a failure halfway leaves nothing behind in
            // the mixer.
            freeSound(sound);
            return -1;
        }
        buffer->write(0, data.data(), buffer->sizeBytes());
        sound->buffers.push_back(buffer);
    }
    // Reuse a freed slot so handles stay small over a long run.
    for (size_t i = 0; i < gSide.sounds.size(); ++i) {
        if (!gSide.sounds[i]) {
            gSide.sounds[i] = std::move(sound);
            return kHandleBase + static_cast<int>(i);
        }
    }
    gSide.sounds.push_back(std::move(sound));
    // The size already counts the new entry: with 4 entries the handle is 1 + 4 - 1 = 4, which
    // findSound maps back to index 3.
    return kHandleBase + static_cast<int>(gSide.sounds.size()) - 1;
}

int DxPlaySound(int handle, int playType, int fromStart) {
    std::lock_guard lock(gMutex);
    LoadedSound* sound = findSound(handle);
    if (sound == nullptr) return -1;
    audio::SoundBuffer* buffer = sound->buffers[sound->next];
    // Copies are used in turn whether or not they are still playing: with 3 buffers the order is
    // 0, 1, 2, 0, so a fourth overlapping play takes the first one again. The list is never empty,
    // since DxLoadSound demands at least one buffer.
    sound->next = (sound->next + 1) % static_cast<int>(sound->buffers.size());
    if (fromStart) buffer->setCurrentPosition(0);
    buffer->play(playType == kDxPlayLoop);
    return 0;
}

int DxStopSound(int handle) {
    std::lock_guard lock(gMutex);
    LoadedSound* sound = findSound(handle);
    if (sound == nullptr) return -1;
    for (audio::SoundBuffer* buffer : sound->buffers) buffer->stop();
    return 0;
}

int DxCheckSoundPlaying(int handle) {
    std::lock_guard lock(gMutex);
    LoadedSound* sound = findSound(handle);
    if (sound == nullptr) return -1;
    for (audio::SoundBuffer* buffer : sound->buffers) {
        if (buffer->isPlaying()) return 1;
    }
    return 0;
}

int DxDeleteSound(int handle) {
    std::lock_guard lock(gMutex);
    const int index = handle - kHandleBase;
    if (findSound(handle) == nullptr) return -1;
    // The slot stays in the table as null, so a later DxLoadSound can hand out the same handle
    // number for another sound.
    freeSound(gSide.sounds[index]);
    return 0;
}

int DxDeleteAllSounds() {
    std::lock_guard lock(gMutex);
    for (auto& sound : gSide.sounds) freeSound(sound);
    // Unlike DxDeleteSound this drops the slots too, so numbering starts again at 1.
    gSide.sounds.clear();
    return 0;
}
