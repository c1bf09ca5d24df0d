// nlscript: the map scripts of the game as text a modder can write, and back.
//   nlscript compile IN.txt OUT [--map MAP] [--plain] [--strict]
//   nlscript decompile IN OUT.txt [--plain]
#include "data/data_scrambler.h"
#include "data/pack_codec.h"
#include "field/event_script.h"
#include "field/map_file.h"
#include "platform/file_replacement.h"
#include "platform/tool_guard.h"
#include "platform/whole_file.h"
#include "tools/nlscript/script_language.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
// Given for a wrong command line, such as an unknown option or a wrong number of file names, so a
// build script can tell it from a script that failed to compile.
constexpr int kExitUsage = 2;

const char* kHelp =
    "nlscript - the game's map scripts as text, and back\n"
    "\n"
    "usage:\n"
    "  nlscript compile IN.txt OUT [--map MAP] [--plain] [--strict]\n"
    "  nlscript decompile IN OUT.txt [--plain]\n"
    "\n"
    "compile turns a script written in the script language (UTF-8 text: *label sections,\n"
    "+n sub-sections, Japanese text lines, @commands) into the game's script file, flipped as\n"
    "the game stores it. Errors name the file and line; nothing is written when there is one.\n"
    "Characters the glyph set cannot draw (small letters, ( ) ~ and the like) are errors.\n"
    "Warnings: a text line the message window would break at its edge or not show whole, a\n"
    "command that leaves out values it needs (@warp 34 10), a section with sub-sections but\n"
    "no +1. --map MAP (a compiled map file) also warns about sections no event of the map\n"
    "uses, event labels without a section and sections talked to without a +1. --strict\n"
    "makes warnings errors (the default game is built so).\n"
    "decompile writes any script file of the game in the language; compiling it again gives\n"
    "the same bytes. --plain reads or writes the script unflipped.\n"
    "The language is described in content/README.md.\n";

// The largest input each kind can be: a script file fits the game's script buffer, its source
// text is a few times that at most (names of commands, comments, three bytes a kana), and a
// compressed map stays well below twice its plain size.
constexpr size_t kMaxScriptFile = EventScript::kTextCapacity;
// 16 shifted left by 20 bits is 16,777,216 bytes, so 16 MiB.
constexpr size_t kMaxSourceText = size_t{16} << 20;
constexpr size_t kMaxPackedMap = 2 * kMapFileBytes + 64;

// Prints the reason itself, so callers only have to return on false. The text in what stands
// directly before the quoted path and must bring its own space at the end, as "the map " does.
bool readFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
              const char* what = "") {
    std::string why;
    if (readWholeFile(path, maxBytes, bytes, why) == WholeFileRead::Ok) return true;
    std::fprintf(stderr, "nlscript: cannot read %s'%s': %s\n", what, path.c_str(), why.c_str());
    return false;
}

// The output replaces the old file whole or not at all.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string why;
    if (replaceFileWith(path, bytes.data(), bytes.size(), why)) return true;
    std::fprintf(stderr, "nlscript: cannot write '%s': %s\n", path.c_str(), why.c_str());
    return false;
}

// XOR with the same byte undoes itself, so this one function serves both directions. It changes
// the bytes in place.
void flip(std::vector<uint8_t>& bytes) {
    for (uint8_t& b : bytes) b ^= kFlipByte;
}

// The script labels the events of a compiled map use (empty pages left out), and those of
// pages the player talks to.
bool mapLabels(const std::string& path, std::set<int>& labels, std::set<int>& talkLabels) {
    std::vector<uint8_t> packed;
    if (!readFile(path, kMaxPackedMap, packed, "the map ")) return false;
    std::vector<uint8_t> plain;
    PackCodec codec;
    if (codec.expand(packed, plain) != kPackOk) {
        std::fprintf(stderr, "nlscript: the map %s is damaged (it does not expand)\n",
                     path.c_str());
        return false;
    }
    const MapFile map = readMapFile(plain);
    for (int e = 1; e < kMapEvents; ++e) {
        const auto& pages = map.events[e].pages;
        // An event whose first page has x -1 counts as not there, and none of its pages add a
        // label.
        if (pages[0].x == -1) continue;
        for (int p = 0; p < kEventPages; ++p) {
            const EventPage& page = pages[p];
            // The first page counts even when these fields are all 0. A later page with them at 0
            // is left out whatever label it holds, so that label does not count as used.
            const bool empty =
                p > 0 && page.conditions[0] == 0 && page.graphic == 0 && page.facing == 0;
            if (empty) continue;
            // Label 0 goes in too, so a script without a section *0 gets a warning when a page
            // uses it.
            labels.insert(page.scriptLabel);
            // Trigger 0 marks a page the player talks to. Label 0 stays out, as compileScript does
            // not ask section 0 for a +1.
            if (page.trigger == 0 && page.scriptLabel != 0) talkLabels.insert(page.scriptLabel);
        }
    }
    return true;
}

int compile(const std::string& in, const std::string& out, const std::string& mapPath, bool plain,
            bool strict) {
    std::vector<uint8_t> source;
    if (!readFile(in, kMaxSourceText, source)) return kExitFailed;
    std::set<int> labels, talkLabels;
    if (!mapPath.empty() && !mapLabels(mapPath, labels, talkLabels)) return kExitFailed;
    // Null pointers, not empty sets, tell the compiler that no map was given. An empty set would
    // mean a map whose events use no label, and each section but *0 would be reported as unused.
    const auto result = script::compileScript(
        std::string_view(reinterpret_cast<const char*>(source.data()), source.size()),
        mapPath.empty() ? nullptr : &labels, mapPath.empty() ? nullptr : &talkLabels);
    for (const auto& d : result.diagnostics) {
        if (d.line > 0)
            std::fprintf(stderr, "%s:%d: %s: %s\n", in.c_str(), d.line,
                         d.error ? "error" : "warning", d.message.c_str());
        else
            std::fprintf(stderr, "%s: %s: %s\n", in.c_str(), d.error ? "error" : "warning",
                         d.message.c_str());
    }
    const bool warned = std::any_of(result.diagnostics.begin(), result.diagnostics.end(),
                                    [](const script::Diagnostic& d) { return !d.error; });
    // Warnings alone leave ok() true, so --strict has to ask for them separately. Returning here
    // keeps an older output file as it was.
    if (!result.ok() || (strict && warned)) {
        std::fprintf(stderr, "%s: %s, %s not written\n", in.c_str(),
                     result.ok() ? "warnings are errors (--strict)" : "refused", out.c_str());
        return kExitFailed;
    }
    // result is const and flip works in place, so the bytes are copied first.
    std::vector<uint8_t> bytes = result.text;
    if (!plain) flip(bytes);
    return writeFile(out, bytes) ? kExitOk : kExitFailed;
}

int decompile(const std::string& in, const std::string& out, bool plain) {
    std::vector<uint8_t> bytes;
    if (!readFile(in, kMaxScriptFile, bytes)) return kExitFailed;
    if (!plain) flip(bytes);
    const std::string text = script::decompileScript(bytes);
    return writeFile(out, std::vector<uint8_t>(text.begin(), text.end())) ? kExitOk : kExitFailed;
}

} // namespace

// Options may stand before, between or after the file names, since whatever is not an option is
// collected in files. "compile a.txt b --map m" gives three entries in files, the first being the
// command word, and mapPath "m".
static int runTool(int argc, char** argv) {
    std::vector<std::string> files;
    std::string mapPath;
    bool plain = false;
    bool strict = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kHelp, stdout);
            return kExitOk;
        } else if (arg == "--plain") {
            plain = true;
        } else if (arg == "--strict") {
            strict = true;
        } else if (arg == "--map") {
            // Looks ahead before ++i takes the name, since argv[argc] is a null pointer and no
            // string can be made from it.
            if (i + 1 >= argc) {
                std::fprintf(stderr, "nlscript: --map needs a map file (see nlscript --help)\n");
                return kExitUsage;
            }
            // The name is taken as it stands, even when it begins with "--".
            mapPath = argv[++i];
        } else if (arg.rfind("--", 0) == 0) {
            // Two dashes mark an option here; "-x" ends up among the file names.
            std::fprintf(stderr, "nlscript: unknown option %s (see nlscript --help)\n",
                         arg.c_str());
            return kExitUsage;
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() == 3 && files[0] == "compile")
        return compile(files[1], files[2], mapPath, plain, strict);
    if (files.size() == 3 && files[0] == "decompile") {
        if (!mapPath.empty() || strict) {
            std::fprintf(stderr,
                         "nlscript: --map and --strict belong to compile (see nlscript --help)\n");
            return kExitUsage;
        }
        return decompile(files[1], files[2], plain);
    }
    std::fprintf(stderr,
                 "nlscript: expected compile IN OUT or decompile IN OUT (see nlscript --help)\n");
    return kExitUsage;
}

int main(int argc, char** argv) {
    return runToolGuarded("nlscript", argc, argv, runTool);
}
