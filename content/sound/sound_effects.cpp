// Synthesises the default game's sound effects: every file that sound.csv names is made
// from its recipe below and written as a 16-bit mono wave file into the game folder.
//   nl_sound_effects SOUND.csv GAME_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "content/sound/synth.h"

namespace {

using namespace synth;

// Plays the notes in list order, each starting `step` seconds after the one before and lasting
// `each` seconds. When `each` is longer than `step`, the notes overlap and ring into one another:
// victory starts its four at 0, 0.1, 0.2 and 0.3 s, and with 0.3 s per note it ends at 0.6 s. An
// empty list gives empty samples.
Samples arpeggio(std::initializer_list<double> notes, double step, Wave wave, double each,
                 double decay) {
    // Starts with no samples; the length comes from the notes mixed in.
    Samples s;
    double at = 0;
    for (double f : notes) {
        mixInto(s, tone(wave, f, f, each, decay), at);
        at += step;
    }
    return s;
}

// A sine with some third harmonic whose pitch swings `rate` times a second by the fraction `depth`
// either side of `f`. Charge, with 300 Hz and 0.2, moves between 240 and 360 Hz.
Samples withVibrato(double f, double seconds, double depth, double rate) {
    const int n = static_cast<int>(seconds * kRate);
    Samples s(static_cast<size_t>(n));
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Phase is counted in cycles and summed sample by sample, since the frequency keeps
        // changing. Multiplying the current frequency by t instead would make the pitch swings
        // grow wider as the sound went on.
        phase += f * (1 + depth * std::sin(2 * kPi * rate * t)) / kRate;
        // Fades in over the first 0.05 s and out over the last 0.15 s, which avoids clicks at the
        // ends. A sound shorter than 0.2 s never reaches full level, because the two ramps
        // overlap.
        const double env = std::min(1.0, t / 0.05) * std::min(1.0, (seconds - t) / 0.15);
        s[static_cast<size_t>(i)] = (std::sin(2 * kPi * phase) + 0.3 * std::sin(6 * kPi * phase)) * env;
    }
    return s;
}

// Two square waves about 1.47 apart in pitch, which is no whole-number ratio, so they clang rather
// than blend into one note. For guard these start at 900 and 1323 Hz. The upper one gets the
// shorter decay, and a brief noise burst marks the strike.
Samples metal(double f, double seconds) {
    Samples s = tone(Wave::Square, f, f * 0.98, seconds, seconds / 3);
    mixInto(s, tone(Wave::Square, f * 1.47, f * 1.45, seconds, seconds / 4), 0, 0.7);
    mixInto(s, noise(0.05, 0.02, 6000), 0, 0.8);
    return s;
}

// Keyed by file name without folder or extension. The table is built on the first call and shared
// afterwards, so iterators from separate calls can be compared. Each entry is a function, so a
// sound is synthesised only when its recipe is run.
const std::map<std::string, std::function<Samples()>>& recipes() {
    static const std::map<std::string, std::function<Samples()>> table = {
        {"tick", [] { return tone(Wave::Square, 2000, 2000, 0.015, 0.01); }},
        {"cursor", [] { return tone(Wave::Square, 1320, 1320, 0.04, 0.02); }},
        {"cancel", [] { return tone(Wave::Square, 880, 440, 0.08, 0.05); }},
        {"confirm", [] { return arpeggio({880, 1320}, 0.04, Wave::Square, 0.06, 0.04); }},
        {"refuse", [] { return tone(Wave::Square, 150, 140, 0.18, 0.1); }},
        {"swap", [] { return noise(0.14, 0.06, 3000, 400); }},
        {"switch",
         [] {
             Samples s = tone(Wave::Triangle, 400, 120, 0.12, 0.05);
             mixInto(s, noise(0.03, 0.01, 5000), 0, 0.6);
             return s;
         }},
        {"open", [] { return tone(Wave::Triangle, 200, 600, 0.2, 0.15); }},
        {"damage",
         [] {
             Samples s = noise(0.25, 0.08, 2500);
             mixInto(s, tone(Wave::Saw, 180, 90, 0.25, 0.1), 0, 0.8);
             return s;
         }},
        {"hit",
         [] {
             Samples s = noise(0.15, 0.04, 4000);
             mixInto(s, tone(Wave::Sine, 220, 80, 0.15, 0.05), 0, 0.9);
             return s;
         }},
        {"break",
         [] {
             Samples s = noise(0.5, 0.15, 1500);
             mixInto(s, tone(Wave::Sine, 90, 40, 0.5, 0.2), 0, 0.9);
             // The second burst comes in 0.08 s late, as debris after the first crack, and ends at
             // 0.38 s, inside the 0.5 s body.
             mixInto(s, noise(0.3, 0.1, 6000, 1500, 11), 0.08, 0.5);
             return s;
         }},
        {"jump", [] { return tone(Wave::Square, 300, 900, 0.2, 0.15); }},
        {"telepathy", [] { return withVibrato(660, 0.5, 0.03, 9); }},
        {"defeat", [] {
             Samples s = tone(Wave::Saw, 600, 80, 0.45, 0.2);
             mixInto(s, noise(0.45, 0.15, 2000), 0, 0.6);
             return s;
         }},
        {"victory",
         [] { return arpeggio({523, 659, 784, 1047}, 0.1, Wave::Square, 0.3, 0.15); }},
        {"encounter",
         [] {
             Samples s = noise(0.5, 0.2, 5000, 300);
             mixInto(s, tone(Wave::Saw, 200, 1200, 0.5, 0.3), 0, 0.6);
             return s;
         }},
        {"itemget",
         [] { return arpeggio({784, 988, 1175, 1568}, 0.07, Wave::Triangle, 0.25, 0.12); }},
        {"inn",
         [] {
             return arpeggio({523, 659, 784, 659, 784, 1047}, 0.14, Wave::Sine, 0.4, 0.25);
         }},
        {"raise", [] { return arpeggio({523, 784, 1047, 1568}, 0.05, Wave::Square, 0.12, 0.08); }},
        {"guard", [] { return metal(900, 0.4); }},
        {"charge", [] { return withVibrato(300, 0.35, 0.2, 20); }},
        {"shield", [] { return metal(1400, 0.5); }},
        {"extra", [] {
             Samples s = tone(Wave::Saw, 2400, 300, 0.25, 0.1);
             mixInto(s, noise(0.1, 0.03, 8000), 0, 0.5);
             return s;
         }},
        {"heal", [] { return arpeggio({1047, 1319, 1568}, 0.08, Wave::Sine, 0.35, 0.2); }},
        {"shutter",
         [] {
             Samples s = noise(0.03, 0.008, 7000, 1000);
             // The second click begins at 0.07 s, after the first has ended at 0.03 s, so a short
             // silence separates them.
             mixInto(s, noise(0.04, 0.01, 6000, 800, 3), 0.07);
             return s;
         }},
        {"slash", [] { return noise(0.18, 0.06, 9000, 2000); }},
        {"blunt",
         [] {
             Samples s = tone(Wave::Sine, 160, 60, 0.2, 0.07);
             mixInto(s, noise(0.06, 0.02, 2000), 0, 0.7);
             return s;
         }},
        {"shot",
         [] {
             Samples s = noise(0.3, 0.06, 6000);
             mixInto(s, tone(Wave::Square, 1200, 200, 0.05, 0.02), 0, 0.6);
             return s;
         }},
        {"fire", [] { return noise(0.6, 0.25, 1200, 100, 21); }},
        {"ice",
         [] {
             Samples s = arpeggio({2093, 2637, 3136, 2637}, 0.05, Wave::Triangle, 0.2, 0.08);
             mixInto(s, noise(0.3, 0.1, 9000, 4000, 5), 0, 0.4);
             return s;
         }},
        {"thunder",
         [] {
             Samples s = noise(0.8, 0.3, 3000, 0, 13);
             mixInto(s, tone(Wave::Saw, 70, 40, 0.8, 0.4), 0, 0.7);
             return s;
         }},
        {"psi", [] { return withVibrato(440, 0.6, 0.12, 6); }},
        {"poison", [] { return tone(Wave::Triangle, 500, 180, 0.4, 0.25); }},
        {"explosion",
         [] {
             Samples s = noise(0.9, 0.3, 900, 0, 17);
             mixInto(s, tone(Wave::Sine, 60, 30, 0.9, 0.3), 0, 1.0);
             return s;
         }},
        {"save", [] { return arpeggio({659, 880, 1319}, 0.09, Wave::Triangle, 0.3, 0.15); }},
        {"step", [] { return noise(0.05, 0.015, 1200); }},
        {"chest", [] { return arpeggio({392, 523}, 0.08, Wave::Square, 0.1, 0.05); }},
        {"escape", [] { return noise(0.4, 0.2, 4000, 800, 23); }},
        {"miss", [] { return noise(0.12, 0.05, 9000, 3000, 29); }},
    };
    return table;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: nl_sound_effects SOUND.csv GAME_DIR\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "nl_sound_effects: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::filesystem::path game = argv[2];
    // An existing folder is fine here. Only wav is created, so a path in the table that names
    // another folder needs that folder to be there already.
    std::filesystem::create_directories(game / "wav");
    std::set<std::string> made;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const size_t a = line.find(',');
        // Passes a missing first comma on as npos, so the one test below covers both commas. Lines
        // with fewer than two are skipped without a message.
        const size_t b = a == std::string::npos ? a : line.find(',', a + 1);
        if (b == std::string::npos) continue;
        std::string path = line.substr(a + 1, b - a - 1); // wav\name.wav
        // Several rows may share one file; it is made for the first of them only.
        if (made.count(path) != 0) continue;
        const size_t slash = path.find_last_of('\\');
        // Without a backslash, `slash` is npos and adding 1 wraps it to 0, which keeps the whole
        // path. Likewise, a name without a dot stays whole in the next step.
        std::string stem = path.substr(slash + 1);
        stem = stem.substr(0, stem.rfind('.'));
        const auto recipe = recipes().find(stem);
        // An unknown name stops the run, but files written for earlier rows stay in place.
        if (recipe == recipes().end()) {
            std::fprintf(stderr, "%s:%d: no recipe for %s\n", argv[1], lineNumber, path.c_str());
            return 1;
        }
        Samples s = recipe->second();
        // The level is set after mixing, so the gains inside a recipe serve to balance its parts
        // against each other.
        normalise(s, 0.7);
        std::string native = path;
        // The table's backslashes separate folders only on Windows; forward slashes work there and
        // elsewhere.
        std::replace(native.begin(), native.end(), '\\', '/');
        if (!writeFile((game / native).string(), effectWave(s))) {
            std::fprintf(stderr, "nl_sound_effects: cannot write %s\n", native.c_str());
            return 1;
        }
        made.insert(path);
    }
    return 0;
}
