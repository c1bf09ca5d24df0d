// Sound buffers and their mixing into the output stream.
#include "platform/audio/mixer.h"

#include "platform/byte_stream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace audio {

namespace {

// Keeps each sound as float samples and sums the playing ones into 16-bit stereo. Mixer::render
// clears a scratch block, lets each playing buffer add itself through mixInto, then scales, clamps
// and rounds the sum. The Mixer owns the buffers, and they share its one mutex: calls that read or
// change playback state lock it themselves, while mixInto and updateGains need it already held. A
// play position is a 32.32 fixed-point frame number, so a frequency becomes a fractional step per
// output frame.
constexpr uint64_t kOne = uint64_t{1} << 32;
constexpr int kChunkFrames = 1024;

float attenuationGain(int hundredthsDb) {
    // Silence is an exact 0 here; the formula would still give 0.00001 at -10000, and mixInto
    // tests for 0 to skip work.
    if (hundredthsDb <= kVolumeSilent) return 0.0f;
    if (hundredthsDb >= 0) return 1.0f;
    // Every 2000 divides the amplitude by ten: -2000 gives 0.1, -600 about 0.5.
    return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}

float decodeSample(const uint8_t* p, int bits) {
    // Unsigned bytes are centred on 128: 0 becomes -1.0, 128 becomes 0.0 and 255 about 0.992.
    if (bits == 8) return (static_cast<int>(p[0]) - 128) * (1.0f / 128.0f);
    ByteReader sample(p, 2);
    return sample.i16() * (1.0f / 32768.0f);
}

} // namespace

bool PcmFormat::valid() const {
    return (channels == 1 || channels == 2) && (bitsPerSample == 8 || bitsPerSample == 16) &&
           sampleRate >= kFrequencyMin && sampleRate <= kFrequencyMax;
}

SoundBuffer::SoundBuffer(Mixer& mixer, const PcmFormat& format, uint32_t frames)
    : mixer_(mixer), format_(format), frames_(frames),
      samples_(static_cast<size_t>(frames + 1) * static_cast<size_t>(format.channels), 0.0f),
      frequency_(format.sampleRate) {}

bool SoundBuffer::write(uint32_t byteOffset, const void* data, uint32_t bytes) {
    const uint32_t size = sizeBytes();
    // Comparing with the room left, instead of adding offset and length, keeps large values from
    // wrapping round: in 100 bytes, offset 90 leaves 10, so a length of 20 is refused.
    if (byteOffset > size || bytes > size - byteOffset) return false;
    const int bytesPerSample = format_.bitsPerSample / 8;
    if (byteOffset % bytesPerSample != 0) return false;
    std::lock_guard lock(mixer_.mutex_);
    const auto* src = static_cast<const uint8_t*>(data);
    size_t sample = byteOffset / bytesPerSample;
    for (uint32_t i = 0; i + bytesPerSample <= bytes; i += bytesPerSample, ++sample) {
        samples_[sample] = decodeSample(src + i, format_.bitsPerSample);
    }
    // Keep the guard frame equal to frame 0.
    for (int c = 0; c < format_.channels; ++c) {
        samples_[static_cast<size_t>(frames_) * format_.channels + c] = samples_[c];
    }
    return true;
}

void SoundBuffer::play(bool looping) {
    std::lock_guard lock(mixer_.mutex_);
    playing_ = true;
    looping_ = looping;
}

void SoundBuffer::stop() {
    std::lock_guard lock(mixer_.mutex_);
    playing_ = false;
}

void SoundBuffer::setCurrentPosition(uint32_t byteOffset) {
    std::lock_guard lock(mixer_.mutex_);
    // Rounds down to a whole frame and stops at the last one: with 4-byte frames, offset 10
    // selects frame 2. createBuffer refuses zero frames, so frames_ - 1 cannot wrap.
    const uint32_t frame = std::min(byteOffset / format_.blockAlign(), frames_ - 1);
    position_ = static_cast<uint64_t>(frame) << 32;
}

uint32_t SoundBuffer::currentPosition() const {
    std::lock_guard lock(mixer_.mutex_);
    return static_cast<uint32_t>(position_ >> 32) * format_.blockAlign();
}

bool SoundBuffer::setFrequency(int samplesPerSecond) {
    if (samplesPerSecond < kFrequencyMin || samplesPerSecond > kFrequencyMax) return false;
    std::lock_guard lock(mixer_.mutex_);
    frequency_ = samplesPerSecond;
    return true;
}

bool SoundBuffer::setVolume(int hundredthsDb) {
    if (hundredthsDb < kVolumeSilent || hundredthsDb > kVolumeFull) return false;
    std::lock_guard lock(mixer_.mutex_);
    volume_ = hundredthsDb;
    updateGains();
    return true;
}

bool SoundBuffer::setPan(int hundredthsDb) {
    if (hundredthsDb < kPanLeft || hundredthsDb > kPanRight) return false;
    std::lock_guard lock(mixer_.mutex_);
    pan_ = hundredthsDb;
    updateGains();
    return true;
}

bool SoundBuffer::isPlaying() const {
    std::lock_guard lock(mixer_.mutex_);
    return playing_;
}
bool SoundBuffer::isLooping() const {
    std::lock_guard lock(mixer_.mutex_);
    return looping_;
}
int SoundBuffer::frequency() const {
    std::lock_guard lock(mixer_.mutex_);
    return frequency_;
}
int SoundBuffer::volume() const {
    std::lock_guard lock(mixer_.mutex_);
    return volume_;
}
int SoundBuffer::pan() const {
    std::lock_guard lock(mixer_.mutex_);
    return pan_;
}

void SoundBuffer::updateGains() {
    const float gain = attenuationGain(volume_);
    // Pan only lowers the far side: +2000 leaves the right as it is and cuts the left to a tenth.
    gainLeft_ = gain * (pan_ > 0 ? attenuationGain(-pan_) : 1.0f);
    gainRight_ = gain * (pan_ < 0 ? attenuationGain(pan_) : 1.0f);
}

void SoundBuffer::mixInto(float* out, int frames, int outputRate) {
    // Source frames per output frame: 22050 played at 44100 gives 0.5, stored as 0x80000000.
    const uint64_t step = (static_cast<uint64_t>(frequency_) << 32) / outputRate;
    const uint64_t end = static_cast<uint64_t>(frames_) << 32;
    const float* s = samples_.data();
    const float gl = gainLeft_;
    const float gr = gainRight_;
    const bool silent = gl == 0.0f && gr == 0.0f;
    uint64_t pos = position_;
    constexpr float kFraction = 1.0f / 4294967296.0f;
    int i = 0;
    while (i < frames) {
        // Checked before rendering, so a pass that ends exactly with the output block is wrapped
        // or stopped on the next call.
        if (pos >= end) {
            if (!looping_) {
                // A pass played once ends the sound and leaves it ready to start again.
                playing_ = false;
                pos = 0;
                break;
            }
            // The remainder keeps the overshoot past the end, fraction included, so a loop stays
            // in time.
            pos %= end;
        }
        // Frames we can render before reaching the end of the buffer.
        const uint64_t left = (end - pos + step - 1) / step;
        // The count left is rounded up because a partial step still yields a frame: 3 source
        // frames at a step of 2 give 2 output frames, at positions 0 and 2. Within a run the index
        // thus stays below frames_, and the guard frame serves as the last frame's neighbour.
        const int run =
            static_cast<int>(std::min<uint64_t>(left, static_cast<uint64_t>(frames - i)));
        // A muted sound still moves on, so it comes back at the right place when its volume is
        // raised.
        if (silent) {
            pos += step * static_cast<uint64_t>(run);
        } else if (format_.channels == 1) {
            for (int k = 0; k < run; ++k, pos += step) {
                const uint32_t idx = static_cast<uint32_t>(pos >> 32);
                const float frac = static_cast<float>(pos & 0xFFFFFFFFu) * kFraction;
                const float v = s[idx] + (s[idx + 1] - s[idx]) * frac;
                out[2 * (i + k)] += v * gl;
                out[2 * (i + k) + 1] += v * gr;
            }
        } else {
            for (int k = 0; k < run; ++k, pos += step) {
                const size_t idx = static_cast<size_t>(pos >> 32) * 2;
                const float frac = static_cast<float>(pos & 0xFFFFFFFFu) * kFraction;
                const float l = s[idx] + (s[idx + 2] - s[idx]) * frac;
                const float r = s[idx + 1] + (s[idx + 3] - s[idx + 1]) * frac;
                out[2 * (i + k)] += l * gl;
                out[2 * (i + k) + 1] += r * gr;
            }
        }
        i += run;
    }
    position_ = pos;
}

Mixer::Mixer(int outputRate) : outputRate_(outputRate), scratch_(2 * kChunkFrames) {}

Mixer::~Mixer() = default;

SoundBuffer* Mixer::createBuffer(const PcmFormat& format, uint32_t bytes) {
    if (!format.valid() || bytes == 0 || bytes > kMaxBufferBytes) return nullptr;
    const uint32_t frames = bytes / static_cast<uint32_t>(format.blockAlign());
    // Bytes beyond the last whole frame are dropped: 7 bytes of 16-bit stereo make one frame,
    // while 3 make none and are refused.
    if (frames == 0) return nullptr;
    std::unique_ptr<SoundBuffer> buffer(new SoundBuffer(*this, format, frames));
    // Silence for 8-bit data is the middle value; the float store is already 0.
    SoundBuffer* raw = buffer.get();
    std::lock_guard lock(mutex_);
    buffers_.push_back(std::move(buffer));
    return raw;
}

void Mixer::releaseBuffer(SoundBuffer* buffer) {
    if (buffer == nullptr) return;
    std::unique_ptr<SoundBuffer> doomed;
    {
        std::lock_guard lock(mutex_);
        auto it = std::find_if(buffers_.begin(), buffers_.end(),
                               [buffer](const auto& b) { return b.get() == buffer; });
        if (it == buffers_.end()) return;
        doomed = std::move(*it);
        *it = std::move(buffers_.back());
        buffers_.pop_back();
    }
    // Freed outside the lock so the audio thread never waits for the allocator.
}

void Mixer::render(int16_t* stereo, int frames) {
    while (frames > 0) {
        // The scratch block holds kChunkFrames stereo frames, so longer requests go in pieces, and
        // the lock is released between them for waiting control calls.
        const int n = std::min(frames, kChunkFrames);
        float* acc = scratch_.data();
        std::fill(acc, acc + 2 * n, 0.0f);
        {
            std::lock_guard lock(mutex_);
            for (auto& buffer : buffers_) {
                if (buffer->playing_) buffer->mixInto(acc, n, outputRate_);
            }
        }
        for (int i = 0; i < 2 * n; ++i) {
            const float v = acc[i] * kOutputGain * 32767.0f;
            // One full-scale voice reaches about 16384, half the range; three reach about 49150
            // and must be clamped, since that does not fit in 16 bits.
            stereo[i] = static_cast<int16_t>(std::lrint(std::clamp(v, -32768.0f, 32767.0f)));
        }
        stereo += 2 * n;
        frames -= n;
    }
}

int Mixer::bufferCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(buffers_.size());
}

int Mixer::playingCount() const {
    std::lock_guard lock(mutex_);
    int count = 0;
    // Reads the flag directly, as isPlaying would lock the same non-recursive mutex again.
    for (const auto& buffer : buffers_) count += buffer->playing_ ? 1 : 0;
    return count;
}

} // namespace audio
