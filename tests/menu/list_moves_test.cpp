// The item lists' cursor moves and the view that follows them, and the steps' counter word.
#include "menu/list_moves.h"
#include "menu/steps_word.h"

#include <gtest/gtest.h>
#include <string>

namespace {

MenuButtons press(const std::string& which) {
    MenuButtons b;
    b.up = which == "up";
    b.down = which == "down";
    b.left = which == "left";
    b.right = which == "right";
    b.pageUp = which == "L";
    b.pageDown = which == "R";
    return b;
}

TEST(ListMoves, EachButtonWithinTheList) {
    struct Case {
        int cursor, first, count;
        const char* button;
        int expectedCursor, expectedFirst;
    };
    const Case cases[] = {
        {0, 0, 64, "down", 2, 0},
        {62, 42, 64, "down", 62, 42}, // no row below: stays
        {61, 42, 64, "down", 63, 42}, // the row below holds the last entry
        {1, 0, 64, "up", 1, 0},       // the top row: stays
        {2, 0, 64, "up", 0, 0},
        {1, 0, 64, "right", 2, 0}, // right runs on into the next row
        {2, 0, 64, "left", 1, 0},
        {63, 42, 64, "right", 63, 42}, // the last entry
        {0, 0, 64, "left", 0, 0},
        {21, 0, 64, "down", 23, 2}, // past the screen: the view
                                    // scrolls one row
        {5, 0, 64, "R", 27, 6},
        {50, 42, 64, "R", 63, 42}, // fewer than 22 left: the last
                                   // entry
        {30, 12, 64, "L", 8, 8},
        {10, 0, 64, "L", 0, 0},
        {42, 42, 64, "up", 40, 40},
    };
    for (const Case& c : cases) {
        ListPlace place{c.cursor, c.first};
        moveInList(place, c.count, press(c.button));
        EXPECT_EQ(place.cursor, c.expectedCursor) << c.button << " from " << c.cursor;
        EXPECT_EQ(place.first, c.expectedFirst) << c.button << " from " << c.cursor;
    }
}

TEST(ListMoves, TheViewNeverShowsPastTheEnd) {
    ListPlace place{63, 60};
    followCursor(place, 64);
    EXPECT_EQ(place.first, 42); // the last 22 entries
    place = ListPlace{3, 0};
    followCursor(place, 10); // a short list never scrolls
    EXPECT_EQ(place.first, 0);
}

TEST(StepsWord, FollowsTheLastDigit) {
    for (int steps : {10, 11, 13, 16, 100, 9999991})
        EXPECT_STREQ(stepsCounterWord(steps), "ぽ") << steps;
    for (int steps : {12, 14, 15, 17, 18, 19, 2, 9999999})
        EXPECT_STREQ(stepsCounterWord(steps), "ほ") << steps;
    EXPECT_EQ(stepsCounterWord(10000000), nullptr); // no room for the word beyond 7 digits
}

} // namespace
