// Reading and writing the RIFF wave files the sound tools and the offline recorder use.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace audio {

// Writes 16-bit stereo frames to a wave file as they come and fixes the sizes on close.
class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool open(const std::string& path, int sampleRate, int channels = 2);
    bool write(const int16_t* samples, size_t count); // interleaved samples
    bool close();                                     // false when a write failed
    bool isOpen() const { return file_ != nullptr; }

private:
    FILE* file_ = nullptr;
    uint32_t dataBytes_ = 0;
    int sampleRate_ = 0;
    int channels_ = 2;
    bool failed_ = false;
};

// A plain PCM wave file, read into memory (the tools and tests use it; the game loads its
// effects through the kit).
struct WavData {
    int channels = 0;
    int bitsPerSample = 0;
    int sampleRate = 0;
    std::vector<uint8_t> data;
};
bool readWavFile(const std::string& path, WavData& out);

} // namespace audio
