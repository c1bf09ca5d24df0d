// nlbattle over the compiled default game: the figures of a map, one battle's messages, and
// the refusal of a map without encounters, of enemies the table lacks and of bad values.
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
}

// Every wrong value is refused by name with status 2, before any battle is fought: an id
// without an enemy would otherwise be a nameless foe of 0 HP beaten every time.
TEST_F(NlbattleTest, WrongValuesAreRefusedByName) {
    struct Case {
        const char* args;
        const char* says;
    };
    const Case cases[] = {
        {"--group 40", "there is no enemy 40 in the enemy table"},
        {"--group 26,99", "there is no enemy 99"},
        {"--group 256", "there is no enemy 256"},
        {"--group 999", "enemy id \"999\" is not a number 1..799"},
        {"--group 0", "enemy id \"0\""},
        {"--group 26,", "--group needs enemy ids"},
        {"--group 1,1,1,1,1,1,1,1,1", "at most 8 enemy ids"},
        {"--group 26 --members 5", "--members needs 1..4 party members, not \"5\""},
        {"--group 26 --battles 0", "--battles needs a number of battles above 0, not \"0\""},
        {"--group 26 --seed x", "--seed needs a whole number 0..4294967295, not \"x\""},
        {"--map 512", "--map needs a map number 0..511"},
        {"--group 26 --seed", "--seed needs a value"},
        {"--group 26 --map 34", "one at a time"},
        {"--battles 5", "say what to fight"},
        {"--group 26 --bogus", "unknown option \"--bogus\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CommandResult r = run(c.args);
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("wins "), std::string::npos) << r.output;
    }
    const CommandResult help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--members N"), std::string::npos) << help.output;
}

} // namespace
