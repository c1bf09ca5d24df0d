// The simulator over the fixture's tables: the same seed gives the same figures, the party is
// put back after the run, and a hopeless fight shows as losses.
#include "battle/battle_simulator.h"
#include "battle_fixture.h"

namespace {

TEST_F(BattleTest, SimulatorRepeatsItselfAndLeavesThePartyAsItWas) {
    const auto members = state.members;
    BattleSimulator simulator(state);
    SimulationSetup setup;
    setup.group = EnemyList{kSlime, kSlime};
    setup.members = 0;
    setup.battles = 50;
    setup.seed = 7;
    const SimulationReport a = simulator.run(setup);
    const SimulationReport b = simulator.run(setup);
    EXPECT_EQ(a.battles, 50);
    EXPECT_EQ(a.wins + a.losses + a.escapes + a.draws, 50);
    EXPECT_EQ(a.wins, b.wins);
    EXPECT_EQ(a.cycles, b.cycles);
    EXPECT_EQ(a.damageTaken, b.damageTaken);
    EXPECT_GT(a.wins, 40);
    EXPECT_EQ(a.names[0], "みなみ");
    for (size_t p = 0; p < members.size(); ++p) EXPECT_EQ(state.members[p].words, members[p].words);
}

TEST_F(BattleTest, SimulatorCountsLossesAgainstAFarStrongerEnemy) {
    BattleSimulator simulator(state);
    SimulationSetup setup;
    setup.group = EnemyList{kTitan};
    setup.battles = 20;
    std::vector<std::string> lines;
    const SimulationReport r =
        simulator.run(setup, [&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(r.losses, 20);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), decodeStoredText(codes("タイタン\nが＿あらわれた！")));
}

} // namespace
