// The runner's start and battle options: taken out of the arguments wherever they stand,
// checked, and the rest left in order.
#include "app/runner_start.h"

#include <gtest/gtest.h>

namespace {

// The options are cut out of args in place, each together with its value, on either side of the
// "--". Ten words go in and four come out, in their old order, so the caller can pass the rest on
// as it stands.
TEST(BattleOption, TakesTheGroupPartyAndOpeningOutOfTheArguments) {
    std::vector<std::string> args = {"--frames", "9",         "--battle", "26,26,3",   "--",
                                     "-E",       "--members", "2",        "--opening", "2"};
    std::optional<BattleOption> option;
    std::string error;
    ASSERT_TRUE(extractBattleOption(args, option, error)) << error;
    ASSERT_TRUE(option.has_value());
    // The group has eight places. The ids fill it from the front in the order given, repeats
    // included, and the places left over hold 0.
    EXPECT_EQ(option->group, (EnemyList{26, 26, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(option->members, 2);
    EXPECT_EQ(option->opening, 2);
    EXPECT_EQ(args, (std::vector<std::string>{"--frames", "9", "--", "-E"}));
}

// A missing option is no error: the call returns true and leaves option empty. Only a false return
// means a refusal.
TEST(BattleOption, WithoutABattleNothingChanges) {
    std::vector<std::string> args = {"--frames", "9", "--", "-E"};
    std::optional<BattleOption> option;
    std::string error;
    ASSERT_TRUE(extractBattleOption(args, option, error));
    EXPECT_FALSE(option.has_value());
    EXPECT_EQ(args.size(), 4u);
}

// An id of 0 is refused, as 0 already marks an unused place in the group, and nine ids are one
// more than the group holds. A party size without a battle is refused too, so the last case fails
// although 2 is a good value elsewhere.
TEST(BattleOption, MalformedValuesAreRefusedWithAReason) {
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
    // Each case is copied because the call edits the list it is given.
    for (std::vector<std::string> args : cases) {
        std::optional<BattleOption> option;
        std::string error;
        EXPECT_FALSE(extractBattleOption(args, option, error)) << args.size() << args.back();
        EXPECT_FALSE(error.empty());
    }
}

TEST(StartOption, TakesThePlaceOutOfTheArgumentsOrRefusesIt) {
    std::vector<std::string> args = {"--frames", "9", "--", "--start", "35,100,91", "-E"};
    std::optional<StartPlace> place;
    std::string error;
    ASSERT_TRUE(extractStartOption(args, place, error)) << error;
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->map, 35);
    EXPECT_EQ(place->x, 100);
    EXPECT_EQ(place->y, 91);
    EXPECT_EQ(args, (std::vector<std::string>{"--frames", "9", "--", "-E"}));

    // Too few numbers, a fourth number, text and values out of range all get the same message. The
    // range cases break one number each: map 512, x 256 and y -1.
    for (const char* bad :
         {"", "35", "35,100", "512,1,1", "35,256,1", "35,1,-1", "a,b,c", "35,1,1,1"}) {
        std::vector<std::string> malformed = {"--start", bad};
        EXPECT_FALSE(extractStartOption(malformed, place, error)) << bad;
        EXPECT_NE(error.find("--start needs MAP,X,Y"), std::string::npos) << bad;
    }
    // With the option as the last word there is no value to take, which is refused just like a bad
    // value.
    std::vector<std::string> missing = {"--start"};
    EXPECT_FALSE(extractStartOption(missing, place, error));
}

// Every way in that plays the game begins a new game at once, so scene tests do not pass through
// the game's first screen.
TEST(NewGameSwitch, IsTakenOutAndSetByEveryWayThatPlaysTheGame) {
    std::vector<std::string> args = {"--frames", "9", "--", "--new-game", "-E"};
    EXPECT_TRUE(extractNewGameSwitch(args));
    EXPECT_EQ(args, (std::vector<std::string>{"--frames", "9", "--", "-E"}));
    // The first call removed the switch, so a second look at the same list finds nothing.
    EXPECT_FALSE(extractNewGameSwitch(args));

    // These settings outlive a single call, so the test starts from a known state. The answer is
    // true when the switch, a place or a battle is set, and each is tried with the other two off.
    setStartUpNewGame(false);
    EXPECT_FALSE(startUpNewGame());
    setStartUpNewGame(true);
    EXPECT_TRUE(startUpNewGame());
    setStartUpNewGame(false);
    setStartUpPlace(StartPlace{35, 100, 91});
    EXPECT_TRUE(startUpNewGame());
    setStartUpPlace(std::nullopt);
    // The place was cleared just before, so the true below comes from the battle alone. A default
    // BattleOption is enough: being set counts, not what it holds.
    setStartUpBattle(BattleOption{});
    EXPECT_TRUE(startUpNewGame());
    setStartUpBattle(std::nullopt);
    EXPECT_FALSE(startUpNewGame());
}

} // namespace

namespace {

// Items keep their order and repeats, so "2,2,32" gives item 2 twice and is not merged.
TEST(BagOption, TakesTheItemsOutOfTheArgumentsOrRefusesThem) {
    std::vector<std::string> args = {"--frames", "9", "--", "--bag", "2,2,32", "-E"};
    std::vector<int> items;
    std::string error;
    ASSERT_TRUE(extractBagOption(args, items, error)) << error;
    EXPECT_EQ(items, (std::vector<int>{2, 2, 32}));
    EXPECT_EQ(args, (std::vector<std::string>{"--frames", "9", "--", "-E"}));
    for (const char* bad : {"", "0", "780", "2,,3", "x"}) {
        std::vector<std::string> malformed = {"--bag", bad};
        EXPECT_FALSE(extractBagOption(malformed, items, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
