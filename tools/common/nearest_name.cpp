/*
 * Computes the edit distance in a single table row that is updated in place, so memory grows with
 * the length of b alone.
 */
#include "tools/common/nearest_name.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

bool sameLetter(char a, char b, LetterCase letterCase) {
    if (letterCase == LetterCase::Exact) return a == b;
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
}

} // namespace

size_t editDistance(std::string_view a, std::string_view b, LetterCase letterCase) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // Keeps the previous row's value at j - 1, which the update of row[j - 1] overwrites. From
        // "cat" to "cut", the change step adds 1 to the diagonal at a/u and 0 elsewhere, giving 1.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            const size_t change = diagonal + (sameLetter(a[i - 1], b[j - 1], letterCase) ? 0 : 1);
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, change});
            diagonal = above;
        }
    }
    return row[b.size()];
}
