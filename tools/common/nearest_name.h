// "Did you mean …?": the tools point at the name a modder most likely meant to type.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class LetterCase { Exact, Ignored };

// The number of single-letter insertions, deletions and changes between a and b.
size_t editDistance(std::string_view a, std::string_view b, LetterCase letterCase);

// A candidate name as text; a null name has no text.
inline std::string_view candidateText(const char* name) {
    return name ? std::string_view(name) : std::string_view();
}
inline std::string_view candidateText(const std::string& name) {
    return name;
}

// The known name nearest to name when it is closer than limit (a slip of the keys), else "".
// Null entries are skipped, so a table's unset names can be passed as they stand.
template <class Names>
std::string nearestName(std::string_view name, const Names& known, size_t limit,
                        LetterCase letterCase) {
    std::string best;
    size_t bestDistance = limit;
    for (const auto& candidate : known) {
        const std::string_view text = candidateText(candidate);
        if (text.data() == nullptr) continue;
        const size_t d = editDistance(name, text, letterCase);
        if (d < bestDistance) {
            bestDistance = d;
            best = text;
        }
    }
    return best;
}
