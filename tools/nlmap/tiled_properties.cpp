// Typed reading and writing of Tiled's custom properties.
#include "tools/nlmap/tiled_properties.h"

#include "tools/common/nearest_name.h"
#include "ui/sjis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Accepts spaces, an optional sign, digits and spaces, and nothing else: " -12 " gives -12, while
// "", "-", "- 5" and "1 2" are refused. `value` is written only on success, so a caller keeps its
// own on failure.
bool parseInteger(const std::string& text, int64_t& value) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const size_t digits = i;
    int64_t v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        v = v * 10 + (text[i++] - '0');
        // The check runs after every digit, so v is at most 2^40 before the next multiplication
        // and v * 10 + 9 cannot overflow int64_t, however long the digit string is.
        if (v > (int64_t{1} << 40)) return false;
    }
    if (i == digits) return false;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) return false;
    value = negative ? -v : v;
    return true;
}

std::string range(int64_t min, int64_t max) {
    return std::to_string(min) + ".." + std::to_string(max);
}

} // namespace

// The entries point into the caller's JSON instead of copying it, so that JSON must outlive the
// bag and stay unmodified. Malformed or repeated properties are reported and skipped, and the rest
// stay usable; of two with the same name the first one counts.
PropertyBag::PropertyBag(const nlohmann::json* properties, std::string where, Findings& findings)
    : where_(std::move(where)), findings_(findings) {
    if (properties == nullptr || properties->is_null()) return;
    if (!properties->is_array()) {
        error("\"properties\" is not a list");
        return;
    }
    for (const auto& p : *properties) {
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() ||
            !p.contains("value")) {
            error("a property without a name or a value");
            continue;
        }
        const std::string name = p["name"].get<std::string>();
        if (has(name)) {
            error("property '" + name + "' is given twice");
            continue;
        }
        entries_.emplace_back(name, &p["value"]);
    }
}

// Unlike the typed look-ups this does not go through find(), so a property that is only tested
// here is still reported as unknown by finish().
bool PropertyBag::has(const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e.first == name; });
}

bool PropertyBag::hasPrefix(const std::string& prefix) const {
    // rfind with position 0 can match only at the very start of the name, which makes it a
    // starts-with test.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e.first.rfind(prefix, 0) == 0; });
}

const nlohmann::json* PropertyBag::find(const std::string& name) {
    // The name is recorded even when the property is absent. That lets finish() suggest it as the
    // intended spelling of an unknown property.
    asked_.insert(name);
    for (const auto& [n, v] : entries_) {
        if (n == name) return v;
    }
    return nullptr;
}

std::optional<int64_t> PropertyBag::integer(const std::string& name, int64_t min, int64_t max) {
    const nlohmann::json* v = find(name);
    if (v == nullptr) return std::nullopt;
    int64_t value = 0;
    if (v->is_number_integer()) {
        value = v->get<int64_t>();
    } else if (v->is_number_float() && std::isfinite(v->get<double>()) &&
               std::floor(v->get<double>()) == v->get<double>() &&
               std::fabs(v->get<double>()) < 1e12) {
        value = static_cast<int64_t>(v->get<double>());
    } else {
        error(name + " must be a whole number");
        return std::nullopt;
    }
    if (value < min || value > max) {
        error(name + " " + std::to_string(value) + " is outside " + range(min, max));
        return std::nullopt;
    }
    return value;
}

std::optional<int> PropertyBag::flag(const std::string& name) {
    const nlohmann::json* v = find(name);
    if (v == nullptr) return std::nullopt;
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    if (!v->is_number()) {
        error(name + " must be true or false");
        return std::nullopt;
    }
    // integer() looks the name up again, which is harmless because asked_ is a set. Its 16-bit
    // range makes the cast to int below lossless.
    const auto value = integer(name, INT16_MIN, INT16_MAX);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

// A string must match a keyword exactly, including case, and a number written as a string, such as
// "3", is not read as a number. min and max limit only the numeric form; a keyword's value is
// returned as it stands.
std::optional<int> PropertyBag::keyword(const std::string& name, std::span<const Keyword> words,
                                        int min, int max) {
    const nlohmann::json* v = find(name);
    if (v == nullptr) return std::nullopt;
    if (v->is_string()) {
        const std::string s = v->get<std::string>();
        std::string choices;
        for (const Keyword& w : words) {
            if (s == w.word) return w.value;
            // The list of choices grows while the words are compared and is used only when none of
            // them matched.
            choices += std::string(choices.empty() ? "" : ", ") + w.word;
        }
        error(name + " \"" + s + "\" is not one of " + choices);
        return std::nullopt;
    }
    const auto value = integer(name, min, max);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::string> PropertyBag::text(const std::string& name) {
    const nlohmann::json* v = find(name);
    if (v == nullptr) return std::nullopt;
    if (!v->is_string()) {
        error(name + " must be text");
        return std::nullopt;
    }
    return v->get<std::string>();
}

std::optional<std::vector<int64_t>> PropertyBag::list(const std::string& name, size_t maxCount,
                                                      int64_t min, int64_t max) {
    const auto s = text(name);
    if (!s) return std::nullopt;
    std::vector<int64_t> values;
    const bool blank = s->find_first_not_of(' ') == std::string::npos; // "": an empty list
    // `start <= size` lets the loop run once more after a trailing comma. "1,2" reads items at 0
    // and 2, then start becomes 4 and the loop ends. "1," has size 2, so start 2 still yields an
    // empty item, which parseInteger refuses.
    for (size_t start = 0; !blank && start <= s->size();) {
        const size_t comma = std::min(s->find(',', start), s->size());
        const std::string item = s->substr(start, comma - start);
        start = comma + 1;
        int64_t value = 0;
        if (!parseInteger(item, value)) {
            error(name + " \"" + *s + "\" is not a list of whole numbers separated by commas");
            return std::nullopt;
        }
        if (value < min || value > max) {
            error(name + ": " + std::to_string(value) + " is outside " + range(min, max));
            return std::nullopt;
        }
        values.push_back(value);
    }
    if (values.size() > maxCount) {
        error(name + " holds " + std::to_string(values.size()) + " numbers, at most " +
              std::to_string(maxCount) + " fit");
        return std::nullopt;
    }
    return values;
}

std::optional<std::string> PropertyBag::sjisText(const std::string& name, size_t maxBytes) {
    const auto utf8 = text(name);
    if (!utf8) return std::nullopt;
    std::string bad;
    const auto sjis = toSjisExact(*utf8, &bad);
    if (!sjis) {
        error(name + " \"" + *utf8 + "\": \"" + bad + "\" has no Shift-JIS form");
        return std::nullopt;
    }
    if (sjis->find('\0') != std::string::npos) {
        error(name + " holds a zero character");
        return std::nullopt;
    }
    // The limit counts encoded bytes, not characters: a kanji takes two bytes in Shift-JIS, so
    // three of them need a maxBytes of at least 6.
    if (sjis->size() > maxBytes) {
        error(name + " \"" + *utf8 + "\" takes " + std::to_string(sjis->size()) +
              " bytes in Shift-JIS, the game keeps at most " + std::to_string(maxBytes));
        return std::nullopt;
    }
    return sjis;
}

std::optional<std::vector<uint8_t>> PropertyBag::bytes(const std::string& name, size_t size) {
    const auto s = text(name);
    if (!s) return std::nullopt;
    std::vector<uint8_t> out;
    auto nibble = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // The length is settled before any digit is read, which keeps both indexes below inside the
    // string. For size 2, "0aFF" gives 0x0A and 0xFF, while "0aF" is refused.
    bool ok = s->size() == 2 * size;
    for (size_t i = 0; ok && i < size; ++i) {
        const int hi = nibble((*s)[2 * i]), lo = nibble((*s)[2 * i + 1]);
        ok = hi >= 0 && lo >= 0;
        // With a bad digit this pushes a meaningless byte, but ok is then false, the loop stops
        // and `out` is dropped.
        out.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    if (!ok) {
        error(name + " must be " + std::to_string(size) + " bytes in hexadecimal (" +
              std::to_string(2 * size) + " digits)");
        return std::nullopt;
    }
    return out;
}

// Call this after the last look-up: a property whose name has not been asked for by then counts as
// unknown. Nothing calls it automatically.
void PropertyBag::finish() {
    for (const auto& [name, value] : entries_) {
        if (asked_.count(name) != 0) continue;
        std::string hint;
        if (const std::string near = nearestName(name, asked_, 3, LetterCase::Ignored);
            !near.empty())
            hint = " (did you mean '" + near + "'?)";
        error("unknown property '" + name + "'" + hint);
    }
}

void PropertyList::add(const std::string& name, const char* type, nlohmann::json value) {
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, not
    // an array.
    items_.push_back({{"name", name}, {"type", type}, {"value", std::move(value)}});
}

void PropertyList::addFlag(const std::string& name, int value) {
    if (value == 0 || value == 1) {
        // The comparison is a bool and so selects the "bool" overload, while the plain int below
        // selects "int": 1 is written as true, 2 as the number 2. PropertyBag::flag() reads both
        // forms.
        add(name, value == 1);
    } else {
        add(name, value);
    }
}

// Sorts a copy, so items_ keeps the order of the add() calls. Names compare by byte value, which
// puts "Z" before "a", and entries with equal names stay in the order they were added. With no
// items the result is an empty array.
nlohmann::json PropertyList::json() const {
    std::vector<nlohmann::json> sorted = items_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a["name"].template get<std::string>() < b["name"].template get<std::string>();
    });
    return sorted;
}

// Writes the form PropertyBag::list() reads: 1, -2 and 3 become "1,-2,3", and no values become "",
// which reads back as an empty list.
std::string joinNumbers(const std::vector<int64_t>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(values[i]);
    }
    return out;
}

std::string toHex(const uint8_t* data, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * size);
    for (size_t i = 0; i < size; ++i) {
        // The high half comes first, the order PropertyBag::bytes() expects: 0xAF becomes "af".
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

std::optional<std::string> utf8Name(const std::string& sjis) {
    return sjisToUtf8Exact(sjis);
}
