// What every fuzz target checks with: a broken promise stops the run (abort) with a line naming
// the target and the promise, and the comparison of a file written back with the bytes read.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

namespace fuzz {

class Check {
public:
    explicit Check(const char* target) : target_(target) {}
    void operator()(bool ok, const char* what) const {
        if (ok) return;
        std::fprintf(stderr, "%s: %s\n", target_, what);
        std::abort();
    }

private:
    const char* target_;
};

// The bytes read, then zeros up to the full size: a short file is read as if padded so.
inline bool sameAsPadded(const std::vector<uint8_t>& written, std::span<const uint8_t> bytes,
                         size_t full) {
    if (written.size() != full) return false;
    const size_t n = std::min(bytes.size(), full);
    return std::equal(bytes.begin(), bytes.begin() + static_cast<long>(n), written.begin()) &&
           std::all_of(written.begin() + static_cast<long>(n), written.end(),
                       [](uint8_t b) { return b == 0; });
}

} // namespace fuzz
