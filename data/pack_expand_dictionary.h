// The expander's copy of the dictionary. It makes the same entries, in the same use order, as
// the compressor's, but keeps no child lists: the expander never searches the tree except in one
// rare case, which the entries made by the last update answer (see update()). Internal to the
// codec.
#pragma once

#include "data/pack_dictionary.h"

#include <cstdint>

namespace pack {

// Each code's string is its parent's plus one byte: info packs parent (bits 0-15), byte (16-23)
// and length (24-31) for the walk that decodes a string. The use-list links live in arrays of
// their own, so that finding the next entry to recycle reads only the small `newer` array.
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

struct ExpandDictionary {
    uint32_t info[kCodeCount + 1];
    // Slot kNil is the sentinel the use list is circular through: newer[kNil] is the oldest
    // entry, older[kNil] the newest.
    uint16_t newer[kCodeCount + 1];
    uint16_t older[kCodeCount + 1];
    int nextCode;
    // The entries the last update made, shallowest first, when the first of them extends the code
    // the expander had just read; otherwise madeCount is 0.
    uint16_t made[kMaxString];
    int madeCount;

    void reset() {
        for (int c = 0; c < kFirstEntry; ++c) info[c] = packInfo(kNil, c, 1);
        newer[kNil] = kNil;
        older[kNil] = kNil;
        nextCode = kFirstEntry;
        madeCount = 0;
    }

    int entryCount() const { return nextCode - kFirstEntry; }
    int newest() const { return older[kNil]; }

    // Same as Dictionary::moveRunsToNewestEnd.
    void moveRunsToNewestEnd(const uint16_t* chain, int count, const uint16_t* runStart, int runs) {
        if (count == 0 || (runs == 1 && chain[0] == newest())) return;
        for (int r = 0; r < runs; ++r) {
            const int top = chain[runStart[r]];
            const int bottom = chain[(r + 1 < runs ? runStart[r + 1] : count) - 1];
            const int below = older[bottom];
            const int above = newer[top];
            newer[below] = static_cast<uint16_t>(above);
            older[above] = static_cast<uint16_t>(below);
        }
        int x = newest();
        for (int r = runs - 1; r >= 0; --r) {
            const int top = chain[runStart[r]];
            const int bottom = chain[(r + 1 < runs ? runStart[r + 1] : count) - 1];
            newer[x] = static_cast<uint16_t>(bottom);
            older[bottom] = static_cast<uint16_t>(x);
            x = top;
        }
        newer[x] = kNil;
        older[kNil] = static_cast<uint16_t>(x);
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

        // The new entries form one block in the use list directly older than p (at the newest
        // end when p is a single byte), each directly older than its parent: e1 (a child of p),
        // then e2 directly older than e1, and so on. The block is linked to the entry below it
        // once it is complete; the oldest entry is kept in a register meanwhile, so recycling
        // one entry after another costs one load each.
        const int top = p >= kFirstEntry ? p : kNil; // the block's newer neighbour
        int below = p >= kFirstEntry ? older[p] : older[kNil];
        const bool watched = p == code; // the next update may find these entries
        int length = infoLength(info[p]);
        int made0 = 0;
        int next = nextCode;
        int oldest = newer[kNil];
        int above = top;
        for (; j < limit; ++j) {
            int e;
            bool last = false;
            if (next < kCodeCount) {
                e = next++;
            } else {
                // The oldest entry, always a leaf. When the block has no entry below it, its
                // bottom (p) is the oldest, and p is never recycled.
                e = below == kNil && made0 > 0 ? p : oldest;
                if (e == p) break;
                oldest = newer[e];
                // The entry right below the block goes: the block's bottom becomes the oldest,
                // and it is the next update's p, so this is the last entry made.
                if (e == below) {
                    below = kNil;
                    last = true;
                }
            }
            info[e] = packInfo(p, s[j], ++length);
            newer[e] = static_cast<uint16_t>(above);
            older[above] = static_cast<uint16_t>(e);
            made[made0++] = static_cast<uint16_t>(e);
            above = e;
            p = e;
            if (last) break;
        }
        nextCode = next;
        if (made0 > 0) {
            // Close the block: its bottom (the last made, `above`) sits on `below`.
            if (below == kNil) {
                oldest = above;
            } else {
                newer[below] = static_cast<uint16_t>(above);
            }
            older[above] = static_cast<uint16_t>(below);
        }
        newer[kNil] = static_cast<uint16_t>(oldest);
        older[oldest] = kNil;
        if (watched) madeCount = made0;
        return made0 > 0;
    }
};

} // namespace pack
