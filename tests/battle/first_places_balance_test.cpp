// The first places' fights against a new game's みなみ alone, as the balance table of
// content/README.md promises them: a new player wins most of them, and the thug on the beach
// about four times in five. Simulated over the compiled default game with a fixed seed.
#include "tests/support/run_command.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// The share of won battles (0..100) in nlbattle's report, or -1 when there is none.
double winShare(const std::string& report) {
    const size_t at = report.find("wins ");
    if (at == std::string::npos) return -1;
    return std::stod(report.substr(at + 5));
}

TEST(FirstPlacesBalance, NewPlayerWinsTheFirstFightsAsTheTableSays) {
    if (!std::filesystem::exists(std::string(NL_GAME_DIR) + "/system/spread.orz"))
        GTEST_SKIP() << "the default game has not been built";
    const struct {
        const char* fight;
        const char* args;
        double atLeast, atMost;
    } cases[] = {
        {"the island's random battles", "--map 34", 90, 100},
        {"the forest's random battles", "--map 35", 85, 96},
        {"the thug's scripted battle", "--group 26", 72, 88},
    };
    for (const auto& c : cases) {
        const CommandResult r = runCommand(std::string(NLBATTLE_PATH) + " --game " NL_GAME_DIR " " +
                                           c.args + " --members 1 --battles 1000 --seed 7");
        ASSERT_EQ(r.status, 0) << c.fight << "\n" << r.output;
        const double wins = winShare(r.output);
        EXPECT_GE(wins, c.atLeast) << c.fight << "\n" << r.output;
        EXPECT_LE(wins, c.atMost) << c.fight << "\n" << r.output;
    }
}

} // namespace
