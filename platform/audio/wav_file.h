// Reading and writing the RIFF wave files the sound tools and the offline recorder use.
#pragma once

#include "platform/file_replacement.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace audio {

// Writes 16-bit stereo frames to a wave file as they come and fixes the sizes on close. The
// file replaces an old one only when it is complete: a failed write leaves the old one as it was.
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
    // Why open or close failed, in the system's words.
    const std::string& reason() const { return reason_; }

private:
    std::unique_ptr<FileReplacement> replacement_;
    FILE* file_ = nullptr;
    std::string reason_;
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
