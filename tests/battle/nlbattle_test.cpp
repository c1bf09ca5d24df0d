// nlbattle over the compiled default game: the figures of a map, one battle's messages, and
// the refusal of a map without encounters.
#include "tests/support/run_command.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

class NlbattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(NL_GAME_DIR) + "/system/spread.orz"))
            GTEST_SKIP() << "the default game has not been built";
    }
    static CommandResult run(const std::string& args) {
        return runCommand(std::string(NLBATTLE_PATH) + " --game " NL_GAME_DIR " " + args);
    }
};

TEST_F(NlbattleTest, MapFiguresAreTheSameForTheSameSeed) {
    const CommandResult a = run("--map 34 --battles 200 --seed 7");
    const CommandResult b = run("--map 34 --battles 200 --seed 7");
    ASSERT_EQ(a.status, 0) << a.output;
    EXPECT_NE(a.output.find("wins "), std::string::npos);
    EXPECT_NE(a.output.find("みなみ"), std::string::npos);
    // Everything but the timing line matches.
    EXPECT_EQ(a.output.substr(0, a.output.rfind("money")),
              b.output.substr(0, b.output.rfind("money")));
}

TEST_F(NlbattleTest, LogShowsTheBattleLineByLine) {
    const CommandResult r = run("--group 26 --members 1 --battles 1 --log");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("チンピラ"), std::string::npos);
}

TEST_F(NlbattleTest, MapWithoutEncountersIsRefused) {
    const CommandResult r = run("--map 33");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("no random encounters"), std::string::npos);
    EXPECT_EQ(run("--battles 5").status, 2);
}

} // namespace
