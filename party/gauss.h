// Standard normal numbers for the battle's damage spread and the encounter countdown, made by
// the polar method from a 15-bit generator of its own, seeded from the clock on first use.
#pragma once

#include <cstdint>

class Gauss {
public:
    Gauss() = default;
    virtual ~Gauss() = default;

    // Fixes the generator's seed (tests, the headless runner); otherwise the first call seeds
    // it from the time of day.
    void seed(uint32_t seed);
    // One standard normal number. Numbers come in pairs; the second of each pair is kept and
    // returned by the next call.
    virtual double next();

private:
    int next15();

    uint32_t state_ = 0;
    bool seeded_ = false;
    bool haveSpare_ = false;
    float spare_ = 0.0f;
};
