// The 32768 event flags that remember what the player has done: map-local flags 0..299,
// story flags above, and the catalogue's "seen" flags from 28800 on.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

class EventFlags {
public:
    static constexpr int kFlagCount = 32768;
    static constexpr int kWordCount = kFlagCount / 32;
    // Words kept by a new game that keeps the catalogue (flags 28800 and up).
    static constexpr int kKeptFromWord = 900;
    // Older saves carried only the first 160 words (flags 0..5119).
    static constexpr int kShortLayoutWords = 160;
    // Flags 0..299 belong to the current map and are cleared on entering another one.
    static constexpr int kMapLocalFlags = 300;

    EventFlags() = default;
    virtual ~EventFlags() = default;

    // Sets flag n when value is not 0, clears it otherwise. Numbers outside 0..32767 are ignored.
    void set(int n, int value = 1);
    // 1 when flag n is set; 0 for a clear flag and for numbers outside 0..32767.
    int test(int n) const;
    // Clears every flag, or with keepHigh only flags 0..28799 so the catalogue survives.
    void clear(bool keepHigh);
    // Clears the map-local flags 0..299.
    void clearMapLocal();

    // Writes 1024 words (fullLayout) or the first 160 as little-endian 32-bit words.
    bool write(std::FILE* file, bool fullLayout) const;
    // Reads 1024 or 160 words into the first words; the rest keep their values. A file that
    // ends early leaves the words it did not reach unchanged and reports false.
    bool read(std::FILE* file, bool fullLayout);

    uint32_t word(int index) const { return words_[static_cast<size_t>(index)]; }
    // Sets word `index` (flags 32 x index .. 32 x index + 31); indices outside 0..1023 are
    // ignored.
    void setWord(int index, uint32_t value) {
        if (index >= 0 && index < kWordCount) words_[static_cast<size_t>(index)] = value;
    }

private:
    std::array<uint32_t, kWordCount> words_{};
};
