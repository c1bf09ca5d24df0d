// A tiny offline synthesiser for the default game's sounds: oscillators with pitch sweeps,
// noise with a simple filter, envelopes, and writers for the two wave layouts the game reads.
#pragma once

#include "platform/little_endian.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>; // -1..1 at kRate

enum class Wave { Sine, Square, Saw, Triangle };

// Deterministic noise, so every build writes the same files.
class Noise {
public:
    explicit Noise(uint32_t seed = 1) : state_(seed) {}
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / 8388608.0 - 1.0;
    }

private:
    uint32_t state_;
};

inline double oscillator(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * kPi * p);
    case Wave::Square:
        return p < 0.5 ? 1.0 : -1.0;
    case Wave::Saw:
        return 2 * p - 1;
    case Wave::Triangle:
        return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    }
    return 0;
}

// A tone sliding exponentially from f0 to f1 Hz over its length, with an attack and an
// exponential decay (decay = time constant in seconds; 0 holds the level).
inline Samples tone(Wave wave, double f0, double f1, double seconds, double decay = 0,
                    double attack = 0.003) {
    const int n = static_cast<int>(seconds * kRate);
    Samples s(static_cast<size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 * std::pow(f1 / f0, t / seconds);
        phase += f / kRate;
        double env = t < attack ? t / attack : 1.0;
        if (decay > 0) env *= std::exp(-t / decay);
        const double tail = std::min(1.0, (seconds - t) / 0.005); // no click at the end
        s[static_cast<size_t>(i)] = oscillator(wave, phase) * env * tail;
    }
    return s;
}

// Noise through a one-pole low-pass (cutoff in Hz, 0 = none) and optional high-pass.
inline Samples noise(double seconds, double decay, double lowPass = 0, double highPass = 0,
                     uint32_t seed = 7) {
    Noise rng(seed);
    const int n = static_cast<int>(seconds * kRate);
    Samples s(static_cast<size_t>(n));
    const double a = lowPass > 0 ? 1 - std::exp(-2 * kPi * lowPass / kRate) : 1.0;
    const double h = highPass > 0 ? 1 - std::exp(-2 * kPi * highPass / kRate) : 0.0;
    double low = 0, slow = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        low += a * (rng.next() - low);
        slow += h * (low - slow);
        const double v = highPass > 0 ? low - slow : low;
        const double tail = std::min(1.0, (seconds - t) / 0.005);
        s[static_cast<size_t>(i)] = v * std::exp(-t / decay) * tail;
    }
    return s;
}

// Adds b into a starting at a time offset (a grows as needed), scaled by gain.
inline void mixInto(Samples& a, const Samples& b, double at = 0, double gain = 1) {
    const size_t start = static_cast<size_t>(at * kRate);
    if (a.size() < start + b.size()) a.resize(start + b.size(), 0.0);
    for (size_t i = 0; i < b.size(); ++i) a[start + i] += b[i] * gain;
}

// Scales to a peak level (0..1).
inline void normalise(Samples& s, double peak) {
    double m = 1e-9;
    for (double v : s) m = std::max(m, std::abs(v));
    for (double& v : s) v *= peak / m;
}

using le::put16;
using le::put32;
inline void tag(std::vector<uint8_t>& out, const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
}

// The drum layout the music engine reads at fixed offsets: an 18-byte format chunk at 12
// (format block at 20), a 4-byte fact chunk, the data size at 54 and 8-bit samples from 58.
inline std::vector<uint8_t> drumWave(const Samples& s) {
    std::vector<uint8_t> out;
    const auto n = static_cast<uint32_t>(s.size());
    tag(out, "RIFF");
    put32(out, 50 + n);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put32(out, 18);
    put16(out, 1);
    put16(out, 1);
    put32(out, kRate);
    put32(out, kRate);
    put16(out, 1);
    put16(out, 8);
    put16(out, 0);
    tag(out, "fact");
    put32(out, 4);
    put32(out, n);
    tag(out, "data");
    put32(out, n);
    for (double v : s) {
        out.push_back(static_cast<uint8_t>(std::clamp(std::lround(v * 127) + 128, 0L, 255L)));
    }
    return out;
}

// A plain 16-bit mono wave file (the sound effects).
inline std::vector<uint8_t> effectWave(const Samples& s) {
    std::vector<uint8_t> out;
    const auto bytes = static_cast<uint32_t>(s.size() * 2);
    tag(out, "RIFF");
    put32(out, 36 + bytes);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    tag(out, "data");
    put32(out, bytes);
    for (double v : s) {
        put16(out, static_cast<uint16_t>(
                       static_cast<int16_t>(std::clamp(std::lround(v * 32767), -32767L, 32767L))));
    }
    return out;
}

inline bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace synth
