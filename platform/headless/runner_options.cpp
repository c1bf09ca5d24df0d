// Reading the headless runner's command line.
#include "platform/headless/runner_options.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <string_view>

namespace {

// Accepts plain decimal digits with an optional minus sign and nothing else. On a false return
// value may already hold a number that was out of range, so callers use it only after true.
bool parseNumber(std::string_view text, long long lowest, long long highest, long long& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // All of the text has to be consumed: for "12x" the conversion succeeds but ptr stops at the
    // x, so it is refused. A number too big for long long fails through ec.
    return ec == std::errc() && ptr == end && value >= lowest && value <= highest;
}

} // namespace

void printRunnerUsage(const char* program) {
    // The two trailing arguments fill %s and %d in that order. The text goes to stderr, which
    // keeps stdout for the run's report line.
    std::fprintf(stderr,
                 "usage: %s [--game DIR] [--script FILE] [--shot FRAME:FILE.png]... "
                 "[--frames N] [--seed N] [--dump-frames DIR] [--audio FILE.wav] "
                 "[--free-memory BYTES] [--] "
                 "[game arguments...]\n"
                 "  --game DIR         game folder to run in (default: the folder of the game's\n"
                 "                     program, this program's own or game/ beside it)\n"
                 "  --script FILE      input script, one event a line: "
                 "FRAME press|release|key KEY, FRAME hold KEY N, FRAME close\n"
                 "  --shot N:FILE.png  save presented frame N (1 = first) as PNG; repeatable\n"
                 "  --frames N         close the window after N presented frames. Without it\n"
                 "                     and without a close line in the script, the run ends %d\n"
                 "                     frames after the last script event or shot\n"
                 "  --seed N           random seed (default 1)\n"
                 "  --dump-frames DIR  save every presented frame into DIR\n"
                 "  --audio FILE.wav   write the run's sound, mixed on the virtual clock\n"
                 "  --free-memory BYTES  free memory the game is told about (default: the "
                 "machine's)\n"
                 "Files and folders are taken from where the runner was started; missing folders\n"
                 "are made. Exit status: the game's own; 2 for bad options or files that cannot\n"
                 "be read or made; 3 when the game ended well but a frame or the sound could not\n"
                 "be written.\n",
                 program, kRunEndGraceFrames);
}

// Takes the highest frame of events and shots, so neither list has to be sorted. With a last event
// at frame 100 and a shot at 250 the limit is 310; with both lists empty it is 60.
int defaultFrameLimit(const InputScript& script, const std::vector<FrameShot>& shots) {
    int last = 0;
    for (const ScriptEvent& event : script.events) {
        // A close event anywhere in the list decides the result, whatever frames the other events
        // or the shots name.
        if (event.kind == ScriptEvent::Kind::Close) return 0; // the script ends the run itself
        last = std::max(last, event.frame);
    }
    for (const FrameShot& shot : shots) last = std::max(last, shot.frame);
    return last + kRunEndGraceFrames;
}

// Walks the arguments once, left to right. A repeated option overwrites its earlier value, except
// --shot, which adds up. On false, options is left partly filled.
bool parseRunnerOptions(int argc, const char* const* argv, RunnerOptions& options,
                        std::string& error) {
    options = RunnerOptions{};
    std::string gameArgs;
    // Joins with single spaces and adds no quotes, so the arguments "a b" and "c" reach the game
    // as a b c.
    auto addGameArg = [&](const char* arg) {
        if (!gameArgs.empty()) gameArgs += ' ';
        gameArgs += arg;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            // Steps over the "--" itself, then passes on everything after it, even words that look
            // like runner options.
            for (++i; i < argc; ++i) addGameArg(argv[i]);
            break;
        }
        // Parsing goes on after help, so a bad option later in the line still makes the call fail.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        // Words without two leading dashes, such as -x, belong to the game and may stand between
        // runner options.
        if (arg.size() < 2 || arg.substr(0, 2) != "--") {
            addGameArg(argv[i]);
            continue;
        }
        static constexpr std::string_view kValueOptions[] = {
            "--game",   "--script", "--dump-frames", "--audio",
            "--frames", "--seed",   "--free-memory", "--shot"};
        // Checked before the value is fetched, so an unknown last option is reported as unknown
        // rather than as lacking a value. A new option needs both an entry in this list and a
        // branch below; with the entry alone its value would be swallowed silently.
        if (std::find(std::begin(kValueOptions), std::end(kValueOptions), arg) ==
            std::end(kValueOptions)) {
            error = "unknown option " + std::string(arg);
            return false;
        }
        if (i + 1 >= argc) {
            error = std::string(arg) + " needs a value";
            return false;
        }
        // The next word is taken whatever it looks like, even one starting with dashes. Advancing
        // i keeps the loop from reading it again as an option.
        const std::string_view value = argv[++i];
        long long number = 0;
        if (arg == "--game") {
            options.gameFolder = value;
        } else if (arg == "--script") {
            options.scriptFile = value;
        } else if (arg == "--dump-frames") {
            options.dumpFolder = value;
        } else if (arg == "--audio") {
            options.audioFile = value;
        } else if (arg == "--frames") {
            // Zero is refused because a frameLimit of 0 stands for "not given" and makes
            // runHeadless work out the default. The upper bound keeps the cast to int lossless.
            if (!parseNumber(value, 1, 1000000000, number)) {
                error = "--frames needs a whole number of 1 or more, not \"" + std::string(value) +
                        "\"";
                return false;
            }
            options.frameLimit = static_cast<int>(number);
        } else if (arg == "--seed") {
            // Parsed as long long, so the full 32-bit range fits and -1 is refused instead of
            // wrapping round.
            if (!parseNumber(value, 0, 0xFFFFFFFFll, number)) {
                error = "--seed needs a whole number from 0 to 4294967295, not \"" +
                        std::string(value) + "\"";
                return false;
            }
            options.seed = static_cast<uint32_t>(number);
        } else if (arg == "--free-memory") {
            // Zero is a real setting here: the optional tells it apart from an option that was not
            // given.
            if (!parseNumber(value, 0, 0xFFFFFFFFll, number)) {
                error = "--free-memory needs a whole number from 0 to 4294967295, not \"" +
                        std::string(value) + "\"";
                return false;
            }
            options.freeMemory = static_cast<uint32_t>(number);
        } else if (arg == "--shot") {
            // Splits at the first colon, so the file name may hold more of them: 12:a:b.png gives
            // frame 12 and file a:b.png.
            const size_t colon = value.find(':');
            // The npos test has to come first, as the other two use colon as a position. For "12:"
            // colon is 2 and the size 3, so the empty file name is refused.
            if (colon == std::string_view::npos ||
                !parseNumber(value.substr(0, colon), 1, 1000000000, number) ||
                colon + 1 == value.size()) {
                error = "--shot needs FRAME:FILE.png with a frame of 1 or more, not \"" +
                        std::string(value) + "\"";
                return false;
            }
            options.shots.push_back(
                {static_cast<int>(number), std::string(value.substr(colon + 1))});
        }
    }
    options.commandLine = gameArgs;
    return true;
}
