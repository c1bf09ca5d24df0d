// The game's software mixer: sound buffers that play once or looping at any frequency, with
// volume and pan in hundredths of a decibel of attenuation, summed into 16-bit stereo.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace audio {

// The layout of the samples a buffer holds. 8-bit samples are unsigned (128 = silence),
// 16-bit samples are signed little-endian; stereo frames are left then right.
struct PcmFormat {
    int channels = 1;
    int bitsPerSample = 8;
    int sampleRate = 22050; // the buffer's frequency until it is retuned

    int blockAlign() const { return channels * bitsPerSample / 8; }
    bool valid() const;
};

// Hundredths of a decibel: 0 is full volume, -10000 silence; pan -10000 is left only,
// +10000 right only (the other side is attenuated by the amount).
constexpr int kVolumeFull = 0;
constexpr int kVolumeSilent = -10000;
constexpr int kPanLeft = -10000;
constexpr int kPanRight = 10000;
constexpr int kFrequencyMin = 100;
constexpr int kFrequencyMax = 200000;
// Larger buffers than this are refused: no sound of the game comes near, a damaged file might.
constexpr uint32_t kMaxBufferBytes = 64u << 20;

class Mixer;

// One sound buffer. Every operation may be called from any thread at any moment; the mixer
// applies it from the next sample it renders.
class SoundBuffer {
public:
    // Copies bytes into the buffer at byteOffset (the fill after creation); false when the
    // range does not fit.
    bool write(uint32_t byteOffset, const void* data, uint32_t bytes);
    // Starts playing from the current position, or, when already playing, only changes
    // whether it loops (a looping buffer told to play once finishes its pass and stops).
    void play(bool looping);
    // Stops where it is; the position is kept.
    void stop();
    void setCurrentPosition(uint32_t byteOffset);
    uint32_t currentPosition() const; // bytes
    bool setFrequency(int samplesPerSecond);
    bool setVolume(int hundredthsDb);
    bool setPan(int hundredthsDb);

    bool isPlaying() const;
    bool isLooping() const;
    int frequency() const;
    int volume() const;
    int pan() const;
    uint32_t sizeBytes() const { return frames_ * static_cast<uint32_t>(format_.blockAlign()); }
    const PcmFormat& format() const { return format_; }

private:
    friend class Mixer;
    SoundBuffer(Mixer& mixer, const PcmFormat& format, uint32_t frames);
    // Adds this buffer's next frames into out (interleaved stereo); called with the lock held.
    void mixInto(float* out, int frames, int outputRate);
    void updateGains();

    Mixer& mixer_;
    PcmFormat format_;
    uint32_t frames_;
    // Samples as floats in -1..1, interleaved, plus one guard frame (a copy of frame 0) so the
    // interpolation never needs a bounds check.
    std::vector<float> samples_;
    bool playing_ = false;
    bool looping_ = false;
    uint64_t position_ = 0; // frames, 32.32 fixed point
    int frequency_;
    int volume_ = kVolumeFull;
    int pan_ = 0;
    float gainLeft_ = 1.0f;
    float gainRight_ = 1.0f;
};

class Mixer {
public:
    static constexpr int kDefaultOutputRate = 44100;
    // Everything the mixer outputs is scaled by this, leaving headroom for several full-scale
    // voices before the output saturates.
    static constexpr float kOutputGain = 0.5f;

    explicit Mixer(int outputRate = kDefaultOutputRate);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // A silent, stopped buffer of that many bytes (whole frames); nullptr for a format the
    // mixer does not play or an empty or oversized buffer.
    SoundBuffer* createBuffer(const PcmFormat& format, uint32_t bytes);
    void releaseBuffer(SoundBuffer* buffer);

    // Renders the next frames of 16-bit stereo output (left, right interleaved).
    void render(int16_t* stereo, int frames);
    int outputRate() const { return outputRate_; }
    int bufferCount() const;
    int playingCount() const;

private:
    friend class SoundBuffer;
    mutable std::mutex mutex_;
    int outputRate_;
    std::vector<std::unique_ptr<SoundBuffer>> buffers_;
    std::vector<float> scratch_;
};

} // namespace audio
