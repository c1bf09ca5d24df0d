// Sort keys of stored names for the kana order, so that long sorts build each key once.
#pragma once

#include <cstdint>

struct KanaKey {
    int32_t codes[16];
};

// The key of a stored name (a 16-byte glyph field).
KanaKey kanaKey(const char* name);
// kanaCompare on two prepared keys.
int compareKanaKeys(const KanaKey& a, const KanaKey& b);
// -1 when a sorts first (also for equal names shorter than 15 codes), 1 when b does, 0 when
// all 15 places are equal.
int kanaCompare(const char* a, const char* b);
