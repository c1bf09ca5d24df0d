// Polar-method normal numbers on a 15-bit linear congruential generator.
#include "party/gauss.h"

#include <chrono>
#include <cmath>

// Keeps one linear congruential state from which next() makes normals in pairs; reseeding drops
// the spare, so equal seeds give equal sequences.
void Gauss::seed(uint32_t seed) {
    state_ = seed;
    seeded_ = true;
    haveSpare_ = false;
}

int Gauss::next15() {
    if (!seeded_) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        seed(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
    }
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
}

double Gauss::next() {
    if (haveSpare_) {
        haveSpare_ = false;
        return spare_;
    }
    float u, v, s;
    // Points outside the unit circle are redrawn, and so is the exact centre, where the logarithm
    // and division below would fail.
    do {
        u = static_cast<float>(next15()) * 2.0f / 32767.0f - 1.0f;
        v = static_cast<float>(next15()) * 2.0f / 32767.0f - 1.0f;
        s = u * u + v * v;
    } while (s >= 1.0f || s == 0.0f);
    const float f = std::sqrt(-2.0f * std::log(s) / s);
    spare_ = u * f;
    haveSpare_ = true;
    return v * f;
}
