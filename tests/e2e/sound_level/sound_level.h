// How loud a stretch of a recorded run is: the RMS of 16-bit samples, window by window, so a
// scene test can tell music from silence with a few sound effects in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SoundWindow {
    int startMs = 0;
    double rms = 0.0; // over every sample of every channel, in 16-bit units
};

// The windows of `windowMs` from fromMs up to toMs (the last one may be shorter; a stretch past
// the end of the sound is cut there). The samples are interleaved 16-bit.
std::vector<SoundWindow> soundWindows(const std::vector<int16_t>& samples, int channels,
                                      int sampleRate, int fromMs, int toMs, int windowMs);

// Reads a 16-bit PCM wave file; false with a reason when it is anything else.
bool readSamples(const std::string& path, std::vector<int16_t>& samples, int& channels,
                 int& sampleRate, std::string& error);
