// The list cursor of the game's item lists: moves, page jumps, the ends of the list and the view
// that follows a row at a time.
#include "ui/list_cursor.h"

#include <gtest/gtest.h>

namespace {

MenuButtons with(bool MenuButtons::*button) {
    MenuButtons b;
    b.*button = true;
    return b;
}

TEST(ListCursor, MovesStopAtTheEndsAndTheViewFollows) {
    struct Case {
        const char* what;
        int count, columns, rows;
        int index, firstRow;
        bool MenuButtons::*button;
        int wantIndex, wantFirstRow;
    };
    const Case cases[] = {
        // The battle's command list: twelve slots, one column, four in view.
        {"down inside the view", 12, 1, 4, 1, 0, &MenuButtons::down, 2, 0},
        {"down past the view scrolls a row", 12, 1, 4, 3, 0, &MenuButtons::down, 4, 1},
        {"up at the top stays", 12, 1, 4, 0, 0, &MenuButtons::up, 0, 0},
        {"down at the bottom stays", 12, 1, 4, 11, 8, &MenuButtons::down, 11, 8},
        {"R jumps a page", 12, 1, 4, 1, 0, &MenuButtons::pageDown, 5, 2},
        {"R stops at the last", 12, 1, 4, 10, 7, &MenuButtons::pageDown, 11, 8},
        {"L stops at the first", 12, 1, 4, 2, 0, &MenuButtons::pageUp, 0, 0},
        {"left and right do nothing in one column", 12, 1, 4, 3, 0, &MenuButtons::right, 3, 0},
        // A bag in two columns, five rows in view.
        {"down moves a row", 30, 2, 5, 1, 0, &MenuButtons::down, 3, 0},
        {"right moves to the second column", 30, 2, 5, 4, 0, &MenuButtons::right, 5, 0},
        {"right at the second column stays", 30, 2, 5, 5, 0, &MenuButtons::right, 5, 0},
        {"left at the first column stays", 30, 2, 5, 4, 0, &MenuButtons::left, 4, 0},
        {"R jumps five rows", 30, 2, 5, 3, 0, &MenuButtons::pageDown, 13, 2},
        {"L from the middle", 30, 2, 5, 21, 6, &MenuButtons::pageUp, 11, 5},
        {"right past the last entry stays", 29, 2, 5, 28, 10, &MenuButtons::right, 28, 10},
    };
    for (const Case& c : cases) {
        ListCursor cursor(c.count, c.columns, c.rows);
        cursor.place(c.index, c.firstRow);
        cursor.move(with(c.button));
        EXPECT_EQ(cursor.index(), c.wantIndex) << c.what;
        EXPECT_EQ(cursor.firstRow(), c.wantFirstRow) << c.what;
    }
}

TEST(ListCursor, PlacingOutsideTheListIsKeptInRange) {
    ListCursor cursor(12, 1, 4);
    cursor.place(40, 30);
    EXPECT_EQ(cursor.index(), 11);
    EXPECT_EQ(cursor.firstRow(), 8);
    cursor.place(-3, -1);
    EXPECT_EQ(cursor.index(), 0);
    EXPECT_EQ(cursor.firstRow(), 0);
    ListCursor shortList(2, 2, 5); // fewer rows than the view: never scrolls
    shortList.place(1, 3);
    shortList.move(with(&MenuButtons::pageDown));
    EXPECT_EQ(shortList.index(), 1);
    EXPECT_EQ(shortList.firstRow(), 0);
}

} // namespace
