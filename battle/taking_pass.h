// The rare ESP card a defeated enemy leaves: every card of the rare list is offered in passes,
// each taken with its own chance, until a pass takes at least one; one of those is the card.
// The outcome of that first taking pass is drawn here directly, without repeating passes.
#pragma once

#include <span>

class RandomSource;

// Every chance is weight / 65537 (a weight of 65537 or more is always taken, 0 never). Returns
// the index of the card: one of the first taking pass's cards, each of them equally likely.
// -1 when no weight is above 0, so that no pass could ever take anything.
int drawFromFirstTakingPass(std::span<const int> weights, RandomSource& random);

// A uniform number in [0, 1) from two draws of the game's generator (53 bits).
double uniformUnit(RandomSource& random);
