// Mutations shared by the bounded fuzz loops of the test suite: small edits of a real file
// (bit flips, cuts, insertions, copies) that reach the readers' damaged-file paths.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace fuzz {

inline void mutate(std::vector<uint8_t>& v, std::mt19937& rng) {
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int i = 0; i < edits; ++i) {
        const size_t at = v.empty() ? 0 : rng() % v.size();
        switch (rng() % 7) {
        case 0: // flip a bit
            if (!v.empty()) v[at] ^= static_cast<uint8_t>(1u << (rng() % 8));
            break;
        case 1: // set a byte
            if (!v.empty()) v[at] = static_cast<uint8_t>(rng());
            break;
        case 2: // cut the file short
            v.resize(at);
            break;
        case 3: // insert bytes
            v.insert(v.begin() + static_cast<long>(at), 1 + rng() % 16,
                     static_cast<uint8_t>(rng()));
            break;
        case 4: // remove bytes
            if (!v.empty()) {
                v.erase(v.begin() + static_cast<long>(at),
                        v.begin() + static_cast<long>(std::min(v.size(), at + 1 + rng() % 64)));
            }
            break;
        case 5: // a different stored length
            if (v.size() >= 4) {
                const uint32_t len = (rng() % 2) ? rng() : rng() % 100000;
                std::memcpy(v.data(), &len, 4);
            }
            break;
        default: // copy a stretch from elsewhere
            if (v.size() > 8) {
                const size_t from = rng() % v.size();
                const size_t n =
                    std::min<size_t>({size_t{1} + rng() % 32, v.size() - from, v.size() - at});
                std::memmove(v.data() + at, v.data() + from, n);
            }
            break;
        }
    }
}

} // namespace fuzz
