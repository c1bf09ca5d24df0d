// The runner's battle options: taken out of the arguments wherever they stand, checked, and
// the rest left in order.
#include "app/battle_option.h"

#include <gtest/gtest.h>

namespace {

// Three option pairs, six of the ten strings, are cut out on both sides of "--", and the four left
// keep their order: "--frames", "9", "--", "-E".
TEST(BattleOption, TakesTheGroupPartyAndOpeningOutOfTheArguments) {
    std::vector<std::string> args = {"--frames", "9",         "--battle", "26,26,3",   "--",
                                     "-E",       "--members", "2",        "--opening", "2"};
    std::optional<BattleOption> option;
    std::string error;
    ASSERT_TRUE(extractBattleOption(args, option, error)) << error;
    ASSERT_TRUE(option.has_value());
    // The group has eight places; the three numbers given fill the first ones and the other five
    // stay 0.
    EXPECT_EQ(option->group, (EnemyList{26, 26, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(option->members, 2);
    EXPECT_EQ(option->opening, 2);
    EXPECT_EQ(args, (std::vector<std::string>{"--frames", "9", "--", "-E"}));
}

TEST(BattleOption, WithoutABattleNothingChanges) {
    std::vector<std::string> args = {"--frames", "9", "--", "-E"};
    std::optional<BattleOption> option;
    std::string error;
    ASSERT_TRUE(extractBattleOption(args, option, error));
    EXPECT_FALSE(option.has_value());
    EXPECT_EQ(args.size(), 4u);
}

TEST(BattleOption, MalformedValuesAreRefusedWithAReason) {
    // Besides malformed lists, these cover values out of range (0, 800, five members, opening -1),
    // nine numbers for eight places, and --members without the --battle it belongs to.
    const std::vector<std::vector<std::string>> cases = {
        {"--battle"},
        {"--battle", ""},
        {"--battle", "26,,3"},
        {"--battle", "0"},
        {"--battle", "800"},
        {"--battle", "1,2,3,4,5,6,7,8,9"},
        {"--battle", "x"},
        {"--battle", "1", "--members", "5"},
        {"--battle", "1", "--opening", "-1"},
        {"--members", "2"},
    };
    // Copied by value, because extractBattleOption takes the arguments by reference and may change
    // them, while the table is const.
    for (std::vector<std::string> args : cases) {
        std::optional<BattleOption> option;
        std::string error;
        EXPECT_FALSE(extractBattleOption(args, option, error)) << args.size() << args.back();
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
