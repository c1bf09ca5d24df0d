// Generates the music engine's sample data: Org\Wave100.dat (100 single-cycle waveforms of
// 256 signed 8-bit samples) and the twelve drum samples, which the engine looks for in the
// Org folder below the songs' own folder (Org\Org\Bass01.wav for a song Org\x.org).
//   nl_music_samples GAME_DIR
#include <filesystem>

#include "content/sound/synth.h"

namespace {

using namespace synth;
constexpr int kLength = 256;
constexpr int kPeak = 100; // headroom: several tracks sound at once

using Cycle = std::vector<double>; // one cycle, kLength samples

Cycle harmonics(std::initializer_list<double> amplitudes) {
    Cycle c(kLength, 0.0);
    int h = 1;
    for (double a : amplitudes) {
        for (int i = 0; i < kLength; ++i) c[i] += a * std::sin(2 * kPi * h * i / kLength);
        ++h;
    }
    return c;
}

Cycle shape(Wave wave) {
    Cycle c(kLength);
    for (int i = 0; i < kLength; ++i) c[i] = oscillator(wave, static_cast<double>(i) / kLength);
    return c;
}

Cycle pulse(double duty) {
    Cycle c(kLength);
    for (int i = 0; i < kLength; ++i) c[i] = static_cast<double>(i) / kLength < duty ? 1.0 : -1.0;
    return c;
}

// Circular smoothing: takes the edge off bright shapes.
Cycle smooth(Cycle c, int passes) {
    for (int p = 0; p < passes; ++p) {
        Cycle d(kLength);
        for (int i = 0; i < kLength; ++i) {
            d[i] = (c[(i + kLength - 1) % kLength] + 2 * c[i] + c[(i + 1) % kLength]) / 4;
        }
        c = d;
    }
    return c;
}

Cycle softNoise(uint32_t seed, int passes) {
    Noise rng(seed);
    Cycle c(kLength);
    for (double& v : c) v = rng.next();
    return smooth(c, passes);
}

std::vector<Cycle> bank() {
    std::vector<Cycle> w;
    // 0-9: sines, plain and with a little of the octave or fifth above.
    w.push_back(shape(Wave::Sine));
    for (double a : {0.1, 0.2, 0.35, 0.5}) w.push_back(harmonics({1, a}));
    for (double a : {0.15, 0.3, 0.5}) w.push_back(harmonics({1, 0, a}));
    w.push_back(harmonics({1, 0.5, 0.25}));
    w.push_back(harmonics({1, 0, 0, 0.3}));
    // 10-19: triangles, plain, rounded and leaning.
    w.push_back(shape(Wave::Triangle));
    for (int p : {2, 6, 16}) w.push_back(smooth(shape(Wave::Triangle), p));
    for (double skew : {0.3, 0.4, 0.6, 0.7, 0.8, 0.9}) {
        Cycle c(kLength);
        for (int i = 0; i < kLength; ++i) {
            const double x = static_cast<double>(i) / kLength;
            c[i] = x < skew ? 2 * x / skew - 1 : 1 - 2 * (x - skew) / (1 - skew);
        }
        w.push_back(c);
    }
    // 20-29: saws from bright to mellow.
    for (int p : {0, 1, 2, 4, 8, 12, 20, 32, 48, 64}) w.push_back(smooth(shape(Wave::Saw), p));
    // 30-49: pulses of several duty cycles, sharp and softened.
    for (double duty : {0.5, 0.375, 0.25, 0.1875, 0.125, 0.09375, 0.0625, 0.03125, 0.4375, 0.3125}) {
        w.push_back(pulse(duty));
        w.push_back(smooth(pulse(duty), 6));
    }
    // 50-69: organ mixtures (drawbar-like sums of harmonics).
    const std::initializer_list<double> organs[] = {
        {1, 1, 0.5},          {1, 0, 1, 0, 0.5},       {1, 0.7, 0.5, 0.3},
        {1, 1, 1, 0.5, 0.25}, {1, 0, 0.33, 0, 0.2},    {1, 0.5, 0, 0.25},
        {0.6, 1, 0.6},        {1, 0, 0, 1},            {1, 0.8, 0.6, 0.4, 0.2, 0.1},
        {1, 0.3, 0.6, 0.2},   {1, 0, 0.5, 0, 0.3, 0, 0.2},
        {0.5, 1, 0, 0.5},     {1, 0.9, 0, 0, 0.4},     {1, 0.2, 0.2, 0.6},
        {1, 0.5, 0.33, 0.25, 0.2}, {1, 0, 0, 0, 0, 0, 0, 0.4},
        {1, 0.6, 0.2, 0, 0.3},     {0.8, 0.4, 1, 0.2},  {1, 0, 0.7, 0, 0, 0.4},
        {1, 0.25, 0.5, 0.125, 0.25}};
    for (const auto& o : organs) w.push_back(harmonics(o));
    // 70-84: bell-like: strong upper partials spread wide.
    const std::initializer_list<double> bells[] = {
        {1, 0, 0.6, 0, 0, 0.4},       {1, 0, 0, 0.5, 0, 0, 0.3},   {0.7, 0, 1, 0, 0, 0, 0.5},
        {1, 0, 0, 0, 0.6, 0, 0, 0, 0.4}, {1, 0.2, 0, 0.7, 0, 0, 0.2}, {0.5, 0, 0, 1},
        {1, 0, 0, 0, 0, 0.8},         {1, 0, 0.3, 0, 0.6, 0, 0.3}, {0.6, 0, 0, 0, 1, 0, 0, 0.5},
        {1, 0.5, 0, 0, 0, 0, 0, 0, 0.5}, {1, 0, 0, 0.4, 0, 0, 0, 0.6}, {0.4, 1, 0, 0, 0.3},
        {1, 0, 0, 0, 0, 0, 0, 0, 0, 0.5}, {0.8, 0, 0.5, 0, 0.5, 0, 0.5}, {1, 0, 0, 0.9, 0, 0, 0.6}};
    for (const auto& b : bells) w.push_back(harmonics(b));
    // 85-99: soft noise of varying smoothness (breath, wind, chuff).
    for (int i = 0; i < 15; ++i) w.push_back(softNoise(101 + 17 * static_cast<uint32_t>(i), 1 + i / 2));
    return w;
}

Samples kick(double f0, double f1, double seconds, double decay, double click) {
    Samples s = tone(Wave::Sine, f0, f1, seconds, decay, 0.001);
    mixInto(s, noise(0.01, 0.003, 5000), 0, click);
    return s;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nl_music_samples GAME_DIR\n");
        return 2;
    }
    const std::filesystem::path game = argv[1];
    std::filesystem::create_directories(game / "Org" / "Org");

    std::vector<uint8_t> waves;
    for (Cycle c : bank()) {
        double peak = 1e-9;
        for (double v : c) peak = std::max(peak, std::abs(v));
        for (double v : c) {
            waves.push_back(static_cast<uint8_t>(static_cast<int8_t>(std::lround(v / peak * kPeak))));
        }
    }
    if (waves.size() != 100u * kLength || !writeFile((game / "Org/Wave100.dat").string(), waves)) {
        std::fprintf(stderr, "nl_music_samples: cannot write Wave100.dat\n");
        return 1;
    }

    // The drums sound at their own pitch when a note's key is 27 (27 x 800 + 100 = 21700
    // samples per second, close to the 22050 they are made at).
    struct Drum {
        const char* file;
        Samples samples;
    };
    Samples snare1 = noise(0.22, 0.07, 5000, 0, 31);
    mixInto(snare1, tone(Wave::Triangle, 200, 160, 0.12, 0.04), 0, 0.7);
    Samples snare2 = noise(0.16, 0.05, 9000, 800, 37);
    mixInto(snare2, tone(Wave::Triangle, 260, 220, 0.08, 0.03), 0, 0.5);
    Samples cowbell = tone(Wave::Square, 540, 540, 0.3, 0.08);
    mixInto(cowbell, tone(Wave::Square, 800, 800, 0.3, 0.08), 0, 0.8);
    Samples crash = noise(1.4, 0.45, 9000, 1500, 41);
    const Drum drums[] = {
        {"Bass01.wav", kick(130, 45, 0.3, 0.12, 0.4)},
        {"Bass02.wav", kick(180, 50, 0.18, 0.06, 0.8)},
        {"Snare01.wav", snare1},
        {"Snare02.wav", snare2},
        {"Tom01.wav", kick(220, 130, 0.35, 0.12, 0.2)},
        {"HiClose.wav", noise(0.06, 0.015, 0, 5000, 43)},
        {"HiOpen.wav", noise(0.4, 0.12, 0, 5000, 47)},
        {"Crash.wav", crash},
        {"Per01.wav", tone(Wave::Sine, 900, 850, 0.1, 0.025, 0.001)},
        {"Per02.wav", cowbell},
        {"Bass03.wav", kick(90, 35, 0.6, 0.25, 0.2)},
        {"Tom02.wav", kick(160, 80, 0.4, 0.14, 0.2)},
    };
    for (const Drum& d : drums) {
        Samples s = d.samples;
        normalise(s, 0.9);
        if (!writeFile((game / "Org/Org" / d.file).string(), drumWave(s))) {
            std::fprintf(stderr, "nl_music_samples: cannot write %s\n", d.file);
            return 1;
        }
    }
    return 0;
}
