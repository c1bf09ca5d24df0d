// The first taking pass of the rare ESP-card list, drawn in one walk over the list.
//
// A pass takes each card i on its own with chance p(i). Conditioned on taking anything, the
// first taken card is k with chance p(k) x (product of 1 - p(j) for j < k) / (1 - nothing),
// and the cards after k are taken or not exactly as in any pass, independently of k. So one
// draw picks the first card, one walk decides the later ones, and the choice among the taken
// cards follows as in the game: the same outcome as repeating passes, without their loop.
#include "battle/taking_pass.h"

#include "party/random_source.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A pass draws random(0..65536) per card and takes it when the number is below its weight.
constexpr double kPassOutcomes = 65537.0;

double takeChance(int weight) {
    return std::clamp(weight / kPassOutcomes, 0.0, 1.0);
}

} // namespace

double uniformUnit(RandomSource& random) {
    const double high = random.random((1 << 26) - 1);
    const double low = random.random((1 << 27) - 1);
    return (high * 134217728.0 + low) / 9007199254740992.0;
}

int drawFromFirstTakingPass(std::span<const int> weights, RandomSource& random) {
    // log of the chance that a pass takes nothing, kept as a logarithm so that lists of tiny
    // chances (where a pass almost never takes a card) lose no precision.
    double logNothing = 0.0;
    bool any = false;
    for (int w : weights) {
        const double p = takeChance(w);
        if (p <= 0.0) continue;
        any = true;
        logNothing += p >= 1.0 ? -INFINITY : std::log1p(-p);
    }
    if (!any) return -1;
    const double somethingTaken = -std::expm1(logNothing);

    // The first taken card: walk the cumulative chances of "k is the first taken card".
    const double target = uniformUnit(random) * somethingTaken;
    const int count = static_cast<int>(weights.size());
    int first = -1;
    int lastPossible = -1;
    double noneBefore = 1.0; // chance that no card before the current one is taken
    double cumulative = 0.0;
    for (int i = 0; i < count; ++i) {
        const double p = takeChance(weights[static_cast<size_t>(i)]);
        if (p <= 0.0) continue;
        lastPossible = i;
        cumulative += noneBefore * p;
        if (target < cumulative) {
            first = i;
            break;
        }
        noneBefore *= 1.0 - p;
    }
    // Rounding can leave the target a hair above the last sum: that is the last card.
    if (first < 0) first = lastPossible;

    std::vector<int> taken{first};
    for (int i = first + 1; i < count; ++i) {
        const int w = weights[static_cast<size_t>(i)];
        if (random.random(65536) < w) taken.push_back(i);
    }
    return taken[static_cast<size_t>(random.random(static_cast<int>(taken.size()) - 1))];
}
