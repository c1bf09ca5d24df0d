// Reading runner scripts and playing them back frame by frame.
#include "platform/headless/input_script.h"

#include "platform/scan_codes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

namespace {

// Goes through unsigned char because tolower is undefined for negative values, which a plain char
// holds for bytes above 127 where char is signed.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The whole word must be the number: "12x" stops before the end and "-1" parses but is below zero,
// so both are refused. An overflowing number comes back as an error code.
bool parseCount(std::string_view text, int& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The bound keeps a frame plus a hold length inside an int.
    return ec == std::errc() && ptr == end && value >= 0 && value <= 1000000000;
}

// parseTarget fills one field and leaves the other at 0, which applyUpTo takes as nothing to
// change on that device.
struct Target {
    int scanCode = 0;
    int padBit = 0;
};

// Joypad names are tried first, in any letter case, so they win over a keyboard key of the same
// name.
bool parseTarget(std::string_view name, Target& target) {
    const std::string lower = lowered(name);
    struct PadName {
        const char* name;
        int bit;
    };
    static constexpr PadName kPadNames[] = {
        {"padup", pad::kUp},       {"paddown", pad::kDown}, {"padleft", pad::kLeft},
        {"padright", pad::kRight}, {"pad1", pad::kButton1}, {"pad2", pad::kButton2},
        {"pad3", pad::kButton3},   {"pad4", pad::kButton4}, {"pad5", pad::kButton5},
        {"pad6", pad::kButton6},   {"pad7", pad::kButton7}, {"pad8", pad::kButton8},
    };
    for (const PadName& p : kPadNames) {
        if (lower == p.name) {
            target.padBit = p.bit;
            return true;
        }
    }
    // Gets the name as written, not the lowered copy, so letter case is for scanCodeFromName to
    // settle.
    if (const auto code = scanCodeFromName(name)) {
        target.scanCode = *code;
        return true;
    }
    return false;
}

// The words are views into the line, so the script text must outlive them. A carriage return
// counts as white space, which lets files with Windows line endings parse unchanged.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

std::string lineError(int line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

} // namespace

// Stops at the first bad line. The events read so far then stay in script, unsorted, so use it
// only after true.
bool parseInputScript(std::string_view text, InputScript& script, std::string& error) {
    script.events.clear();
    int lineNumber = 0;
    size_t pos = 0;
    // With <= the last line is read even without a newline. Empty text gives one blank line and
    // succeeds with no events.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // Cuts at the first # anywhere, even inside a word, before the words are counted.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        const std::vector<std::string_view> w = words(line);
        if (w.empty()) continue;

        int frame = 0;
        if (!parseCount(w[0], frame)) {
            error = lineError(lineNumber,
                              "expected a frame number, found \"" + std::string(w[0]) + "\"");
            return false;
        }
        if (w.size() < 2) {
            error = lineError(lineNumber, "expected press, release, hold, key or close");
            return false;
        }
        const std::string verb = lowered(w[1]);
        ScriptEvent event;
        event.frame = frame;
        event.line = lineNumber;

        if (verb == "close") {
            if (w.size() != 2) {
                error = lineError(lineNumber, "close takes nothing after it");
                return false;
            }
            event.kind = ScriptEvent::Kind::Close;
            script.events.push_back(event);
            continue;
        }
        if (verb != "press" && verb != "release" && verb != "hold" && verb != "key") {
            error = lineError(lineNumber, "unknown action \"" + std::string(w[1]) +
                                              "\" (press, release, hold, key or close)");
            return false;
        }
        const size_t expected = verb == "hold" ? 4 : 3;
        if (w.size() != expected) {
            error = lineError(lineNumber, verb == "hold" ? "expected: FRAME hold KEY FRAMES"
                                                         : "expected: FRAME " + verb + " KEY");
            return false;
        }
        Target target;
        if (!parseTarget(w[2], target)) {
            error = lineError(lineNumber, "unknown key \"" + std::string(w[2]) + "\"");
            return false;
        }
        event.scanCode = target.scanCode;
        event.padBit = target.padBit;

        // Stays 1 for key, so "400 key End" is released at 401.
        int length = 1;
        if (verb == "hold" && (!parseCount(w[3], length) || length < 1)) {
            error = lineError(lineNumber, "hold needs a number of frames of 1 or more, found \"" +
                                              std::string(w[3]) + "\"");
            return false;
        }
        if (verb == "release") {
            event.kind = ScriptEvent::Kind::Release;
            script.events.push_back(event);
            continue;
        }
        event.kind = ScriptEvent::Kind::Press;
        script.events.push_back(event);
        // Both are stored as a press and a separate release, so playback knows no lengths: "200
        // hold Right 16" gives a press at 200 and a release at 216.
        if (verb == "hold" || verb == "key") {
            ScriptEvent release = event;
            release.kind = ScriptEvent::Kind::Release;
            release.frame = frame + length;
            script.events.push_back(release);
        }
    }
    // A release is stored right after its press, ahead of earlier frames on later lines, so
    // sorting is needed. It must be stable: with "200 hold Right 16" followed by "216 press
    // Right", the release applies first and the key ends down.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return true;
}

bool loadInputScript(const std::string& path, InputScript& script, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the script";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The temporary string lasts until the call returns, which is enough because events keep
    // numbers and no views.
    if (!parseInputScript(text.str(), script, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

ScriptedInput::ScriptedInput(InputScript script) : script_(std::move(script)) {}

// Relies on the events being sorted by frame, as it stops at the first later one. next_ only moves
// forward, so repeating a frame changes nothing. If a call covers several frames, a press and its
// release both apply and the key ends up.
void ScriptedInput::applyUpTo(int frame) {
    while (next_ < script_.events.size() && script_.events[next_].frame <= frame) {
        const ScriptEvent& e = script_.events[next_++];
        const bool down = e.kind == ScriptEvent::Kind::Press;
        switch (e.kind) {
        case ScriptEvent::Kind::Close:
            // Never reset, and later events due in the same call still apply.
            closeRequested_ = true;
            break;
        case ScriptEvent::Kind::Press:
        case ScriptEvent::Kind::Release:
            // The scan code indexes keys_ directly, so it must stay below 256.
            if (e.scanCode != 0) keys_[e.scanCode] = down ? 1 : 0;
            // Changes just this button's bit, so other held buttons stay down.
            if (e.padBit != 0) padBits_ = down ? (padBits_ | e.padBit) : (padBits_ & ~e.padBit);
            break;
        }
    }
}
