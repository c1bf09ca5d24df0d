// A deliberately plain second coder for the tests: every step written out the long way (no
// sentinels, no shortcuts, bit by bit), so the fast codec can be checked against it byte for byte.
// It can also stop a match before its longest: such a stream is just as valid (the expansion and
// its dictionary update decode it), though the game's own compressor never writes one.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Codes below 256 are single bytes; codes 256 to 8191 are learned strings, kept both as a tree,
// where a child is its parent plus one byte, and in a list from oldest_ to newest_ use. compress
// and expand start from reset and call update with the same values after each string, so both
// build the same dictionary and the stream need not carry it.
class PlainPackCoder {
public:
    // Asked each time a match could go on by one more byte: true ends the string here.
    // `codes`: strings coded so far; `full`: every dictionary code is taken.
    using StopEarly = std::function<bool(long codes, bool full)>;

    std::vector<uint8_t> compress(const std::vector<uint8_t>& in, const StopEarly& stop = {}) {
        reset();
        out_.clear();
        const uint32_t n = static_cast<uint32_t>(in.size());
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(n >> (8 * i)));
        size_t pos = 0;
        auto read = [&]() -> int { return pos < in.size() ? in[pos++] : -1; };
        int p = kNil, m = 0;
        long codes = 0;
        int a = read();
        while (a != -1) {
            int node = a, k = 0, q = newest_;
            int y = -1;
            for (;;) {
                // Each learned prefix is moved to just above q, the newest entry when the string
                // began, so longer prefixes end up older than shorter ones. A parent is thus newer
                // than its children, and oldest_ never has any. If the node is q itself it stays,
                // and q steps down.
                if (node >= 256) {
                    if (node == q) {
                        q = older_[node];
                    } else {
                        removeUse(node);
                        insertNewerThan(node, q);
                    }
                }
                buf_[k] = (k == 0) ? static_cast<uint8_t>(a) : static_cast<uint8_t>(y);
                y = read();
                ++k;
                const int d = (y == -1) ? kNil : findChild(node, y);
                // Because of the short circuit, stop is asked only when a longer match exists.
                if (d == kNil || (stop && stop(codes, next_ == 8192))) break;
                node = d;
            }
            if (node < 256) {
                writeBit(0);
                writeBits(static_cast<uint32_t>(node), 8);
            } else {
                // The width grows before it is strictly needed: with 2 entries capacity_ becomes
                // 4, so indexes 0 and 1 already take 2 bits. expand follows the same rule.
                const int entries = next_ - 256;
                while (capacity_ <= entries) {
                    capacity_ *= 2;
                    ++width_;
                }
                writeBit(1);
                writeBits(static_cast<uint32_t>(node - 256), width_);
            }
            update(buf_, k, p, m);
            p = node;
            m = k;
            a = y;
            ++codes;
        }
        // Seven zeros complete a partly filled byte; bits beyond it stay in acc_ and are dropped.
        // "abc" has 27 bits, so 5 zeros fill the fourth byte.
        writeBits(0, 7);
        for (int i = 0; i < 128; ++i) out_.push_back(0);
        return out_;
    }

    // Reads past the end as 1-bits; returns false on an undefined code.
    bool expand(const std::vector<uint8_t>& in, std::vector<uint8_t>& result) {
        reset();
        result.clear();
        in_ = &in;
        inPos_ = 4;
        const uint32_t length = static_cast<uint32_t>(in[0] | (in[1] << 8) | (in[2] << 16) |
                                                      (static_cast<uint32_t>(in[3]) << 24));
        int p = kNil, m = 0;
        uint32_t total = 0;
        while (total < length) {
            // One doubling is enough. A string of k bytes needs k - 1 entries to exist and adds at
            // most k, so E entries become at most 2E + 1, still below twice a capacity greater
            // than E.
            if (next_ - 256 >= capacity_) {
                capacity_ *= 2;
                ++width_;
            }
            int code = readBit() ? static_cast<int>(readBits(width_)) + 256
                                 : static_cast<int>(readBits(8));
            if (code >= next_) return false;
            std::vector<uint8_t> rev;
            // Parent links yield the bytes last to first, hence the reversal below. Moving each
            // entry to the newest end on the way up leaves the same use order as compress does.
            for (int c = code;; c = parent_[c]) {
                if (c >= 256 && c != newest_) {
                    removeUse(c);
                    insertNewerThan(c, newest_);
                }
                rev.push_back(byte_[c]);
                if (c < 256) break;
            }
            std::vector<uint8_t> s(rev.rbegin(), rev.rend());
            result.insert(result.end(), s.begin(), s.end());
            update(s.data(), static_cast<int>(s.size()), p, m);
            total += static_cast<uint32_t>(s.size());
            p = code;
            m = static_cast<int>(s.size());
        }
        return true;
    }

private:
    static constexpr int kNil = 8192;

    void reset() {
        for (int c = 0; c < 8192; ++c) {
            parent_[c] = firstChild_[c] = nextSib_[c] = prevSib_[c] = kNil;
            newer_[c] = older_[c] = kNil;
            byte_[c] = static_cast<uint8_t>(c & 0xFF);
        }
        next_ = 256;
        width_ = 1;
        capacity_ = 2;
        newest_ = oldest_ = kNil;
        acc_ = 0;
        free_ = 8;
        rAcc_ = 0;
        rLeft_ = 0;
    }
    int findChild(int code, int b) const {
        for (int c = firstChild_[code]; c != kNil; c = nextSib_[c])
            if (byte_[c] == b) return c;
        return kNil;
    }
    void addChild(int parent, int e, int b) {
        byte_[e] = static_cast<uint8_t>(b);
        firstChild_[e] = kNil;
        parent_[e] = parent;
        nextSib_[e] = firstChild_[parent];
        prevSib_[e] = kNil;
        if (firstChild_[parent] != kNil) prevSib_[firstChild_[parent]] = e;
        firstChild_[parent] = e;
    }
    // e keeps its old links, which addChild then overwrites.
    void unlink(int e) {
        if (prevSib_[e] != kNil)
            nextSib_[prevSib_[e]] = nextSib_[e];
        else
            firstChild_[parent_[e]] = nextSib_[e];
        if (nextSib_[e] != kNil) prevSib_[nextSib_[e]] = prevSib_[e];
    }
    void removeUse(int e) {
        if (older_[e] != kNil)
            newer_[older_[e]] = newer_[e];
        else
            oldest_ = newer_[e];
        if (newer_[e] != kNil)
            older_[newer_[e]] = older_[e];
        else
            newest_ = older_[e];
    }
    void insertNewerThan(int e, int p) {
        // Must come first: with an empty list, the branch for the oldest end would index with
        // kNil, one past the arrays.
        if (newest_ == kNil) {
            newest_ = oldest_ = e;
            newer_[e] = older_[e] = kNil;
            return;
        }
        if (p == kNil) {
            older_[e] = kNil;
            newer_[e] = oldest_;
            older_[oldest_] = e;
            oldest_ = e;
            return;
        }
        newer_[e] = newer_[p];
        older_[e] = p;
        if (newer_[p] != kNil)
            older_[newer_[p]] = e;
        else
            newest_ = e;
        newer_[p] = e;
    }
    // Extends the previous string p, of length m, by each byte of the new one in turn, up to 100
    // bytes. After "c" then "ab" it learns "ca" and "cab".
    void update(const uint8_t* s, int k, int p, int m) {
        if (p == kNil) return;
        for (int j = 0; j < k; ++j) {
            if (m + j + 1 > 100) return;
            int d = findChild(p, s[j]);
            if (d == kNil) {
                int e;
                if (next_ < 8192) {
                    e = next_++;
                } else {
                    e = oldest_;
                    // The string being extended cannot be recycled to hold its own extension.
                    if (e == p) return;
                    removeUse(e);
                    unlink(e);
                }
                addChild(p, e, s[j]);
                // Placed just older than its parent, so it is recycled first. Single bytes are not
                // in the use list, so their children go to the newest end.
                if (p >= 256) {
                    insertNewerThan(e, older_[p]);
                } else {
                    insertNewerThan(e, newest_);
                }
                d = e;
            }
            p = d;
        }
    }
    void writeBit(int bit) {
        --free_;
        if (bit) acc_ |= static_cast<uint8_t>(1u << free_);
        if (free_ == 0) {
            out_.push_back(acc_);
            acc_ = 0;
            free_ = 8;
        }
    }
    void writeBits(uint32_t v, int n) {
        for (int i = n - 1; i >= 0; --i) writeBit((v >> i) & 1);
    }
    int readBit() {
        if (rLeft_ == 0) {
            // Past the end a code reads as a 1 and width_ ones, index capacity_ - 1, which is at
            // least the entry count. It is undefined, so expand stops.
            rAcc_ = inPos_ < in_->size() ? (*in_)[inPos_] : 0xFF;
            ++inPos_;
            rLeft_ = 8;
        }
        --rLeft_;
        return (rAcc_ >> rLeft_) & 1;
    }
    uint32_t readBits(int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 1) | static_cast<uint32_t>(readBit());
        return v;
    }

    // These tables take about 200 kB, which is why the tests keep the coder on the heap.
    int parent_[8192], firstChild_[8192], nextSib_[8192], prevSib_[8192];
    int newer_[8192], older_[8192];
    uint8_t byte_[8192];
    int next_, width_, capacity_, newest_, oldest_;
    uint8_t buf_[100];
    uint8_t acc_;
    int free_;
    const std::vector<uint8_t>* in_ = nullptr;
    size_t inPos_ = 0;
    uint8_t rAcc_;
    int rLeft_;
    std::vector<uint8_t> out_;
};
