// The expander's copy of the dictionary. It makes the same entries, in the same use order, as
// the compressor's, but never searches the tree while a stream keeps to the longest match, as the
// game's compressor always does (see update()). It keeps just enough of each code's children to
// notice the first string that does not; the expander goes on with the compressor's searchable
// dictionary from there. Internal to the codec.
#pragma once

#include "data/pack_dictionary.h"

#include <cstdint>
#include <cstring>

namespace pack {

// Each code's string is its parent's plus one byte: info packs parent (bits 0-15), byte (16-23)
// and length (24-30) for the walk that decodes a string.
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
    return static_cast<int>(info >> 24) & 0x7F; // the top bit is a mark (ExpandDictionary)
}

// What an update did: made entries, made none, or found that the stream does not keep to the
// longest match there (nothing was changed; the update has to be done with the tree searched).
enum class Update { Nothing, Learned, NeedsSearch };

struct ExpandDictionary : UseList {
    uint32_t info[kCodeCount + 1];
    // The entries the last update made, shallowest first, when the first of them extends the code
    // the expander had just read; otherwise madeCount is 0.
    uint16_t made[kMaxString];
    int madeCount;

    // Which children each code has, to notice a stream that leaves the longest match. An update
    // makes its first entry as a child of a code that may have others, and every further one as
    // the only child of the entry made just before it (its run-on child). So:
    // - a single byte's children are first entries: byteChildren marks each pair of bytes that is
    //   an entry, indexed by pairIndex (a byte per pair: cheaper to test and set than a bit).
    // - an entry's run-on child is kept in runOnChild, which is checked against info when read,
    //   so nothing is done when the child is recycled (a live one is never replaced);
    // - an entry's other children, first entries of later updates, are kept in a small hash set,
    //   firstChildren (open addressing, 0 for an empty slot as code 0 is no entry), and carry
    //   kFirstMark in their info so that recycling one takes it out.
    static constexpr uint32_t kFirstMark = 1u << 31;
    static constexpr int kFirstSlots = 1 << 14; // at most 7936 entries: never more than half full
    uint8_t byteChildren[kFirstEntry * 256];
    uint16_t runOnChild[kCodeCount];
    uint16_t firstChildren[kFirstSlots];

    void reset() {
        for (int c = 0; c < kFirstEntry; ++c) info[c] = packInfo(kNil, c, 1);
        info[kNil] = packInfo(kNil, 0, 0); // a parent no code has
        std::memset(byteChildren, 0, sizeof byteChildren);
        for (uint16_t& slot : firstChildren) slot = 0;
        clear();
        madeCount = 0;
    }

    // Whether x is a live entry with this parent and byte (codes from nextCode on are not live,
    // whatever info still says about them).
    bool isChild(int x, int parent, int b) const {
        return x < nextCode && (info[x] & 0xFFFFFF) == packInfo(parent, b, 0);
    }
    // The pair (a, then b) as an index; pairIndex(info & 0xFF00FF) for an entry whose parent is
    // a single byte.
    static int pairIndex(int a, int b) { return b << 8 | a; }
    static int pairIndex(uint32_t parentAndByte) {
        return static_cast<int>((parentAndByte >> 8) | (parentAndByte & 0xFF));
    }
    static unsigned slotOf(uint32_t key) { return (key * 0x9E3779B1u) >> (32 - 14); }
    bool hasChild(int code, int b) const {
        if (code < kFirstEntry) return byteChildren[pairIndex(code, b)] != 0;
        if (isChild(runOnChild[code], code, b)) return true;
        const uint32_t key = packInfo(code, b, 0);
        for (unsigned i = slotOf(key);; i = (i + 1) & (kFirstSlots - 1)) {
            const int x = firstChildren[i];
            if (x == 0) return false;
            if ((info[x] & 0xFFFFFF) == key) return true;
        }
    }
    // Entry e is about to be recycled (a leaf: its own children are gone already).
    void recycled(int e) {
        const uint32_t old = info[e];
        if (infoParent(old) < kFirstEntry) {
            byteChildren[pairIndex(old & 0xFF00FF)] = 0;
        } else if ((old & kFirstMark) != 0) {
            removeFirstChild(e, old & 0xFFFFFF);
        }
    }
    // Entry e, whose info is set, is made as the first entry of an update.
    void madeFirst(int e, int parent, int b) {
        if (parent < kFirstEntry) {
            byteChildren[pairIndex(parent, b)] = 1;
            return;
        }
        info[e] |= kFirstMark;
        unsigned i = slotOf(packInfo(parent, b, 0));
        while (firstChildren[i] != 0) i = (i + 1) & (kFirstSlots - 1);
        firstChildren[i] = static_cast<uint16_t>(e);
    }
    // Takes e out of the hash set and moves up the entries after it that it had kept from their
    // own slot, so that a search still stops only at a slot that was never between.
    void removeFirstChild(int e, uint32_t key) {
        constexpr unsigned kMask = kFirstSlots - 1;
        unsigned hole = slotOf(key);
        while (firstChildren[hole] != e) hole = (hole + 1) & kMask;
        for (unsigned j = hole;;) {
            j = (j + 1) & kMask;
            const int y = firstChildren[j];
            if (y == 0) break;
            const unsigned home = slotOf(info[y] & 0xFFFFFF);
            if (((j - home) & kMask) >= ((j - hole) & kMask)) {
                firstChildren[hole] = static_cast<uint16_t>(y);
                hole = j;
            }
        }
        firstChildren[hole] = 0;
    }

    // The dictionary update after the string s (k bytes, just read as `code`) that followed the
    // code p of length m; the same entries as Dictionary::update, as long as the stream keeps to
    // the longest match.
    //
    // Why no search is needed then: with the longest match, when p was emitted, p had no child
    // s[0]. Between then and now only the update after p can have given it one, and then the
    // string goes on along the entries that update made (each the only child of the one before).
    // So p + s[0..j] exists exactly as far as it follows `made`. A coder that ends a string early
    // breaks this; the children kept above show it at the one place it matters, the first step,
    // before anything is changed, and the update is then NeedsSearch. Inlined into the expander's
    // loop, which it is most of.
    [[gnu::always_inline]] Update update(const uint8_t* s, int k, int p, int m, int code) {
        const int madeBefore = madeCount;
        madeCount = 0;
        if (k == 1 && m == 1 && madeBefore == 0 && nextCode == kCodeCount) {
            if (hasChild(p, s[0])) return Update::NeedsSearch;
            addOneAfterByte(
                p, [this](int e) { recycled(e); },
                [this, s](int e, int parent, int) {
                    info[e] = packInfo(parent, s[0], 2);
                    byteChildren[pairIndex(parent, s[0])] = 1;
                    made[0] = static_cast<uint16_t>(e);
                });
            if (p == code) madeCount = 1;
            return Update::Learned;
        }
        if (p == kNil) return Update::Nothing;
        int limit = kMaxString - m; // entries longer than 100 bytes are never made
        if (limit > k) limit = k;
        if (limit <= 0) return Update::Nothing;
        int j = 0;
        for (; j < madeBefore && j < limit; ++j) {
            const int d = made[j];
            if ((info[d] & 0xFFFFFF) != packInfo(p, s[j], 0)) break;
            p = d;
        }
        if (j == limit) return Update::Nothing;
        if (j == 0 && hasChild(p, s[0])) return Update::NeedsSearch;

        const int length = infoLength(info[p]);
        const int count = addBlock(
            p, limit - j, [this](int e) { recycled(e); },
            [this, s, j, length](int e, int parent, int i) {
                info[e] = packInfo(parent, s[j + i], length + 1 + i);
                if (i == 0) {
                    madeFirst(e, parent, s[j]);
                } else {
                    runOnChild[parent] = static_cast<uint16_t>(e);
                }
                made[i] = static_cast<uint16_t>(e);
            });
        if (p == code) madeCount = count; // the next update may find these entries
        return count > 0 ? Update::Learned : Update::Nothing;
    }
};

} // namespace pack
