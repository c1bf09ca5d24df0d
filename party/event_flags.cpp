// Event flags: storage, clearing and the save-file layouts.
#include "party/event_flags.h"

namespace {

bool inRange(int n) {
    return n >= 0 && n < EventFlags::kFlagCount;
}

} // namespace

void EventFlags::set(int n, int value) {
    if (!inRange(n)) return;
    const uint32_t bit = 1u << (n % 32);
    if (value != 0)
        words_[static_cast<size_t>(n / 32)] |= bit;
    else
        words_[static_cast<size_t>(n / 32)] &= ~bit;
}

int EventFlags::test(int n) const {
    if (!inRange(n)) return 0;
    return (words_[static_cast<size_t>(n / 32)] >> (n % 32)) & 1u;
}

void EventFlags::clear(bool keepHigh) {
    const int end = keepHigh ? kKeptFromWord : kWordCount;
    for (int i = 0; i < end; ++i) words_[static_cast<size_t>(i)] = 0;
}

void EventFlags::clearMapLocal() {
    for (int n = 0; n < kMapLocalFlags; ++n) set(n, 0);
}

bool EventFlags::write(std::FILE* file, bool fullLayout) const {
    if (file == nullptr) return false;
    const int count = fullLayout ? kWordCount : kShortLayoutWords;
    for (int i = 0; i < count; ++i) {
        const uint32_t w = words_[static_cast<size_t>(i)];
        const unsigned char bytes[4] = {
            static_cast<unsigned char>(w), static_cast<unsigned char>(w >> 8),
            static_cast<unsigned char>(w >> 16), static_cast<unsigned char>(w >> 24)};
        if (std::fwrite(bytes, 1, 4, file) != 4) return false;
    }
    return true;
}

bool EventFlags::read(std::FILE* file, bool fullLayout) {
    if (file == nullptr) return false;
    const int count = fullLayout ? kWordCount : kShortLayoutWords;
    for (int i = 0; i < count; ++i) {
        unsigned char bytes[4];
        if (std::fread(bytes, 1, 4, file) != 4) return false;
        words_[static_cast<size_t>(i)] =
            static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
            (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    }
    return true;
}
