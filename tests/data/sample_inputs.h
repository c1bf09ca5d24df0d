// Deterministic stand-ins for the files the codec meets in the game: a map file, a save record,
// script-like text and noise. Shared by the codec tests, the fuzz driver and the benchmark.
#pragma once

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace sample {

inline void putI16(std::vector<uint8_t>& v, size_t at, int value) {
    v[at] = static_cast<uint8_t>(value);
    v[at + 1] = static_cast<uint8_t>(value >> 8);
}
inline void putI32(std::vector<uint8_t>& v, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i)
        v[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// 664,332 bytes laid out like an expanded map: four 256 x 256 layers of 16-bit tiles (ground with
// patches of grass, water and buildings, a sparse overlay, two unused layers), the header, 513
// events of four pages and the file-name block.
inline std::vector<uint8_t> mapFile(uint32_t seed = 1) {
    std::mt19937 rng(seed);
    auto pick = [&](uint32_t n) { return static_cast<int>(rng() % n); };
    std::vector<uint8_t> v(664332, 0);
    for (int patch = 0; patch < 300; ++patch) {
        const int x0 = pick(256), y0 = pick(256), w = 2 + pick(24), h = 2 + pick(16);
        const int base = 1 + pick(400), vary = pick(4);
        const int layer = pick(5) == 0 ? 1 : 0;
        for (int y = y0; y < std::min(256, y0 + h); ++y) {
            for (int x = x0; x < std::min(256, x0 + w); ++x) {
                const int tile = base + (vary ? pick(vary + 1) : 0);
                putI16(v, static_cast<size_t>(layer) * 131072 + (y * 256 + x) * 2, tile);
            }
        }
    }
    putI32(v, 524288, pick(2));
    putI32(v, 524288 + 8, pick(3));
    for (int e = 0; e < 513; ++e) {
        const size_t ev = 524548 + static_cast<size_t>(e) * 264;
        if (e == 0 || e > 80) {
            putI16(v, ev, -1);
            continue;
        }
        for (int page = 0; page < 4; ++page) {
            const size_t pg = ev + static_cast<size_t>(page) * 66;
            if (page > 0 && pick(3) == 0) continue;
            putI16(v, pg + 0, pick(256));
            putI16(v, pg + 2, pick(256));
            putI16(v, pg + 6, pick(4) == 0);
            putI16(v, pg + 8, pick(64));
            putI16(v, pg + 10, pick(4));
            putI16(v, pg + 12, pick(6));
            putI16(v, pg + 14, pick(6));
            putI16(v, pg + 16, pick(5));
            for (int c = 0; c < 8; c += 2)
                putI16(v, pg + 34 + c * 2, pick(3) ? 0 : 300 + pick(2000));
            putI16(v, pg + 50, pick(2));
            putI16(v, pg + 52, e * 4 + page);
        }
    }
    const char* names[] = {"town.tls", "SEASIDE TOWN", "town.msc"};
    for (int i = 0; i < 3; ++i) std::memcpy(&v[659980 + i * 256], names[i], std::strlen(names[i]));
    return v;
}

// 28,744 bytes shaped like a save record: header words of filler, party records of small
// numbers, equipment and bags of (id, count) pairs, marks, jump points and event flags.
inline std::vector<uint8_t> saveRecord(uint32_t seed = 2) {
    std::mt19937 rng(seed);
    auto pick = [&](uint32_t n) { return static_cast<int>(rng() % n); };
    std::vector<uint8_t> v(28744, 0);
    for (int w = 0; w < 32; ++w) putI32(v, w * 4, pick(11) < 6 ? 0 : pick(65536));
    putI32(v, 24 * 4, 12801);
    for (int i = 0; i < 512; ++i) putI32(v, 128 + i * 4, pick(3) == 0 ? pick(999) : 0);
    for (int i = 0; i < 64; ++i) putI16(v, 2304 + i * 4, pick(2) ? 1 + pick(780) : 0);
    for (int i = 0; i < 100; ++i) {
        putI16(v, 2560 + i * 4, 1 + pick(780));
        putI16(v, 2562 + i * 4, 1 + pick(9));
    }
    for (int i = 0; i < 40; ++i) putI16(v, 3584 + i * 4, 301 + pick(100));
    for (int i = 0; i < 128; ++i) putI32(v, 5248 + i * 4, pick(4) == 0 ? pick(100000) : 0);
    for (int i = 0; i < 300; ++i) {
        const size_t at = 5760 + static_cast<size_t>(pick(2048)) * 8;
        putI16(v, at, 1 + pick(100));
        putI16(v, at + 2, pick(256));
        putI16(v, at + 4, pick(256));
    }
    for (int i = 0; i < 12; ++i) {
        const size_t at = 22144 + static_cast<size_t>(i) * 72;
        putI32(v, at, pick(60));
        putI16(v, at + 4, pick(256));
        putI16(v, at + 6, pick(256));
        std::memcpy(&v[at + 8], "PLACE", 5);
    }
    for (int i = 0; i < 400; ++i) v[24520 + pick(4096)] |= static_cast<uint8_t>(1u << pick(8));
    std::memcpy(&v[28616], &v[0], 128);
    return v;
}

// Script-like lines of words and numbers.
inline std::vector<uint8_t> text(size_t size, uint32_t seed = 3) {
    static const char* const words[] = {
        "@msg",  "@flag", "@move", "@battle",    "@wait",   "@face",  "@item",
        "@jump", "@shop", "the",   "lighthouse", "keeper",  "said",   "that",
        "a",     "storm", "is",    "coming",     "from",    "north",  "and",
        "ships", "stay",  "in",    "harbour",    "tonight", "MINAMI", "SHIBA"};
    std::mt19937 rng(seed);
    std::string s;
    while (s.size() < size) {
        const int n = 3 + static_cast<int>(rng() % 9);
        for (int i = 0; i < n; ++i) {
            if (rng() % 5 == 0) {
                s += std::to_string(rng() % 1000);
            } else {
                s += words[rng() % (sizeof(words) / sizeof(words[0]))];
            }
            s += ' ';
        }
        s += "\r\n";
    }
    s.resize(size);
    return {s.begin(), s.end()};
}

inline std::vector<uint8_t> noise(size_t size, uint32_t seed = 4) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> v(size);
    for (auto& b : v) b = static_cast<uint8_t>(rng() >> 24);
    return v;
}

} // namespace sample
