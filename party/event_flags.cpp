// Event flags: storage, clearing and the save-file layouts.
#include "party/event_flags.h"

#include "platform/byte_stream.h"

#include <vector>

namespace {

// Keeps one bit per flag: flag n is bit n % 32 of word n / 32, so flag 300 is bit 12 of word 9.
// Setting and testing share one range check, since other numbers would index outside the array.
// Saving and loading move words in index order, so both need the same layout choice.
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
    // Clearing by whole words works because the kept range starts on a word boundary: 900 x 32 =
    // 28800.
    const int end = keepHigh ? kKeptFromWord : kWordCount;
    for (int i = 0; i < end; ++i) words_[static_cast<size_t>(i)] = 0;
}

void EventFlags::clearMapLocal() {
    // Goes flag by flag because 300 is not a multiple of 32: word 9 also holds flags 300 to 319,
    // which must survive.
    for (int n = 0; n < kMapLocalFlags; ++n) set(n, 0);
}

bool EventFlags::write(std::FILE* file, bool fullLayout) const {
    if (file == nullptr) return false;
    const size_t count = fullLayout ? kWordCount : kShortLayoutWords;
    std::vector<uint8_t> bytes;
    bytes.reserve(4 * count);
    ByteWriter writer(bytes);
    for (size_t i = 0; i < count; ++i) writer.u32(words_[i]);
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

bool EventFlags::read(std::FILE* file, bool fullLayout) {
    if (file == nullptr) return false;
    const size_t count = fullLayout ? kWordCount : kShortLayoutWords;
    std::vector<uint8_t> bytes(4 * count);
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    // Whole words only, as many as the file holds; a short file reports false.
    ByteReader reader(bytes.data(), got - got % 4);
    for (size_t i = 0; i < count && reader.has(4); ++i) words_[i] = reader.u32();
    return got == bytes.size();
}
