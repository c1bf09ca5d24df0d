// The dictionary both sides of the coder build in step: a tree of strings (each entry is its
// parent's string plus one byte) and a use list that decides which entry is recycled once all
// 8192 codes are taken. Internal to the codec.
#pragma once

#include <cstdint>

namespace pack {

constexpr int kCodeCount = 8192; // codes 0-255 are the single bytes, 256-8191 dictionary entries
constexpr int kNil = kCodeCount; // "no code"; also the sentinel slot of every linked list
constexpr int kFirstEntry = 256;
constexpr int kMaxString = 100; // no entry is longer than this

// All links are 16-bit so the whole tree stays in a few cache-friendly arrays. Slot kNil is a
// sentinel: the use list is circular through it (newer[kNil] = oldest, older[kNil] = newest), and
// writes to a sibling link of kNil are harmless, which keeps the list operations branch-free.
struct Dictionary {
    uint16_t parent[kCodeCount + 1];
    uint16_t firstChild[kCodeCount + 1];
    uint16_t nextSibling[kCodeCount + 1];
    uint16_t prevSibling[kCodeCount + 1];
    uint16_t newer[kCodeCount + 1];
    uint16_t older[kCodeCount + 1];
    uint8_t byte[kCodeCount + 1];
    uint8_t length[kCodeCount + 1]; // bytes in the code's string (1 for a single byte)
    int nextCode;

    void reset() {
        for (int c = 0; c < kFirstEntry; ++c) {
            parent[c] = kNil;
            firstChild[c] = kNil;
            nextSibling[c] = kNil;
            prevSibling[c] = kNil;
            byte[c] = static_cast<uint8_t>(c);
            length[c] = 1;
        }
        newer[kNil] = kNil;
        older[kNil] = kNil;
        nextCode = kFirstEntry;
    }

    int entryCount() const { return nextCode - kFirstEntry; }
    int newest() const { return older[kNil]; }
    int oldest() const { return newer[kNil]; }

    // Children of one code have distinct bytes, so the first match is the only one.
    int findChild(int code, int b) const {
        for (int x = firstChild[code]; x != kNil; x = nextSibling[x]) {
            if (byte[x] == b) return x;
        }
        return kNil;
    }

    void addChild(int p, int e, uint8_t b) {
        byte[e] = b;
        length[e] = static_cast<uint8_t>(length[p] + 1);
        firstChild[e] = kNil;
        parent[e] = static_cast<uint16_t>(p);
        const int next = firstChild[p];
        nextSibling[e] = static_cast<uint16_t>(next);
        prevSibling[e] = kNil;
        prevSibling[next] = static_cast<uint16_t>(e);
        firstChild[p] = static_cast<uint16_t>(e);
    }

    void unlinkChild(int e) {
        const int prev = prevSibling[e];
        const int next = nextSibling[e];
        if (prev == kNil) {
            firstChild[parent[e]] = static_cast<uint16_t>(next);
        } else {
            nextSibling[prev] = static_cast<uint16_t>(next);
        }
        prevSibling[next] = static_cast<uint16_t>(prev);
    }

    void removeUse(int e) {
        newer[older[e]] = newer[e];
        older[newer[e]] = older[e];
    }

    // Puts e directly newer than p; p = kNil makes e the oldest.
    void insertNewerThan(int e, int p) {
        const int n = newer[p];
        newer[p] = static_cast<uint16_t>(e);
        older[e] = static_cast<uint16_t>(p);
        newer[e] = static_cast<uint16_t>(n);
        older[n] = static_cast<uint16_t>(e);
    }

    // Moves the entries of one coded string to the newest end of the use list, shallowest newest
    // and each deeper one directly older than its parent (chain[0] is the shallowest). Strings
    // recur, so the chain usually lies in the list already as a few unbroken runs in the right
    // order: each run is cut out and put back whole instead of entry by entry.
    void moveToNewestEnd(const uint16_t* chain, int count) {
        if (count == 0) return;
        uint16_t runStart[kMaxString]; // index of each run's newest entry in chain
        int runs = 0;
        bool inPlace = chain[0] == newest();
        for (int i = 0; i < count;) {
            int j = i;
            while (j + 1 < count && older[chain[j]] == chain[j + 1]) ++j;
            runStart[runs++] = static_cast<uint16_t>(i);
            i = j + 1;
        }
        if (inPlace && runs == 1) return;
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

    // After coding string s (k bytes) that followed the code p of length m, both sides add
    // p + s[0], p + s[0..1], ..., p + s, as far as each is new and at most kMaxString long.
    // A new entry goes directly older than its parent, so the oldest entry is always a leaf and
    // recycling it never cuts a string in two.
    void update(const uint8_t* s, int k, int p, int m) {
        if (p == kNil) return;
        int limit = kMaxString - m; // entries longer than 100 bytes are never made
        if (limit > k) limit = k;
        int j = 0;
        for (; j < limit; ++j) {
            const int d = findChild(p, s[j]);
            if (d == kNil) break;
            p = d;
        }
        if (j == limit) return;
        // From the first new entry on, every further one extends a fresh leaf, which has no
        // children to search. The new entries form one block in the use list directly older than
        // p (at the newest end when p is a single byte), each directly older than its parent;
        // `below` and `above` are the block's outer neighbours.
        int below = p >= kFirstEntry ? older[p] : newest();
        int above = newer[below];
        for (; j < limit; ++j) {
            int e;
            if (nextCode < kCodeCount) {
                e = nextCode++;
            } else {
                e = oldest();
                if (e == p) return;
                if (e == below) below = kNil; // the oldest has nothing older
                // e is the oldest: nothing is older, so only its newer neighbour needs a link.
                const int next = newer[e];
                newer[kNil] = static_cast<uint16_t>(next);
                older[next] = kNil;
                unlinkChild(e);
            }
            addChild(p, e, s[j]);
            newer[below] = static_cast<uint16_t>(e);
            older[e] = static_cast<uint16_t>(below);
            newer[e] = static_cast<uint16_t>(above);
            older[above] = static_cast<uint16_t>(e);
            above = e;
            p = e;
        }
    }
};

} // namespace pack
