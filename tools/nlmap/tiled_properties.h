// Reading the custom properties Tiled stores with a map, a layer object or a tile: typed
// look-ups with ranges, and a closing check that names every property nobody asked for, so a
// misspelt property stops the build instead of being ignored.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

// What a compile or decompile found: errors stop it, warnings are only told.
struct Findings {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    void error(const std::string& where, const std::string& what) {
        errors.push_back(where + ": " + what);
    }
    void warning(const std::string& where, const std::string& what) {
        warnings.push_back(where + ": " + what);
    }
};

// A word a property may hold instead of a number (for example "down" for facing 0).
struct Keyword {
    const char* word;
    int value;
};

class PropertyBag {
public:
    // `properties` is the Tiled "properties" array (or null when there is none); `where` names
    // the owner in every message.
    PropertyBag(const nlohmann::json* properties, std::string where, Findings& findings);

    const std::string& where() const { return where_; }
    void rename(std::string where) { where_ = std::move(where); }
    bool has(const std::string& name) const;
    bool hasPrefix(const std::string& prefix) const;

    // Each look-up marks the property as known. Absent: nothing. Wrong type or out of range:
    // an error, and nothing.
    std::optional<int64_t> integer(const std::string& name, int64_t min, int64_t max);
    // A bool (0 or 1) or, for values a Tiled check box cannot hold, a 16-bit integer.
    std::optional<int> flag(const std::string& name);
    // One of the keywords, or an integer within min..max.
    std::optional<int> keyword(const std::string& name, std::span<const Keyword> words, int min,
                               int max);
    std::optional<std::string> text(const std::string& name);
    // Comma-separated integers within min..max, at most maxCount of them ("" is an empty list).
    std::optional<std::vector<int64_t>> list(const std::string& name, size_t maxCount, int64_t min,
                                             int64_t max);
    // Text stored as Shift-JIS: refused when a character has no Shift-JIS form, when it holds
    // a zero byte or when it takes more than maxBytes.
    std::optional<std::string> sjisText(const std::string& name, size_t maxBytes);
    // Hexadecimal bytes, exactly `size` of them.
    std::optional<std::vector<uint8_t>> bytes(const std::string& name, size_t size);

    // Reports every property that no look-up asked for.
    void finish();

    void error(const std::string& what) { findings_.error(where_, what); }
    void warning(const std::string& what) { findings_.warning(where_, what); }

private:
    const nlohmann::json* find(const std::string& name);

    std::vector<std::pair<std::string, const nlohmann::json*>> entries_;
    std::set<std::string> asked_;
    std::string where_;
    Findings& findings_;
};

// Writing properties in the form Tiled itself writes them (sorted by name, as Tiled keeps them).
class PropertyList {
public:
    void add(const std::string& name, bool value) { add(name, "bool", value); }
    void add(const std::string& name, int64_t value) { add(name, "int", value); }
    void add(const std::string& name, int value) { add(name, "int", int64_t{value}); }
    void add(const std::string& name, const std::string& value) { add(name, "string", value); }
    void add(const std::string& name, const char* value) { add(name, "string", value); }
    // 0 and 1 as a check box, anything else as an integer.
    void addFlag(const std::string& name, int value);
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    nlohmann::json json() const;

private:
    void add(const std::string& name, const char* type, nlohmann::json value);
    std::vector<nlohmann::json> items_;
};

std::string joinNumbers(const std::vector<int64_t>& values);
std::string toHex(const uint8_t* data, size_t size);
// Stored Shift-JIS as UTF-8 for Tiled; nothing when the bytes would not come back unchanged.
std::optional<std::string> utf8Name(const std::string& sjis);
// The values without their trailing zeros (at least `keep` of them).
template <class T> std::vector<int64_t> trimmed(const T& values, size_t keep = 0) {
    std::vector<int64_t> out(values.begin(), values.end());
    while (out.size() > keep && out.back() == 0) out.pop_back();
    return out;
}
