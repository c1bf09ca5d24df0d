// The seeded generator; the kit's one lives in kit_random.cpp so that code using only this
// file runs without the kit.
#include "party/random_source.h"

int SeededRandom::random(int max) {
    if (max <= 0) return 0;
    // xorshift32: enough spread for tests and tools, and the same numbers on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<int>(state_ % (static_cast<uint32_t>(max) + 1u));
}
