// The coder's two loops and its bit packing. The stream: a 4-byte length, then for each string
// a flag bit (0 literal, 1 dictionary entry) and 8 bits of the byte or `width` bits of the entry
// number, most significant bit first, then zero bits to the end of the byte and 128 zero bytes.
#include "data/pack_codec.h"

#include "data/pack_dictionary.h"
#include "data/pack_expand_dictionary.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <sys/types.h>

using namespace pack;

namespace {

constexpr size_t kIoBlock = 1 << 16;
constexpr int kPaddingBytes = 128;

// Input bytes from memory or from a file read in blocks through a fixed buffer.
struct ByteSource {
    const uint8_t* cur = nullptr;
    const uint8_t* end = nullptr;
    const uint8_t* windowStart = nullptr;
    uint64_t consumedBefore = 0;
    std::FILE* file = nullptr;
    uint8_t* buffer = nullptr;
    bool readError = false;

    bool refill() {
        if (file == nullptr) return false;
        consumedBefore += static_cast<uint64_t>(end - windowStart);
        const size_t n = std::fread(buffer, 1, kIoBlock, file);
        if (n == 0 && std::ferror(file)) readError = true;
        windowStart = cur = buffer;
        end = buffer + n;
        return n > 0;
    }
    int get() {
        if (cur == end && !refill()) return -1;
        return *cur++;
    }
    uint64_t offset() const { return consumedBefore + static_cast<uint64_t>(cur - windowStart); }
};

// Where output bytes go: the coders write straight into a window, which is either the tail of
// the caller's vector (grown when full) or a fixed block buffer handed to a file when full.
struct ByteSink {
    uint8_t* cur = nullptr;
    uint8_t* limit = nullptr;
    uint8_t* buffer = nullptr; // file: the block buffer (kIoBlock bytes)
    std::FILE* file = nullptr;
    std::vector<uint8_t>* vec = nullptr;
    bool failed = false;

    void toFile(std::FILE* f, uint8_t* block) {
        file = f;
        buffer = cur = block;
        limit = block + kIoBlock;
    }
    // Appends to v; room is made with expect() or as bytes arrive.
    void toVector(std::vector<uint8_t>& v) {
        vec = &v;
        cur = limit = v.data() + v.size();
    }
    // Room for n more bytes in a vector without growing it again (files: nothing to do).
    void expect(uint64_t n) {
        if (vec == nullptr || static_cast<uint64_t>(limit - cur) >= n) return;
        const size_t used = static_cast<size_t>(cur - vec->data());
        vec->resize(used + static_cast<size_t>(n));
        cur = vec->data() + used;
        limit = vec->data() + vec->size();
    }
    // Where the bytes still in reach begin (the vector's start, or the file block's).
    const uint8_t* start() const { return file != nullptr ? buffer : vec->data(); }
    // Room for n more bytes at cur (n at most kIoBlock).
    void reserve(size_t n) {
        if (static_cast<size_t>(limit - cur) < n) makeRoom(n);
    }
    void makeRoom(size_t n) {
        if (file != nullptr) {
            flush();
            return;
        }
        const size_t used = static_cast<size_t>(cur - vec->data());
        vec->resize(std::max({vec->size() * 2, used + n, size_t{4096}}));
        cur = vec->data() + used;
        limit = vec->data() + vec->size();
    }
    // Hands the bytes written so far to the file, or trims the vector to them.
    void flush() {
        if (file != nullptr) {
            const size_t used = static_cast<size_t>(cur - buffer);
            if (used > 0 && std::fwrite(buffer, 1, used, file) != used) failed = true;
            cur = buffer;
        } else if (vec != nullptr) {
            vec->resize(static_cast<size_t>(cur - vec->data()));
            limit = cur;
        }
    }
    void put(uint8_t b) {
        if (cur == limit) makeRoom(1);
        *cur++ = b;
    }
    void write(const uint8_t* p, size_t n) {
        while (n > 0) {
            if (cur == limit) makeRoom(1);
            const size_t chunk = std::min(n, static_cast<size_t>(limit - cur));
            std::memcpy(cur, p, chunk);
            cur += chunk;
            p += chunk;
            n -= chunk;
        }
    }
};

// Packs values most significant bit first; a byte leaves as soon as it is full.
struct BitWriter {
    ByteSink& sink;
    uint64_t acc = 0;
    int pending = 0; // bits in acc not yet written, always below 8 between calls

    void put(uint32_t value, int bits) {
        acc = (acc << bits) | value;
        pending += bits;
        while (pending >= 8) {
            pending -= 8;
            sink.put(static_cast<uint8_t>(acc >> pending));
        }
    }
    // The last partial byte is completed with zero bits; an empty one writes nothing.
    void finish() {
        if (pending > 0) sink.put(static_cast<uint8_t>(acc << (8 - pending)));
        pending = 0;
    }
};

// Reads values most significant bit first. Running out of file is reported, never papered over:
// the caller stops there.
struct BitReader {
    ByteSource& src;
    uint64_t acc = 0;
    int count = 0; // unread bits in acc (the lowest `count` bits)

    // Tops the accumulator up to at least `bits` unread bits, reading ahead while it has room.
    bool ensure(int bits) {
        if (count >= bits) return true;
        if (src.end - src.cur >= 8) {
            // Away from the end of the window: whole bytes in one big-endian load.
            uint64_t word;
            std::memcpy(&word, src.cur, 8);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
            word = __builtin_bswap64(word); // the stream is most significant bit first
#endif
            const int n = (63 - count) >> 3; // bytes that fit (count < 14 here, so 6 or 7)
            acc = (acc << (8 * n)) | (word >> (64 - 8 * n));
            count += 8 * n;
            src.cur += n;
            return true;
        }
        while (count <= 56) {
            const int b = src.get();
            if (b < 0) break;
            acc = (acc << 8) | static_cast<uint64_t>(b);
            count += 8;
        }
        return count >= bits;
    }
    uint32_t peek(int bits) const {
        return static_cast<uint32_t>(acc >> (count - bits)) & ((1u << bits) - 1);
    }
    uint32_t take(int bits) {
        count -= bits;
        return static_cast<uint32_t>(acc >> count) & ((1u << bits) - 1);
    }
    uint64_t bitPosition() const {
        return src.offset() * 8 - static_cast<uint64_t>(count);
    }
};

// The most output a stream of `packedBytes` bytes (after its length header) can hold whatever
// its header says: every code takes at least two bits and yields at most kMaxString bytes.
uint64_t expansionBound(uint64_t packedBytes) {
    return packedBytes * 8 / 2 * kMaxString;
}

} // namespace

struct PackCodec::Tables {
    // The tables come straight from the system: zeroed, which the expander's child tables need,
    // and aligned to 2 MiB and marked for a huge page where the system has them. Then the first
    // conversion of a process does not fault in some hundred small pages one by one, which on a
    // virtual machine costs more than the conversion itself.
    static constexpr size_t kHugePage = size_t{2} << 20;
    static size_t mappedSize(size_t size) { return (size + kHugePage - 1) / kHugePage * kHugePage; }
    static void* operator new(size_t size) {
        const size_t want = mappedSize(size);
        void* const area = mmap(nullptr, want + kHugePage, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (area == MAP_FAILED) throw std::bad_alloc();
        // Keep the aligned part only.
        const auto start = reinterpret_cast<uintptr_t>(area);
        const uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
        if (aligned > start) munmap(area, aligned - start);
        munmap(reinterpret_cast<void*>(aligned + want), start + kHugePage - aligned);
        madvise(reinterpret_cast<void*>(aligned), want, MADV_HUGEPAGE); // a hint; fine without
        return reinterpret_cast<void*>(aligned);
    }
    static void operator delete(void* memory, size_t size) { munmap(memory, mappedSize(size)); }

    Dictionary dict;        // the compressor's
    ExpandDictionary xdict; // the expander's
    uint8_t inBuffer[kIoBlock];
    uint8_t outBuffer[kIoBlock];
    PackBreakInfo lastBreak;

    PackStatus runCompressor(ByteSource& src, ByteSink& sink, uint64_t inputSize);
    PackStatus runExpander(ByteSource& src, ByteSink& sink);
    // Kept out of line: the rare path, which would otherwise crowd the expander's hot loop.
    [[gnu::noinline]] PackStatus expandSearching(BitReader& bits, ByteSink& sink, uint32_t length,
                                                 uint64_t total, int width, int capacity, int p,
                                                 int m, int code, const uint8_t* str);
    uint64_t expandLiteralRun(BitReader& bits, ByteSink& sink, uint64_t room, int& p);
};

// Compressor: longest match along the tree, emit it, let the dictionary learn, and start the next
// string with the byte that did not match. Each entry on the matched path is moved to the newest
// end of the use list, shallowest newest and each deeper one directly older than its parent.
PackStatus PackCodec::Tables::runCompressor(ByteSource& src, ByteSink& sink, uint64_t inputSize) {
    if (inputSize > UINT32_MAX) return kPackWriteFailed; // the length would not fit its header
    dict.reset();
    for (int i = 0; i < 4; ++i) sink.put(static_cast<uint8_t>(inputSize >> (8 * i)));

    BitWriter bits{sink};
    uint8_t str[kMaxString];
    int width = 1;
    int capacity = 2;
    int p = kNil;
    int m = 0;
    uint64_t bytesRead = 0;
    bool learned = true;    // whether the last update changed the dictionary
    bool pGotChild = false; // whether p gained a child after its match ended
    int a = src.get();
    while (a >= 0) {
        int cur = a;
        int k = 0;
        int y;
        if (!learned && a == str[0] && src.end - src.cur >= m &&
            std::memcmp(src.cur, str + 1, static_cast<size_t>(m - 1)) == 0 &&
            dict.findChild(p, src.cur[m - 1]) == kNil) {
            // The string just coded comes again, with nothing learned in between (a long run of
            // one byte value): the match ends at the same code, whose entries are still the
            // newest ones in order, so the walk and the move are skipped.
            cur = p;
            k = m;
            y = src.cur[m - 1];
            src.cur += m;
        } else {
            // Longest match along the tree. The use list is not consulted while matching, so
            // each matched entry is taken out of it on the way and strung below the one before;
            // the string then goes to the newest end in one piece, shallowest newest.
            // The input is read through local pointers, which stay in registers.
            int top = kNil;
            int shallower = UseList::kScratch;
            const uint8_t* in = src.cur;
            const uint8_t* inEnd = src.end;
            int byte = a;
            for (;;) {
                if (cur >= kFirstEntry) {
                    dict.unlink(cur);
                    dict.older[shallower] = static_cast<uint16_t>(cur);
                    dict.newer[cur] = static_cast<uint16_t>(shallower);
                    top = shallower == UseList::kScratch ? cur : top;
                    shallower = cur;
                }
                str[k++] = static_cast<uint8_t>(byte);
                if (in == inEnd) {
                    src.cur = in;
                    if (!src.refill()) {
                        y = -1;
                        in = src.cur;
                        break;
                    }
                    in = src.cur;
                    inEnd = src.end;
                }
                y = *in++;
                const int d = dict.findChild(cur, y);
                if (d == kNil) break;
                cur = d;
                byte = y;
            }
            src.cur = in;
            if (top != kNil) dict.attachAtNewestEnd(shallower, top);
        }
        bytesRead += static_cast<uint64_t>(k);
        if (cur < kFirstEntry) {
            bits.put(static_cast<uint32_t>(cur), 9);
        } else {
            const int n = dict.entryCount();
            while (capacity <= n) {
                capacity *= 2;
                ++width;
            }
            bits.put((1u << width) | static_cast<uint32_t>(cur - kFirstEntry), width + 1);
        }
        // The match of the previous string stopped because p had no child str[0]; only the
        // previous update can have given it one since (a run that repeats it), and it says so.
        learned = dict.update(str, k, p, m, !pGotChild, cur);
        pGotChild = dict.watchGotChild;
        p = cur;
        m = k;
        a = y;
    }
    bits.finish();
    for (int i = 0; i < kPaddingBytes; ++i) sink.put(0);
    // A file that could not be read to the end (or changed size meanwhile) would leave a header
    // that lies about the data: report it instead of handing out a broken file.
    if (src.readError || bytesRead != inputSize) return kPackCannotOpen;
    return kPackOk;
}

namespace {

// Reads one code (a literal of 9 bits or an entry of 1 + width bits) and returns it, or -1 when
// the stream breaks there: the file ends inside the code, or the code names an entry that is not
// defined yet. `broke` then says which and where.
[[gnu::always_inline]] inline int readCode(BitReader& bits, int width, int nextCode, uint64_t total,
                                           PackBreakInfo& broke) {
    int code = -1;
    if (bits.ensure(1 + 13)) { // room for the longest code: no further checks
        if (bits.take(1) == 0) {
            code = static_cast<int>(bits.take(8));
        } else {
            code = static_cast<int>(bits.take(width)) + kFirstEntry;
        }
    } else {
        const uint64_t codeStart = bits.bitPosition();
        if (bits.ensure(1)) {
            if (bits.take(1) == 0) {
                if (bits.ensure(8)) code = static_cast<int>(bits.take(8));
            } else if (bits.ensure(width)) {
                code = static_cast<int>(bits.take(width)) + kFirstEntry;
            }
        }
        if (code < 0) {
            broke.reason = PackBreak::OutOfBits;
            broke.bitOffset = codeStart;
            broke.bytesWritten = total;
            broke.code = code;
            broke.nextCode = nextCode;
            return -1;
        }
    }
    // Only an entry can be undefined (all literals exist); its code took 1 + width bits.
    if (code >= nextCode) {
        broke.reason = PackBreak::UndefinedCode;
        broke.bitOffset = bits.bitPosition() - static_cast<uint64_t>(1 + width);
        broke.bytesWritten = total;
        broke.code = code;
        broke.nextCode = nextCode;
        return -1;
    }
    return code;
}

} // namespace

// Expander: read a code, walk it up to its byte (moving each entry to the newest end, deepest
// first, which leaves the same order the compressor's matching made), write the string reversed,
// then learn exactly as the compressor did. Damaged input stops at the first code that cannot be
// decoded; see PackBreak for each case. This loop relies on the stream keeping to the longest
// match; at the first string that does not, the rest goes to expandSearching().
PackStatus PackCodec::Tables::runExpander(ByteSource& src, ByteSink& sink) {
    xdict.reset();
    lastBreak = PackBreakInfo{};
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i) {
        const int b = src.get();
        if (b < 0) {
            lastBreak.reason = PackBreak::ShortHeader;
            lastBreak.bitOffset = src.offset() * 8;
            return kPackCorrupt;
        }
        length |= static_cast<uint32_t>(b) << (8 * i);
    }
    lastBreak.storedLength = length;

    // The output is known in advance: the stored length, or less when the stream is too short
    // to hold that much (a damaged header cannot make the coder reserve more than it can fill).
    if (src.file == nullptr) {
        sink.expect(
            std::min<uint64_t>(length, expansionBound(static_cast<uint64_t>(src.end - src.cur))));
    }

    BitReader bits{src};
    int width = 1;
    int capacity = 2;
    int p = kNil;
    int m = 0;
    bool learned = true; // whether the last update changed the dictionary
    uint64_t total = 0;
    while (total < length) {
        // Runs of literals in a full dictionary take a loop of their own.
        if (m == 1 && xdict.madeCount == 0 && xdict.nextCode == kCodeCount &&
            capacity > xdict.entryCount()) {
            const uint64_t n = expandLiteralRun(bits, sink, length - total, p);
            if (n > 0) {
                total += n;
                learned = true;
                continue;
            }
        }
        if (xdict.entryCount() >= capacity) {
            capacity *= 2;
            ++width;
        }
        const int code = readCode(bits, width, xdict.nextCode, total, lastBreak);
        if (code < 0) return kPackCorrupt;

        const int len = infoLength(xdict.info[code]);
        const uint64_t room = length - total;
        if (static_cast<uint64_t>(len) > room) {
            // The last string runs past the stored length: keep only what the header promised.
            // (A literal always fits, so this is an entry of 1 + width bits.)
            uint8_t str[kMaxString];
            int c = code;
            for (int i = len - 1; i > 0; --i, c = infoParent(xdict.info[c])) {
                str[i] = infoByte(xdict.info[c]);
            }
            str[0] = static_cast<uint8_t>(c);
            sink.write(str, static_cast<size_t>(room));
            lastBreak.reason = PackBreak::TooLong;
            lastBreak.bitOffset = bits.bitPosition() - static_cast<uint64_t>(1 + width);
            lastBreak.bytesWritten = length;
            return kPackCorrupt;
        }

        sink.reserve(static_cast<size_t>(len));
        uint8_t* const str = sink.cur;
        if (code == p && !learned && sink.cur - sink.start() >= len) {
            // The string just written, again, with nothing learned in between (a long run of
            // one byte value): its entries are still the newest ones in order, so only its bytes
            // are needed, and they are right behind.
            std::memcpy(str, str - len, static_cast<size_t>(len));
        } else {
            // Walk up to the single byte, writing the string straight into the output from the
            // back. The same walk takes each entry out of the use list and strings them together,
            // deepest (oldest) first; the string then goes to the newest end in one piece. Each
            // entry costs the same whatever its neighbours are, with nothing to guess.
            int c = code;
            int deeper = UseList::kScratch;
            for (int i = len - 1; i > 0; --i) {
                const uint32_t info = xdict.info[c];
                str[i] = infoByte(info);
                xdict.unlink(c);
                xdict.newer[deeper] = static_cast<uint16_t>(c);
                xdict.older[c] = static_cast<uint16_t>(deeper);
                deeper = c;
                c = infoParent(info);
            }
            if (len > 1) xdict.attachAtNewestEnd(code, deeper);
            str[0] = static_cast<uint8_t>(c);
        }
        sink.cur += len;
        const Update update = xdict.update(str, len, p, m, code);
        if (update == Update::NeedsSearch) {
            return expandSearching(bits, sink, length, total, width, capacity, p, m, code, str);
        }
        learned = update == Update::Learned;
        total += static_cast<uint64_t>(len);
        p = code;
        m = len;
    }
    return kPackOk;
}

// The rest of a stream that does not keep to the longest match, from the string `code` just
// written at `str` (its update still to do) on: every update searches the tree for the entries
// that exist already, as the compressor's does, so any valid stream expands exactly. The
// compressor's dictionary is built once from the expander's entries and use order.
PackStatus PackCodec::Tables::expandSearching(BitReader& bits, ByteSink& sink, uint32_t length,
                                              uint64_t total, int width, int capacity, int p, int m,
                                              int code, const uint8_t* str) {
    dict.rebuild(xdict, [this](int e) {
        const uint32_t info = xdict.info[e];
        return std::pair{infoParent(info), static_cast<int>(infoByte(info))};
    });
    int len = infoLength(xdict.info[code]);
    for (;;) {
        dict.update(str, len, p, m);
        total += static_cast<uint64_t>(len);
        p = code;
        m = len;
        if (total >= length) return kPackOk;

        if (dict.entryCount() >= capacity) {
            capacity *= 2;
            ++width;
        }
        code = readCode(bits, width, dict.nextCode, total, lastBreak);
        if (code < 0) return kPackCorrupt;
        // Walk up to the single byte: the bytes come last first, and the entries are moved to
        // the newest end as in the loop above.
        uint8_t reversed[kMaxString];
        len = 0;
        int c = code;
        int deeper = UseList::kScratch;
        while (c >= kFirstEntry) {
            const uint32_t pb = dict.parentAndByte[c];
            reversed[len++] = static_cast<uint8_t>(pb);
            dict.unlink(c);
            dict.newer[deeper] = static_cast<uint16_t>(c);
            dict.older[c] = static_cast<uint16_t>(deeper);
            deeper = c;
            c = static_cast<int>(pb >> 8);
        }
        reversed[len++] = static_cast<uint8_t>(c);
        if (len > 1) dict.attachAtNewestEnd(code, deeper);

        const uint64_t room = length - total;
        const int keep = static_cast<uint64_t>(len) > room ? static_cast<int>(room) : len;
        sink.reserve(static_cast<size_t>(len));
        uint8_t* const out = sink.cur;
        for (int i = 0; i < keep; ++i) out[i] = reversed[len - 1 - i];
        sink.cur += keep;
        if (keep < len) {
            // The last string runs past the stored length: keep only what the header promised.
            lastBreak.reason = PackBreak::TooLong;
            lastBreak.bitOffset = bits.bitPosition() - static_cast<uint64_t>(1 + width);
            lastBreak.bytesWritten = length;
            return kPackCorrupt;
        }
        str = out;
    }
}

// A run of literals in a full dictionary, the bulk of data that packs badly. Each literal after
// a literal recycles the oldest entry as (previous byte, this byte), and nothing else can happen
// until a dictionary code comes, a byte repeats the one before it (the new entry then extends
// the code just read, which the general path looks after) or the pair exists already (a stream
// that did not take the longest match; the general path finds that too). The ends of the use
// list stay in registers meanwhile. Called with p a single byte, every code taken and the width
// at 13 bits; writes at most `room` bytes and returns how many, with p the last of them. Stops
// before a dictionary code and before a literal the stream holds no whole bits for.
uint64_t PackCodec::Tables::expandLiteralRun(BitReader& bits, ByteSink& sink, uint64_t room,
                                             int& p) {
    if (sink.cur == sink.limit) sink.makeRoom(1);
    const size_t run =
        static_cast<size_t>(std::min<uint64_t>(room, static_cast<uint64_t>(sink.limit - sink.cur)));
    uint8_t* out = sink.cur;
    uint8_t* const outEnd = out + run;
    int oldest = xdict.newer[kNil];
    int newest = xdict.older[kNil];
    while (out != outEnd && bits.ensure(9)) {
        const int b = static_cast<int>(bits.peek(9));
        // A pair that exists already: the stream left the longest match here.
        const int pair = ExpandDictionary::pairIndex(p, b);
        if (b > 0xFF || xdict.byteChildren[pair] != 0) break;
        bits.take(9);
        *out++ = static_cast<uint8_t>(b);
        const int e = oldest;
        oldest = xdict.newer[e];
        xdict.recycled(e);
        xdict.info[e] = packInfo(p, b, 2);
        xdict.byteChildren[pair] = 1;
        xdict.newer[newest] = static_cast<uint16_t>(e);
        xdict.older[e] = static_cast<uint16_t>(newest);
        newest = e;
        const bool repeat = b == p;
        p = b;
        if (repeat) {
            xdict.made[0] = static_cast<uint16_t>(e);
            xdict.madeCount = 1;
            break;
        }
    }
    xdict.newer[newest] = kNil;
    xdict.older[kNil] = static_cast<uint16_t>(newest);
    xdict.newer[kNil] = static_cast<uint16_t>(oldest);
    xdict.older[oldest] = kNil;
    const auto written = static_cast<uint64_t>(out - sink.cur);
    sink.cur = out;
    return written;
}

// The tables are zeroed pages from the system, touched only as conversions reach them; every
// conversion sets what it reads.
PackCodec::PackCodec(GameFolder folder) : folder_(std::move(folder)), tables_(new Tables) {}

PackCodec::~PackCodec() = default;

const PackBreakInfo& PackCodec::lastBreak() const {
    return tables_->lastBreak;
}

PackStatus PackCodec::convertFile(std::string_view inPath, std::string_view outPath, bool expand) {
    PackStatus status = kPackOk;
    std::FILE* in = folder_.open(inPath, "rb");
    if (in == nullptr) status = kPackCannotOpen;
    std::FILE* out = folder_.open(outPath, "wb"); // opened (and emptied) even without an input
    if (out == nullptr) status = kPackCannotOpen;
    if (status == kPackOk) {
        // The codec reads and writes whole blocks through its own buffers.
        std::setvbuf(in, nullptr, _IONBF, 0);
        std::setvbuf(out, nullptr, _IONBF, 0);
        status = convertStreams(in, out, expand);
    }
    if (in != nullptr) std::fclose(in);
    if (out != nullptr && std::fclose(out) != 0 && status == kPackOk) status = kPackWriteFailed;
    return status;
}

PackStatus PackCodec::convertStreams(std::FILE* in, std::FILE* out, bool expand) {
    Tables& t = *tables_;
    t.lastBreak = PackBreakInfo{};
    ByteSource src;
    src.file = in;
    src.buffer = t.inBuffer;
    ByteSink sink;
    sink.toFile(out, t.outBuffer);

    PackStatus status;
    if (expand) {
        status = t.runExpander(src, sink);
        if (status == kPackOk && src.readError) status = kPackCorrupt;
    } else {
        const off_t start = ftello(in);
        if (start < 0 || fseeko(in, 0, SEEK_END) != 0) return kPackCannotOpen;
        const off_t end = ftello(in);
        if (end < 0 || fseeko(in, start, SEEK_SET) != 0) return kPackCannotOpen;
        status = t.runCompressor(src, sink, static_cast<uint64_t>(end - start));
    }
    sink.flush();
    if (std::fflush(out) != 0) sink.failed = true;
    // A write failure does not stop the conversion, but it is reported unless a later failure
    // (a corrupt stream) took its place.
    if (sink.failed && status != kPackCorrupt && status != kPackCannotOpen) {
        status = kPackWriteFailed;
    }
    return status;
}

PackStatus PackCodec::compress(std::span<const uint8_t> in, std::vector<uint8_t>& out) {
    Tables& t = *tables_;
    t.lastBreak = PackBreakInfo{};
    ByteSource src;
    src.cur = src.windowStart = in.data();
    src.end = in.data() + in.size();
    ByteSink sink;
    sink.toVector(out);
    // Most game files pack to well under a quarter; anything larger grows the vector.
    sink.expect(in.size() / 4 + 256);
    const PackStatus status = t.runCompressor(src, sink, in.size());
    sink.flush();
    return status;
}

PackStatus PackCodec::expand(std::span<const uint8_t> in, std::vector<uint8_t>& out) {
    Tables& t = *tables_;
    ByteSource src;
    src.cur = src.windowStart = in.data();
    src.end = in.data() + in.size();
    ByteSink sink;
    sink.toVector(out); // the expander reserves the stored length
    const PackStatus status = t.runExpander(src, sink);
    sink.flush();
    return status;
}
