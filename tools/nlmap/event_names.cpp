// Event names from the section labels of a map's script.
#include "tools/nlmap/event_names.h"

#include "data/data_scrambler.h"
#include "ui/sjis.h"

#include <charconv>
#include <string_view>

// Undoes the XOR flip byte by byte, then walks the text line by line and keeps lines of the form
// "*12 baker". When a label occurs twice, the first section with readable words supplies the name.
std::map<int, std::string> sectionNames(std::span<const uint8_t> flippedScript) {
    std::string text(flippedScript.size(), '\0');
    for (size_t i = 0; i < flippedScript.size(); ++i)
        text[i] = static_cast<char>(flippedScript[i] ^ kFlipByte);
    std::map<int, std::string> names;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (line.size() < 2 || line.front() != '*') continue;
        int label = 0;
        const auto [after, ec] = std::from_chars(line.data() + 1, line.data() + line.size(), label);
        // A star without digits, or a number too large for int, is not a label. For "*12 baker"
        // `after` points at the space behind 12.
        if (ec != std::errc{} || after == line.data() + 1) continue;
        line.remove_prefix(static_cast<size_t>(after - line.data()));
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.remove_suffix(1);
        if (line.empty() || names.contains(label)) continue;
        std::string name = sjisToUtf8(line);
        bool readable = !name.empty();
        // Control characters reject the whole name. Bytes from 0x80 up pass, as they belong to
        // multi-byte UTF-8 characters.
        for (const unsigned char c : name) readable = readable && c >= 0x20 && c != 0x7F;
        if (readable) names[label] = std::move(name);
    }
    return names;
}

// The first page with a non-zero label decides: with labels 0, 12 and 15, section 12 is looked up
// and 15 is not tried.
std::string eventName(const MapEvent& event, int number, const std::map<int, std::string>& names) {
    for (const EventPage& page : event.pages) {
        if (page.scriptLabel == 0) continue;
        const auto found = names.find(page.scriptLabel);
        if (found != names.end()) return found->second;
        break; // the label that decides the event's talk has no name
    }
    return "event " + std::to_string(number);
}
