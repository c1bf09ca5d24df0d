// The cursor of a list shown a few rows at a time, in one or two columns, as the item lists of
// the game are: the arrows move it by one entry (up and down by a whole row), Ｌ and Ｒ jump a
// page of rows, and the view scrolls a row at a time to keep it in sight.
#pragma once

#include "ui/menu_buttons.h"

class ListCursor {
public:
    // `count` entries laid out row by row in `columns` columns, `visibleRows` rows in view.
    ListCursor(int count, int columns, int visibleRows);

    // Puts the cursor on an entry and the view's first row (both kept in range).
    void place(int index, int firstRow);
    // The frame's buttons: up, Ｌ, down, Ｒ, then left and right, each stopping at the ends;
    // then the view follows.
    void move(const MenuButtons& buttons);

    int index() const { return index_; }
    int firstRow() const { return firstRow_; }
    int row() const { return index_ / columns_; }
    int column() const { return index_ % columns_; }

private:
    // Scrolls a row at a time, at most a page a frame, toward the cursor's row.
    void follow();
    int lastRowInView() const;

    int count_;
    int columns_;
    int visibleRows_;
    int index_ = 0;
    int firstRow_ = 0;
};
