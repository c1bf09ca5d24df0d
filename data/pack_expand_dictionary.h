// The expander's copy of the dictionary. It makes the same entries, in the same use order, as
// the compressor's, but keeps no child lookup: the expander never searches the tree except in
// one rare case, which the entries made by the last update answer (see update()). Internal to
// the codec.
#pragma once

#include "data/pack_dictionary.h"

#include <cstdint>

namespace pack {

// Each code's string is its parent's plus one byte: info packs parent (bits 0-15), byte (16-23)
// and length (24-31) for the walk that decodes a string.
constexpr uint32_t packInfo(int parent, int byte, int length) {
    return static_cast<uint32_t>(parent) | static_cast<uint32_t>(byte) << 16 |
           static_cast<uint32_t>(length) << 24;
}
constexpr int infoParent(uint32_t info) {
    return static_cast<int>(info & 0xFFFF);
}
constexpr uint8_t infoByte(uint32_t info) {
    return static_cast<uint8_t>(info >> 16);
}
constexpr int infoLength(uint32_t info) {
    return static_cast<int>(info >> 24);
}

struct ExpandDictionary : UseList {
    uint32_t info[kCodeCount + 1];
    // The entries the last update made, shallowest first, when the first of them extends the code
    // the expander had just read; otherwise madeCount is 0.
    uint16_t made[kMaxString];
    int madeCount;

    void reset() {
        for (int c = 0; c < kFirstEntry; ++c) info[c] = packInfo(kNil, c, 1);
        clear();
        madeCount = 0;
    }

    // The dictionary update after the string s (k bytes, just read as `code`) that followed the
    // code p of length m; the same entries as Dictionary::update.
    //
    // Why no search is needed: the compressor takes the longest match, so when it emitted p, p
    // had no child s[0]. Between then and now only the update after p can have given it one, and
    // then the string goes on along the entries that update made (each the only child of the one
    // before). So p + s[0..j] exists exactly as far as it follows `made`. A stream from a coder
    // that does not take the longest match would expand differently; the game's never does.
    // False when nothing was added.
    bool update(const uint8_t* s, int k, int p, int m, int code) {
        const int madeBefore = madeCount;
        madeCount = 0;
        auto forget = [](int) {};
        if (k == 1 && m == 1 && madeBefore == 0 && nextCode == kCodeCount) {
            addOneAfterByte(p, forget, [this, s](int e, int parent, int) {
                info[e] = packInfo(parent, s[0], 2);
                made[0] = static_cast<uint16_t>(e);
            });
            if (p == code) madeCount = 1;
            return true;
        }
        if (p == kNil) return false;
        int limit = kMaxString - m; // entries longer than 100 bytes are never made
        if (limit > k) limit = k;
        if (limit <= 0) return false;
        int j = 0;
        for (; j < madeBefore && j < limit; ++j) {
            const int d = made[j];
            if ((info[d] & 0xFFFFFF) != packInfo(p, s[j], 0)) break;
            p = d;
        }
        if (j == limit) return false;

        const int length = infoLength(info[p]);
        const int count =
            addBlock(p, limit - j, forget, [this, s, j, length](int e, int parent, int i) {
                info[e] = packInfo(parent, s[j + i], length + 1 + i);
                made[i] = static_cast<uint16_t>(e);
            });
        if (p == code) madeCount = count; // the next update may find these entries
        return count > 0;
    }
};

} // namespace pack
