// The menu's list moves.
#include "menu/list_moves.h"

#include "menu/menu_core.h"

#include <algorithm>

// Applies one set of buttons to a list cursor, then has followCursor bring the view after it; an
// empty list puts both back to zero, and down is ignored when no entry lies directly below.
void moveInList(ListPlace& p, int count, const MenuButtons& b) {
    if (count <= 0) {
        p = ListPlace{};
        return;
    }
    const int last = count - 1;
    if (b.down && p.cursor < count - kListColumns) p.cursor += kListColumns;
    if (b.up && p.cursor > 1) p.cursor -= kListColumns;
    if (b.right && p.cursor < last) ++p.cursor;
    if (b.left && p.cursor > 0) --p.cursor;
    if (b.pageDown) p.cursor = std::min(p.cursor + kListPage, last);
    if (b.pageUp) p.cursor = std::max(p.cursor - kListPage, 0);
    followCursor(p, count);
}

void followCursor(ListPlace& p, int count) {
    p.cursor = std::clamp(p.cursor, 0, std::max(count - 1, 0));
    const int rows = (count + kListColumns - 1) / kListColumns;
    // The largest allowed first entry is a row start: 25 entries make 13 rows, so it is (13 - 11)
    // * 2 = 4.
    const int lastFirst = std::max(rows - kListRows, 0) * kListColumns;
    while (p.cursor < p.first) p.first -= kListColumns;
    while (p.cursor >= p.first + kListPage) p.first += kListColumns;
    p.first = std::clamp(p.first - p.first % kListColumns, 0, lastFirst);
}
