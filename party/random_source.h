// Where game rules get their chance numbers: the kit's uniform generator in the game, a seeded
// or scripted one in tests.
#pragma once

#include <cstdint>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform whole number 0..max inclusive (max below 0 reads as 0).
    virtual int random(int max) = 0;
};

// The kit's generator (DxRandom), used by the game.
class KitRandom final : public RandomSource {
public:
    int random(int max) override;
};

// A small seeded generator for tools and tests that run without the kit.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    int random(int max) override;

private:
    uint32_t state_;
};
