// Reading system\nlconfig.inf.
#include "app/settings.h"

#include <cctype>
#include <limits>

namespace {

// The cast matters because std::isspace is undefined for negative values, which bytes above 127
// can be in a plain char.
bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

int GameSettings::fontIndex() const {
    const int32_t v = slots[slot::kFont];
    return (v >= 0 && v <= 9) ? static_cast<int>(v) : 0;
}

// "cfg 5 -3 x" gives slot 0 = 5, slot 1 = -3 and valuesRead 2. Empty text still counts as a file
// found, with no values.
GameSettings parseSettings(std::string_view text) {
    GameSettings settings;
    settings.fileFound = true;
    size_t pos = 0;
    auto skipSpace = [&] {
        while (pos < text.size() && isSpace(text[pos])) ++pos;
    };
    skipSpace();
    while (pos < text.size() && !isSpace(text[pos])) ++pos; // the first word, never looked at

    for (int s = 0; s < slot::kCount; ++s) {
        skipSpace();
        size_t p = pos;
        bool negative = false;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
        if (p >= text.size() || !std::isdigit(static_cast<unsigned char>(text[p]))) break;
        // Out-of-range values saturate instead of wrapping into a different setting.
        int64_t value = 0;
        for (; p < text.size() && std::isdigit(static_cast<unsigned char>(text[p])); ++p) {
            value = value * 10 + (text[p] - '0');
            // The cap is one above the largest int32, so that -2147483648 can still be reached
            // after the sign is applied; a positive value is brought down to 2147483647 below.
            if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
                value = int64_t{std::numeric_limits<int32_t>::max()} + 1;
            }
        }
        if (negative) value = -value;
        if (value > std::numeric_limits<int32_t>::max())
            value = std::numeric_limits<int32_t>::max();
        settings.slots[static_cast<size_t>(s)] = static_cast<int32_t>(value);
        settings.valuesRead = s + 1;
        // pos moves on only after a whole number, and no blank is required next: "1-2" reads as 1
        // and -2.
        pos = p;
    }
    return settings;
}
