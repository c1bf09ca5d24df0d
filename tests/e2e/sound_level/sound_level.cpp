// Window-by-window loudness of a recorded run.
#include "tests/e2e/sound_level/sound_level.h"

#include "platform/audio/wav_file.h"

#include <algorithm>
#include <cmath>

// Turns a recorded wave file into loudness figures. readSamples unpacks the file into interleaved
// 16-bit samples and reports their channel count and rate, which soundWindows needs to cut a
// stretch into windows and take the root mean square of each. Unusable input gives false with a
// reason from the first, an empty list from the second.
std::vector<SoundWindow> soundWindows(const std::vector<int16_t>& samples, int channels,
                                      int sampleRate, int fromMs, int toMs, int windowMs) {
    std::vector<SoundWindow> windows;
    if (channels < 1 || sampleRate < 1 || windowMs < 1) return windows;
    // The product is taken in 64 bits, as late times at high rates overflow an int. Times below 0
    // count as 0; 1500 ms at 44100 is frame 66150.
    const auto frameAt = [&](int ms) {
        return static_cast<size_t>(static_cast<int64_t>(std::max(ms, 0)) * sampleRate / 1000);
    };
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    const size_t end = std::min(frameAt(toMs), frames);
    for (int start = fromMs; frameAt(start) < end; start += windowMs) {
        const size_t first = frameAt(start);
        const size_t last = std::min(frameAt(start + windowMs), end);
        double sum = 0.0;
        for (size_t i = first * channels; i < last * channels; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        const double count = static_cast<double>((last - first) * channels);
        windows.push_back({start, std::sqrt(sum / count)});
    }
    return windows;
}

bool readSamples(const std::string& path, std::vector<int16_t>& samples, int& channels,
                 int& sampleRate, std::string& error) {
    audio::WavData wav;
    if (!audio::readWavFile(path, wav)) {
        error = "cannot read the wave file " + path;
        return false;
    }
    if (wav.bitsPerSample != 16 || wav.channels < 1) {
        error = path + " is not 16-bit PCM";
        return false;
    }
    channels = wav.channels;
    sampleRate = wav.sampleRate;
    // Two bytes make a sample, low byte first; an odd last byte is dropped.
    samples.resize(wav.data.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(wav.data[2 * i] | (wav.data[2 * i + 1] << 8));
    return true;
}
