// The dictionary both sides of the coder build in step: a tree of strings (each entry is its
// parent's string plus one byte) and a use list that decides which entry is recycled once all
// 8192 codes are taken. Internal to the codec.
#pragma once

#include <cstdint>
#include <cstring>

namespace pack {

constexpr int kCodeCount = 8192; // codes 0-255 are the single bytes, 256-8191 dictionary entries
constexpr int kNil = kCodeCount; // "no code"; also the sentinel slot of every linked list
constexpr int kFirstEntry = 256;
constexpr int kMaxString = 100; // no entry is longer than this

// The use list: every entry, each older than its parent, so the oldest is always a leaf and is
// the one recycled. Slot kNil is the sentinel the list is circular through: newer[kNil] is the
// oldest entry, older[kNil] the newest. The links are arrays of their own, so that following the
// oldest entries one after another (recycling) reads only the small `newer` array.
struct UseList {
    // One slot past kNil takes links that go nowhere, so loops that string entries together
    // need no test for their first one.
    static constexpr int kScratch = kNil + 1;
    uint16_t newer[kCodeCount + 2];
    uint16_t older[kCodeCount + 2];
    int nextCode; // the next unused code; kCodeCount once all are taken

    void clear() {
        newer[kNil] = kNil;
        older[kNil] = kNil;
        nextCode = kFirstEntry;
    }
    int entryCount() const { return nextCode - kFirstEntry; }

    // Takes the oldest entry out of a list that has one.
    int popOldest() {
        const int e = newer[kNil];
        const int next = newer[e];
        newer[kNil] = static_cast<uint16_t>(next);
        older[next] = kNil;
        return e;
    }
    // Puts an entry that is in no list at the newest end.
    void pushNewest(int e) {
        const int newestNow = older[kNil];
        newer[newestNow] = static_cast<uint16_t>(e);
        older[e] = static_cast<uint16_t>(newestNow);
        newer[e] = kNil;
        older[kNil] = static_cast<uint16_t>(e);
    }

    // Takes an entry out of the list.
    void unlink(int e) {
        const int below = older[e];
        const int above = newer[e];
        newer[below] = static_cast<uint16_t>(above);
        older[above] = static_cast<uint16_t>(below);
    }
    // Puts a chain of entries that are in no list, strung from `bottom` (its oldest) to `top`
    // by their links, at the newest end.
    void attachAtNewestEnd(int bottom, int top) {
        const int newestNow = older[kNil];
        newer[newestNow] = static_cast<uint16_t>(bottom);
        older[bottom] = static_cast<uint16_t>(newestNow);
        newer[top] = kNil;
        older[kNil] = static_cast<uint16_t>(top);
    }

    // Makes the entries of one update: a block directly older than p (at the newest end when p
    // is a single byte) in which e1 extends p, e2 extends e1 and sits directly older than it, and
    // so on; `count` at most, fewer when the oldest entry is p itself. Unused codes come first,
    // then the oldest entry is recycled: `forget(e)` is called so the owner can take it out of its
    // tree, then `make(e, parent, j)` sets up the j-th entry. The block is linked to the entry
    // below it once it is complete, and the oldest entry is kept in a register meanwhile, so
    // recycling one entry after another costs one load each. Returns how many entries were made.
    template <class Forget, class Make>
    int addBlock(int p, int count, Forget&& forget, Make&& make) {
        const int top = p >= kFirstEntry ? p : kNil; // the block's newer neighbour
        int below = older[top];
        int oldest = newer[kNil];
        int above = top;
        int made = 0;
        auto place = [&](int e) {
            make(e, p, made);
            newer[e] = static_cast<uint16_t>(above);
            older[above] = static_cast<uint16_t>(e);
            above = e;
            p = e;
        };
        // Unused codes first, in order.
        const int fresh = count < kCodeCount - nextCode ? count : kCodeCount - nextCode;
        for (; made < fresh; ++made) place(nextCode++);
        // Then the oldest entry is recycled, one after another. With nothing below the block,
        // its bottom (p) is the oldest, and p is never recycled; the chase along `newer` never
        // meets the block without meeting `below` first, as the block is linked only at the end.
        if (below != kNil) {
            for (; made < count; ++made) {
                const int e = oldest;
                oldest = newer[e];
                forget(e);
                place(e);
                if (e == below) {
                    // The entry right below the block went: the block's bottom is the oldest
                    // now, and it is the next p, so this is the last entry made.
                    below = kNil;
                    ++made;
                    break;
                }
            }
        }
        if (made > 0) {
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
        return made;
    }

    // One entry after a single byte in a full dictionary, the commonest case in data that packs
    // badly: the oldest entry goes straight to the newest end, and nothing else moves. The coders
    // test for it before anything else in their update.
    template <class Forget, class Make> void addOneAfterByte(int p, Forget&& forget, Make&& make) {
        const int e = popOldest();
        forget(e);
        make(e, p, 0);
        pushNewest(e);
    }
};

// The compressor's dictionary, which searches the tree at every byte. Finding a child never
// walks a long sibling list: the single bytes, which have the most children (up to 256 each),
// keep theirs in a table indexed by (byte, next byte). Entries have few children, in a sibling
// list where a child that is found moves to the front. Every link in a list carries the byte of
// the entry it leads to, so a list is searched with one load per entry. A code has at most one
// child per byte, so how children are found decides nothing: the codes made, the use order and
// the recycling are the same.
struct Dictionary : UseList {
    // A link: the code it leads to (bits 0-15) and that code's byte (bits 16-24); the end of a
    // list is kNil with byte 256, which matches no byte.
    static constexpr uint32_t kEndLink = kNil | 256u << 16;
    static constexpr int kNextLinks = kCodeCount + 1; // links[kNextLinks + e]: e's next sibling
    static constexpr uint32_t link(int code, int byte) {
        return static_cast<uint32_t>(code) | static_cast<uint32_t>(byte) << 16;
    }
    // links[c]: c's first child; links[kNextLinks + e]: the sibling after e.
    uint32_t links[2 * (kCodeCount + 1)];
    // Where the link to e lives in `links`, so e leaves its list without a search or a branch.
    uint16_t linkTo[kCodeCount + 1];
    uint32_t parentAndByte[kCodeCount + 1]; // parent << 8 | byte, read when an entry is recycled
    uint16_t rootChild[kFirstEntry][256];   // child of single byte a extended by b, or kNil
    bool watchGotChild = false;             // see update()

    void reset() {
        for (uint16_t* row : rootChild) {
            for (int b = 0; b < 256; ++b) row[b] = kNil;
        }
        clear();
    }

    // Children of one code have distinct bytes, so the first match is the only one.
    int findChild(int code, int b) {
        if (code < kFirstEntry) return rootChild[code][b];
        uint32_t l = links[code];
        if ((l >> 16) == static_cast<uint32_t>(b)) return static_cast<int>(l & 0xFFFF);
        for (;;) {
            const int x = static_cast<int>(l & 0xFFFF);
            if (x == kNil) return kNil;
            l = links[kNextLinks + x];
            if ((l >> 16) == static_cast<uint32_t>(b)) {
                const int found = static_cast<int>(l & 0xFFFF);
                unlinkSibling(found);
                pushFront(code, found, b);
                return found;
            }
        }
    }

    // Takes over another dictionary's entries and use order (the expander's, when a stream turns
    // out to need the tree searched); entryOf(e) gives entry e's parent and byte.
    template <class EntryOf> void rebuild(const UseList& from, EntryOf&& entryOf) {
        reset();
        nextCode = from.nextCode;
        std::memcpy(newer, from.newer, sizeof newer);
        std::memcpy(older, from.older, sizeof older);
        // Every entry's own list first: a parent may have a higher code than its children.
        for (int e = kFirstEntry; e < nextCode; ++e) links[e] = kEndLink;
        for (int e = kFirstEntry; e < nextCode; ++e) {
            const auto [parent, b] = entryOf(e);
            parentAndByte[e] = static_cast<uint32_t>(parent) << 8 | static_cast<uint32_t>(b);
            if (parent < kFirstEntry) {
                rootChild[parent][b] = static_cast<uint16_t>(e);
            } else {
                pushFront(parent, e, b);
            }
        }
    }

    void addChild(int p, int e, uint8_t b) {
        parentAndByte[e] = static_cast<uint32_t>(p) << 8 | b;
        links[e] = kEndLink;
        if (p < kFirstEntry) {
            rootChild[p][b] = static_cast<uint16_t>(e);
        } else {
            pushFront(p, e, b);
        }
    }

    void unlinkChild(int e) {
        const uint32_t pb = parentAndByte[e];
        if (pb < (static_cast<uint32_t>(kFirstEntry) << 8)) {
            rootChild[pb >> 8][pb & 0xFF] = kNil;
        } else {
            unlinkSibling(e);
        }
    }

    // The sibling list of entry p: e (whose byte is b) becomes its first child.
    void pushFront(int p, int e, int b) {
        const uint32_t first = links[p];
        links[kNextLinks + e] = first;
        linkTo[first & 0xFFFF] = static_cast<uint16_t>(kNextLinks + e);
        links[p] = link(e, b);
        linkTo[e] = static_cast<uint16_t>(p);
    }

    // Whether e is its parent's first child follows no pattern: the link to mend is found
    // through linkTo, without a branch.
    void unlinkSibling(int e) {
        const uint32_t next = links[kNextLinks + e];
        const int to = linkTo[e];
        links[to] = next;
        linkTo[next & 0xFFFF] = static_cast<uint16_t>(to);
    }

    // After coding string s (k bytes) that followed the code p of length m, both sides add
    // p + s[0], p + s[0..1], ..., p + s, as far as each is new and at most kMaxString long.
    // A new entry goes directly older than its parent, so the oldest entry is always a leaf and
    // recycling it never cuts a string in two. False when nothing was added (the use list is as
    // it was).
    //
    // firstIsNew: the caller knows that p has no child s[0], so the search is skipped (the
    // compressor's match stopped right there). watch: a code whose gaining a child the caller
    // wants to know of; watchGotChild tells afterwards.
    [[gnu::always_inline]] bool update(const uint8_t* s, int k, int p, int m,
                                       bool firstIsNew = false, int watch = kNil) {
        watchGotChild = false;
        auto forget = [this](int e) { unlinkChild(e); };
        if (k == 1 && m == 1 && firstIsNew && nextCode == kCodeCount) {
            addOneAfterByte(p, forget,
                            [this, s](int e, int parent, int) { addChild(parent, e, s[0]); });
            watchGotChild = p == watch;
            return true;
        }
        if (p == kNil) return false;
        int limit = kMaxString - m; // entries longer than 100 bytes are never made
        if (limit > k) limit = k;
        if (limit <= 0) return false;
        int j = 0;
        if (!firstIsNew) {
            for (; j < limit; ++j) {
                const int d = findChild(p, s[j]);
                if (d == kNil) break;
                p = d;
            }
            if (j == limit) return false;
        }
        // From the first new entry on, every further one extends a fresh leaf, which has no
        // children to search. Only the first can extend `watch`.
        const int made = addBlock(p, limit - j, forget, [this, s, j](int e, int parent, int i) {
            addChild(parent, e, s[j + i]);
        });
        watchGotChild = made > 0 && p == watch;
        return made > 0;
    }
};

} // namespace pack
