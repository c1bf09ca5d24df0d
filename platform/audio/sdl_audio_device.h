// The live audio output: SDL's audio subsystem, opened on its own (independent of the window),
// pulling the mixer from SDL's audio callback.
#pragma once

#include <cstdint>
#include <string>

namespace audio {

class Mixer;

class SdlAudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the default output at the mixer's rate, 16-bit stereo, and starts pulling.
    // False (with error() saying why) when there is no usable audio output.
    bool open(Mixer& mixer);
    void close();
    bool isOpen() const { return device_ != 0; }
    const std::string& error() const { return error_; }

private:
    uint32_t device_ = 0;
    std::string error_;
};

} // namespace audio
