// The list cursor's moves.
#include "ui/list_cursor.h"

#include <algorithm>

// Keeps a cursor index and the view's first row in bounds: move changes the index, then follow
// scrolls the view after it. Counts raised to at least 1 keep the divisions by columns_ valid and
// leave an empty list at index 0.
ListCursor::ListCursor(int count, int columns, int visibleRows)
    : count_(std::max(count, 1)), columns_(std::max(columns, 1)),
      visibleRows_(std::max(visibleRows, 1)) {}

int ListCursor::lastRowInView() const {
    // Rounds up so that a part-filled row counts: 5 entries in 2 columns take (5 + 1) / 2 = 3
    // rows.
    const int rows = (count_ + columns_ - 1) / columns_;
    return std::max(rows - visibleRows_, 0);
}

void ListCursor::place(int index, int firstRow) {
    index_ = std::clamp(index, 0, count_ - 1);
    firstRow_ = std::clamp(firstRow, 0, lastRowInView());
}

void ListCursor::move(const MenuButtons& b) {
    const int last = count_ - 1;
    const int page = visibleRows_ * columns_;
    if (b.up) index_ = std::max(index_ - columns_, 0);
    if (b.pageUp) index_ = std::max(index_ - page, 0);
    // The clamp can change the column: with 5 entries in 2 columns, down from 3 gives min(5, 4) =
    // 4, in column 0.
    if (b.down) index_ = std::min(index_ + columns_, last);
    if (b.pageDown) index_ = std::min(index_ + page, last);
    if (columns_ > 1) {
        if (b.left && column() > 0) --index_;
        if (b.right && column() < columns_ - 1 && index_ < last) ++index_;
    }
    follow();
}

void ListCursor::follow() {
    int first = firstRow_;
    for (int step = 0; step < visibleRows_; ++step) {
        if (row() < first) --first;
        if (row() > first + visibleRows_ - 1) ++first;
    }
    firstRow_ = std::clamp(first, 0, lastRowInView());
}
