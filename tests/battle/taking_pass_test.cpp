// The rare ESP card drawn from the first taking pass: the direct draw must give every card
// exactly the chance the repeated passes give it, however small the chances are.
#include "battle/taking_pass.h"
#include "party/random_source.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The chance of each card under the repeated passes, by enumerating every set of cards one
// pass can take: a set is taken with the product of its chances, the passes repeat until the
// set is not empty, and the card is one of the set's, each equally likely.
std::vector<double> passChances(const std::vector<int>& weights) {
    const size_t n = weights.size();
    std::vector<double> chance(n, 0.0);
    double nothing = 1.0;
    for (int w : weights) nothing *= 1.0 - std::min(w / 65537.0, 1.0);
    for (unsigned set = 1; set < (1u << n); ++set) {
        double p = 1.0;
        int size = 0;
        for (size_t i = 0; i < n; ++i) {
            const double take = std::min(weights[i] / 65537.0, 1.0);
            const bool in = (set >> i) & 1u;
            p *= in ? take : 1.0 - take;
            size += in ? 1 : 0;
        }
        for (size_t i = 0; i < n; ++i)
            if ((set >> i) & 1u) chance[i] += p / size / (1.0 - nothing);
    }
    return chance;
}

TEST(TakingPass, EachCardComesAsOftenAsTheRepeatedPassesGiveIt) {
    const std::vector<std::vector<int>> lists = {
        {40000, 20000, 8000},       // passes that often take several cards
        {1, 1, 1, 1},               // a pass almost never takes anything
        {0, 3, 65536, 30000, 0},    // cards that are never and nearly always taken
        {120, 9000, 2, 47000, 600}, // a spread of every size
        {70000, 5},                 // a weight above the pass's numbers: always taken
    };
    constexpr int kDraws = 200000;
    uint32_t seed = 7;
    for (const std::vector<int>& weights : lists) {
        SeededRandom random(seed++);
        std::vector<int> count(weights.size(), 0);
        for (int d = 0; d < kDraws; ++d) {
            const int card = drawFromFirstTakingPass(weights, random);
            ASSERT_GE(card, 0);
            ASSERT_LT(card, static_cast<int>(weights.size()));
            ++count[static_cast<size_t>(card)];
        }
        const std::vector<double> expected = passChances(weights);
        for (size_t i = 0; i < weights.size(); ++i) {
            const double p = expected[i];
            const double seen = static_cast<double>(count[i]) / kDraws;
            // Five standard errors of a share of kDraws draws.
            const double allowed = 5.0 * std::sqrt(p * (1.0 - p) / kDraws) + 1e-9;
            EXPECT_NEAR(seen, p, allowed) << "weights list " << seed - 7 << ", card " << i;
            if (weights[i] == 0) {
                EXPECT_EQ(count[i], 0);
            }
        }
    }
}

TEST(TakingPass, TinyChancesStillAlwaysGiveACard) {
    // One card that a pass takes once in 65537: the passes would take it in the end, so the
    // draw gives it every time.
    SeededRandom random(3);
    for (int d = 0; d < 1000; ++d)
        EXPECT_EQ(drawFromFirstTakingPass(std::vector<int>{0, 1}, random), 1);
}

TEST(TakingPass, NoWeightMeansNoCard) {
    SeededRandom random(1);
    EXPECT_EQ(drawFromFirstTakingPass(std::vector<int>{}, random), -1);
    EXPECT_EQ(drawFromFirstTakingPass(std::vector<int>{0, 0, -4}, random), -1);
}

TEST(TakingPass, UnitNumbersStayBelowOne) {
    struct Highest final : RandomSource {
        int random(int max) override { return max; }
    } highest;
    EXPECT_LT(uniformUnit(highest), 1.0);
    EXPECT_GT(uniformUnit(highest), 0.999999);
}

} // namespace
