// nl-frame-compare: checks a frame a scene produced against the expected one.
//
//   nl-frame-compare [--tolerance N] [--diff FILE.png] EXPECTED.png ACTUAL.png
//
// Exit 0 when every pixel matches, 1 when they differ (a difference picture is written next to
// the actual frame, <actual>_diff.png, unless --diff names another file), 2 when a file cannot
// be read or the arguments are wrong.
#include "platform/headless/png_file.h"
#include "tests/e2e/frame_compare/frame_compare.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

// Parses the options and two file names, loads both frames, compares them and turns the outcome
// into an exit status. Bad arguments and unreadable files end the run with 2 before any earlier
// difference picture is touched. Once both frames are loaded the old picture is deleted, and a new
// one is drawn only if the frames differ and have the same size.
void usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s [--tolerance N] [--diff FILE.png] EXPECTED.png ACTUAL.png\n"
                 "  --tolerance N   allow each channel to differ by up to N (0..255, default 0)\n"
                 "  --diff FILE     where to draw the differing pixels "
                 "(default: ACTUAL_diff.png)\n"
                 "exit status: 0 same, 1 different, 2 error\n",
                 program);
}

// Keeps the folder and swaps the ending: out/frame_7.png gives out/frame_7_diff.png.
std::string defaultDiffPath(const std::string& actual) {
    std::filesystem::path path = actual;
    const std::string stem = path.stem().string();
    return (path.parent_path() / (stem + "_diff.png")).string();
}

} // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "nl-frame-compare";
    int tolerance = 0;
    std::string diffPath;
    std::string files[2];
    int fileCount = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that comes last has no value to take, so it falls through to the branch that
        // reports an unknown option or missing value.
        if (arg == "--tolerance" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            const char* end = value.data() + value.size();
            auto [ptr, ec] = std::from_chars(value.data(), end, tolerance);
            // from_chars stops at the first character that is not part of the number, so ptr !=
            // end rejects "12x"; ec catches text with no number and values too big for an int.
            if (ec != std::errc() || ptr != end || tolerance < 0 || tolerance > 255) {
                std::fprintf(stderr, "%s: --tolerance needs 0..255, not \"%s\"\n", program,
                             argv[i]);
                return 2;
            }
        } else if (arg == "--diff" && i + 1 < argc) {
            diffPath = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            usage(program);
            // A lone "-" is not treated as an option and counts as a file name.
            return 0;
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            std::fprintf(stderr, "%s: unknown option or missing value: %s\n", program, argv[i]);
            usage(program);
            return 2;
        } else if (fileCount < 2) {
            files[fileCount++] = argv[i];
        } else {
            usage(program);
            return 2;
        }
    }
    if (fileCount != 2) {
        usage(program);
        return 2;
    }
    // Has to wait until parsing is done, since the default is built from the second file name and
    // --diff may come after it.
    if (diffPath.empty()) diffPath = defaultDiffPath(files[1]);

    Surface expected;
    Surface actual;
    std::string error;
    if (!loadPng(files[0], expected, error)) {
        std::fprintf(stderr, "%s: cannot read the expected frame %s: %s\n", program,
                     files[0].c_str(), error.c_str());
        return 2;
    }
    if (!loadPng(files[1], actual, error)) {
        std::fprintf(stderr, "%s: cannot read the actual frame %s: %s\n", program, files[1].c_str(),
                     error.c_str());
        return 2;
    }

    // A difference picture left from an earlier failing run would only mislead.
    std::error_code ignored;
    // The error_code overload does not throw, so a failed removal does not stop the comparison.
    std::filesystem::remove(diffPath, ignored);

    const FrameDifference difference = compareFrames(expected, actual, tolerance);
    if (difference.same()) return 0;
    std::printf("%s differs from %s\n  %s\n", files[1].c_str(), files[0].c_str(),
                describeDifference(difference, expected, actual).c_str());
    // With different sizes differencePicture returns an empty surface, so there is nothing to
    // save.
    if (!difference.sizeDiffers) {
        if (savePng(differencePicture(expected, actual, tolerance), diffPath, error)) {
            std::printf("  differing pixels marked in %s\n", diffPath.c_str());
        } else {
            // Failing to save the picture is only reported; the exit status stays 1 because the
            // frames do differ.
            std::fprintf(stderr, "%s: cannot write %s: %s\n", program, diffPath.c_str(),
                         error.c_str());
        }
    }
    std::fflush(stdout);
    return 1;
}
