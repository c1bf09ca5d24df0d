// The event-script language for modders: UTF-8 text with Japanese text lines as they will be
// shown and commands by name, compiled to the game's script text (glyph-code text lines and
// "@code,p1,...,p15" command lines) and decompiled back. Decompiling any script text and
// compiling the result gives the same bytes.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace script {

struct Diagnostic {
    int line = 0; // 1-based line of the source; 0 for the whole file
    bool error = true;
    std::string message;
};

struct CompileResult {
    std::vector<uint8_t> text; // the script text as the game reads it (not yet flipped)
    std::vector<Diagnostic> diagnostics;
    bool ok() const;
};

// Compiles a source. `eventLabels`, when given, are the script labels the map's events use:
// a section that no event uses is warned about, and so is an event label without a section.
// `talkLabels`, when given, are those of events the player talks to: their sections need a
// +1. Text lines the message window would not show as written, and commands that leave out
// values they need, are warned about too.
CompileResult compileScript(std::string_view source, const std::set<int>* eventLabels = nullptr,
                            const std::set<int>* talkLabels = nullptr);

// Writes any script text (not flipped) in the language.
std::string decompileScript(std::span<const uint8_t> text);

// The longest text line and the most lines of one section the game runs as written.
constexpr size_t kMaxTextLine = 195;
constexpr int kMaxSectionLines = 254; // with the label line; two more are the game's own end

} // namespace script
