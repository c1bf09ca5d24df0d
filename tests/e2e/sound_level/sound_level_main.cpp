// nl-sound-level: checks that a stretch of a recorded run is never silent.
//
//   nl-sound-level FILE.wav FROM_MS TO_MS MIN_RMS [--window MS]
//
// Prints the RMS of every window (1000 ms unless --window says otherwise) from FROM_MS to TO_MS.
// Exit 0 when every window reaches MIN_RMS, 1 when one does not, 2 when the file cannot be read
// or the arguments are wrong.
#include "tests/e2e/sound_level/sound_level.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

bool number(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

int usage(const char* program) {
    std::fprintf(stderr,
                 "usage: %s FILE.wav FROM_MS TO_MS MIN_RMS [--window MS]\n"
                 "exit status: 0 every window loud enough, 1 a quieter window, 2 error\n",
                 program);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "nl-sound-level";
    int values[3] = {};
    int windowMs = 1000;
    std::string file;
    int given = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--window") {
            if (i + 1 >= argc || !number(argv[++i], windowMs) || windowMs < 1)
                return usage(program);
        } else if (file.empty()) {
            file = arg;
        } else if (given < 3 && number(arg, values[given])) {
            ++given;
        } else {
            return usage(program);
        }
    }
    if (file.empty() || given != 3 || values[1] <= values[0]) return usage(program);

    std::vector<int16_t> samples;
    int channels = 0, rate = 0;
    std::string error;
    if (!readSamples(file, samples, channels, rate, error)) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return 2;
    }
    const std::vector<SoundWindow> windows =
        soundWindows(samples, channels, rate, values[0], values[1], windowMs);
    if (windows.empty()) {
        std::fprintf(stderr, "%s: %s has no sound between %d and %d ms\n", program, file.c_str(),
                     values[0], values[1]);
        return 1;
    }
    bool loud = true;
    for (const SoundWindow& w : windows) {
        const bool enough = w.rms >= values[2];
        std::printf("%7d ms  rms %8.1f%s\n", w.startMs, w.rms, enough ? "" : "  below the minimum");
        loud = loud && enough;
    }
    return loud ? 0 : 1;
}
