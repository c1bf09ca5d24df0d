// Fuzz target for the data files: any bytes as a compressed file, as a save slot (icon head
// stripped, then expanded through the temporary files as a load does), and as plain data that
// must come back unchanged from a compress-expand round trip, both through the game's compressor
// and through a plain one that ends strings before their longest match at places the bytes
// choose (a valid stream another tool may write). Stops the run (abort) on any broken promise: a
// wrong status, output that does not match where the stream broke, or a round trip that changes
// a byte.
#include "data/game_folder.h"
#include "data/pack_codec.h"
#include "data/slot_icon_pack.h"
#include "tests/data/plain_pack_coder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "pack fuzz: %s\n", what);
        std::abort();
    }
}

uint32_t storedLength(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    return static_cast<uint32_t>(data[0] | (data[1] << 8) | (data[2] << 16)) |
           (static_cast<uint32_t>(data[3]) << 24);
}

// One scratch folder per process, removed when the run ends. The name is kept in a leaked
// string so the clean-up at exit can still read it.
const std::string& scratch() {
    static const std::string* dir = [] {
        auto* path = new std::string((std::filesystem::temp_directory_path() /
                                      ("nl_pack_fuzz_" + std::to_string(::getpid())))
                                         .string());
        std::filesystem::create_directories(*path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratch(), ignored);
        });
        return path;
    }();
    return *dir;
}

// The expander's promise: 0 and exactly the stored length, or 573 with exactly the bytes
// produced before the break.
void checkExpansion(const PackCodec& codec, PackStatus status, const uint8_t* data, size_t size,
                    const std::vector<uint8_t>& out) {
    if (status == kPackOk) {
        check(out.size() == storedLength(data, size), "success with the wrong length");
        check(codec.lastBreak().reason == PackBreak::None, "success with a break");
    } else {
        check(status == kPackCorrupt, "unexpected status");
        check(codec.lastBreak().reason != PackBreak::None, "corrupt without a reason");
        check(out.size() == codec.lastBreak().bytesWritten, "break position disagrees");
        check(out.size() <= storedLength(data, size), "more than the stored length");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PackCodec codec; // one instance for the whole run, as in the game
    static std::vector<uint8_t> out, packed, again;

    // 1. The bytes as a compressed file.
    out.clear();
    PackStatus status = codec.expand({data, size}, out);
    checkExpansion(codec, status, data, size, out);
    if (status == kPackOk && out.size() <= (1u << 16)) {
        packed.clear();
        check(codec.compress(out, packed) == kPackOk, "recompress failed");
        again.clear();
        check(codec.expand(packed, again) == kPackOk && again == out, "recompressed differs");
    }

    // 2. The bytes as a save slot file, through files as loading does it.
    {
        static const GameFolder folder(scratch());
        static const SlotIconPack icons(folder);
        static PackCodec fileCodec(folder);
        {
            std::ofstream slot(folder.nativePath("data00.dat.ico"), std::ios::binary);
            slot.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        }
        check(icons.stripIcon("data00.dat.ico", "dsound.drv"), "strip failed");
        status = fileCodec.convertFile("dsound.drv", "HaKr8w.drv", true);
        std::ifstream in(folder.nativePath("HaKr8w.drv"), std::ios::binary);
        const std::vector<uint8_t> loaded{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
        const size_t head = SlotIconPack::kIconHeadSize;
        const uint8_t* body = size > head ? data + head : data;
        const size_t bodySize = size > head ? size - head : 0;
        checkExpansion(fileCodec, status, body, bodySize, loaded);
        out.clear();
        check(codec.expand({body, bodySize}, out) == status && out == loaded,
              "file and memory expansion differ");
    }

    // 3. The bytes as plain data: a round trip gives them back.
    packed.clear();
    check(codec.compress({data, size}, packed) == kPackOk, "compress failed");
    check(storedLength(packed.data(), packed.size()) == size, "header length wrong");
    out.clear();
    check(codec.expand(packed, out) == kPackOk, "round trip corrupt");
    check(out.size() == size && std::equal(out.begin(), out.end(), data), "round trip changed");

    // 4. The same through a coder that ends strings early: how often, and whether only once the
    // dictionary is full, follows from the bytes, so the fuzzer steers it too.
    {
        static PlainPackCoder plain;
        uint32_t seed = 2166136261u;
        for (size_t i = 0; i < size; ++i) seed = (seed ^ data[i]) * 16777619u;
        std::minstd_rand rng(seed);
        const uint32_t oneIn = 1 + (size > 0 ? data[0] % 8 : 0);
        const bool onlyWhenFull = size > 1 && (data[1] & 1) != 0;
        const std::vector<uint8_t> plainData(data, data + size);
        const std::vector<uint8_t> shortMatches = plain.compress(plainData, [&](long, bool full) {
            return (full || !onlyWhenFull) && rng() % oneIn == 0;
        });
        out.clear();
        check(codec.expand(shortMatches, out) == kPackOk, "short matches reported corrupt");
        check(out == plainData, "short matches expanded wrong");
    }
    return 0;
}
