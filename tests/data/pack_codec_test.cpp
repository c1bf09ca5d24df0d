// The codec's stream, byte for byte on small inputs and against a plain second coder on large
// ones; damaged streams end with status 573 at a stated place; file conversions report failures.
#include "data/pack_codec.h"
#include "tests/data/plain_pack_coder.h"
#include "tests/data/sample_inputs.h"
#include "tests/data/test_files.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>

namespace {

std::vector<uint8_t> bytesOf(std::string_view s) {
    return {s.begin(), s.end()};
}

std::vector<uint8_t> withPadding(std::vector<uint8_t> v) {
    v.insert(v.end(), 128, 0);
    return v;
}

class PackCodecTest : public ::testing::Test {
protected:
    std::vector<uint8_t> compress(const std::vector<uint8_t>& in) {
        std::vector<uint8_t> out;
        EXPECT_EQ(codec.compress(in, out), kPackOk);
        return out;
    }
    PackStatus expand(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
        out.clear();
        return codec.expand(in, out);
    }
    PackCodec codec;
};

TEST_F(PackCodecTest, KnownStreams) {
    struct Case {
        const char* input;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        // No code at all: the length and the padding.
        {"", withPadding({0, 0, 0, 0})},
        // Three literals of 9 bits, completed with zeros.
        {"abc", withPadding({3, 0, 0, 0, 0x30, 0x98, 0x8C, 0x60})},
        // Two literals, then entry 256 ("aa") with a 1-bit code.
        {"aaaa", withPadding({4, 0, 0, 0, 0x30, 0x98, 0x60})},
        // "ab" and "bc" exist when the last "ab" is coded: 2 bits (1 00).
        {"abcab", withPadding({5, 0, 0, 0, 0x30, 0x98, 0x8C, 0x70})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(compress(bytesOf(c.input)), c.expected);
        std::vector<uint8_t> back;
        EXPECT_EQ(expand(c.expected, back), kPackOk);
        EXPECT_EQ(back, bytesOf(c.input));
    }
}

// A run of one byte is cut into strings of 1, 1, 2, 3 ... 100 bytes; from there no longer entry
// is made, so each further 100 bytes cost exactly one 8-bit code (flag + 7 bits for 99 entries).
TEST_F(PackCodecTest, StringsStopAtOneHundredBytes) {
    const size_t head = 2 + (2 + 100) * 99 / 2; // 5051 bytes up to the first 100-byte string
    const auto shortRun = compress(std::vector<uint8_t>(head, 'x'));
    const auto longRun = compress(std::vector<uint8_t>(head + 100 * 800, 'x'));
    EXPECT_EQ(longRun.size(), shortRun.size() + 800);

    std::vector<uint8_t> back;
    ASSERT_EQ(expand(longRun, back), kPackOk);
    EXPECT_EQ(back, std::vector<uint8_t>(head + 100 * 800, 'x'));
}

// Several megabytes of mixed data fill the dictionary many times over: entries are recycled
// with new meanings. The stream must equal the plain coder's bit for bit, and each side must
// expand the other's output.
TEST_F(PackCodecTest, LongMixedDataMatchesThePlainCoder) {
    std::vector<uint8_t> data;
    auto append = [&](const std::vector<uint8_t>& part) {
        data.insert(data.end(), part.begin(), part.end());
    };
    append(sample::mapFile());
    append(sample::text(600000));
    append(sample::noise(300000));
    append(sample::saveRecord());
    append(std::vector<uint8_t>(70000, 0));
    append(sample::mapFile(7));
    append(sample::noise(200000, 9));
    append(sample::text(300000, 11));

    const auto packed = compress(data);
    auto plain = std::make_unique<PlainPackCoder>();
    EXPECT_TRUE(plain->compress(data) == packed) << "streams differ";

    std::vector<uint8_t> back;
    ASSERT_EQ(expand(packed, back), kPackOk);
    EXPECT_TRUE(back == data);

    std::vector<uint8_t> plainBack;
    ASSERT_TRUE(plain->expand(packed, plainBack));
    EXPECT_TRUE(plainBack == data);
}

// Repeats are where the coders skip work (a string coded again with nothing learned in between):
// runs of short periods, runs broken off by another byte, repeats in a full dictionary, and the
// same through files, whose block buffers a repeat may straddle.
TEST_F(PackCodecTest, RepeatsMatchThePlainCoder) {
    auto periodic = [](size_t size, std::string_view period) {
        std::vector<uint8_t> v(size);
        for (size_t i = 0; i < size; ++i) v[i] = static_cast<uint8_t>(period[i % period.size()]);
        return v;
    };
    std::vector<uint8_t> broken = periodic(30000, "z");
    for (size_t i = 7000; i < broken.size(); i += 1237) broken[i] = 'q';
    std::vector<uint8_t> afterFull = sample::noise(60000, 5); // fills and recycles first
    const auto zeros = periodic(150000, std::string_view("\0", 1));
    afterFull.insert(afterFull.end(), zeros.begin(), zeros.end());
    const struct {
        const char* name;
        std::vector<uint8_t> data;
    } cases[] = {
        {"one byte", periodic(20000, "a")},
        {"period 2", periodic(20000, "ab")},
        {"period 3", periodic(20000, "abc")},
        {"period 7", periodic(20000, "abcdefg")},
        {"broken runs", broken},
        {"zeros after noise", afterFull},
        {"one byte, 200 kB", periodic(200000, "m")},
    };
    auto plain = std::make_unique<PlainPackCoder>();
    ScratchFolder folder;
    PackCodec fileCodec{GameFolder(folder.root())};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto packed = compress(c.data);
        EXPECT_TRUE(plain->compress(c.data) == packed) << "streams differ";
        std::vector<uint8_t> back;
        ASSERT_EQ(expand(packed, back), kPackOk);
        EXPECT_TRUE(back == c.data);

        folder.write("raw.bin", c.data);
        ASSERT_EQ(fileCodec.convertFile("raw.bin", "packed.bin", false), kPackOk);
        EXPECT_TRUE(folder.read("packed.bin") == packed);
        ASSERT_EQ(fileCodec.convertFile("packed.bin", "back.bin", true), kPackOk);
        EXPECT_TRUE(folder.read("back.bin") == c.data);
    }
}

// Data over two or three letters keeps giving a string's code a child in the update that follows
// it, which the next string then extends: the one place where the expander looks entries up
// instead of making them. Long enough to recycle, so found entries may also be old ones.
TEST_F(PackCodecTest, FewLetterDataExpandsLikeThePlainCoder) {
    const struct {
        std::string_view letters;
        size_t size;
        uint32_t seed;
    } cases[] = {{"ab", 5000, 1}, {"ab", 120000, 2}, {"abc", 120000, 3}, {"aab", 90000, 4}};
    auto plain = std::make_unique<PlainPackCoder>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.letters) + " " + std::to_string(c.size));
        std::vector<uint8_t> data(c.size);
        uint32_t state = c.seed;
        for (uint8_t& b : data) {
            state = state * 1664525u + 1013904223u;
            b = static_cast<uint8_t>(c.letters[(state >> 16) % c.letters.size()]);
        }
        const auto packed = plain->compress(data);
        EXPECT_TRUE(compress(data) == packed) << "streams differ";
        std::vector<uint8_t> back;
        ASSERT_EQ(expand(packed, back), kPackOk);
        EXPECT_TRUE(back == data);
    }
}

// Another coder may end a string before its longest match. The stream is just as valid: the
// expansion, with its dictionary update, gives back the input exactly, and so must ours, from
// memory and from a file, however early or late the first short string comes.
TEST_F(PackCodecTest, StreamsWithShortMatchesExpandExactly) {
    using Stop = PlainPackCoder::StopEarly;
    auto atRandom = [](uint32_t seed, bool onlyWhenFull) -> Stop {
        auto rng = std::make_shared<std::mt19937>(seed);
        return [rng, onlyWhenFull](long, bool full) {
            return (full || !onlyWhenFull) && (*rng)() % 5 == 0;
        };
    };
    auto onceAfter = [](long codesBefore) -> Stop {
        auto done = std::make_shared<bool>(false);
        return [done, codesBefore](long codes, bool) {
            if (*done || codes < codesBefore) return false;
            return *done = true;
        };
    };
    const auto text = sample::text(150000, 5);
    const auto map = sample::mapFile(2);
    const auto noise = sample::noise(90000, 3);
    const struct {
        const char* name;
        const std::vector<uint8_t>& data;
        Stop stop;
    } cases[] = {
        {"text, from the start", text, atRandom(1, false)},
        {"text, once full", text, atRandom(2, true)},
        {"text, one short string", text, onceAfter(20000)},
        {"map, from the start", map, atRandom(3, false)},
        {"map, once full", map, atRandom(4, true)},
        {"map, one short string", map, onceAfter(3)},
        {"random bytes, from the start", noise, atRandom(5, false)},
        {"random bytes, once full", noise, atRandom(6, true)},
        {"random bytes, one short string", noise, onceAfter(40000)},
    };
    auto plain = std::make_unique<PlainPackCoder>();
    ScratchFolder folder;
    PackCodec fileCodec{GameFolder(folder.root())};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto packed = plain->compress(c.data, c.stop);
        ASSERT_FALSE(packed == compress(c.data)) << "no string was cut short";
        std::vector<uint8_t> back;
        ASSERT_TRUE(plain->expand(packed, back));
        ASSERT_TRUE(back == c.data) << "the plain expansion itself differs";

        EXPECT_EQ(expand(packed, back), kPackOk);
        EXPECT_EQ(codec.lastBreak().reason, PackBreak::None);
        EXPECT_EQ(back.size(), c.data.size());
        const auto firstWrong =
            std::mismatch(back.begin(), back.end(), c.data.begin(), c.data.end());
        EXPECT_TRUE(firstWrong.first == back.end())
            << "wrong from byte " << (firstWrong.first - back.begin());

        folder.write("short.bin", packed);
        EXPECT_EQ(fileCodec.convertFile("short.bin", "back.bin", true), kPackOk);
        EXPECT_TRUE(folder.read("back.bin") == c.data);
    }
}

// Damaged streams always end, never read past the tables, and keep what was expanded so far.
TEST_F(PackCodecTest, DamagedStreamsStopWithCorruptStatus) {
    std::vector<uint8_t> hugeLength = withPadding({0xFF, 0xFF, 0xFF, 0xFF, 0x30, 0x98, 0x8C, 0x60});
    struct Case {
        const char* name;
        std::vector<uint8_t> stream;
        PackBreak reason;
        size_t kept; // bytes of output left
        uint64_t bitOffset;
    };
    const Case cases[] = {
        {"empty file", {}, PackBreak::ShortHeader, 0, 0},
        {"short header", {3, 0, 0}, PackBreak::ShortHeader, 0, 24},
        // a, b, c, then 1 11: code 259 while only 256 and 257 exist.
        {"undefined code", {6, 0, 0, 0, 0x30, 0x98, 0x8C, 0x7C}, PackBreak::UndefinedCode, 3, 59},
        // The first literal needs 9 bits; only 8 are there.
        {"bits run out", {3, 0, 0, 0, 0x30}, PackBreak::OutOfBits, 0, 32},
        // "abc", then 5 + 1024 zero bits read as 114 literal zeros, then the file ends.
        {"huge length", hugeLength, PackBreak::OutOfBits, 3 + 114, 32 + 27 + 114 * 9},
        // "aaaa" under a header of 3: the last string would run past the stored length.
        {"string past length", withPadding({3, 0, 0, 0, 0x30, 0x98, 0x60}), PackBreak::TooLong, 3,
         32 + 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> out;
        EXPECT_EQ(expand(c.stream, out), kPackCorrupt);
        EXPECT_EQ(codec.lastBreak().reason, c.reason);
        EXPECT_EQ(out.size(), c.kept);
        EXPECT_EQ(codec.lastBreak().bytesWritten, c.kept);
        EXPECT_EQ(codec.lastBreak().bitOffset, c.bitOffset);
    }
    std::vector<uint8_t> out;
    expand({6, 0, 0, 0, 0x30, 0x98, 0x8C, 0x7C}, out);
    EXPECT_EQ(codec.lastBreak().code, 259);
    EXPECT_EQ(codec.lastBreak().nextCode, 258);
    // The output is reserved up front, but a damaged header cannot make the expander take more
    // than the stream could hold (a code takes two bits at least and gives 100 bytes at most):
    // the 4 GiB promised above are never asked for.
    std::vector<uint8_t> hugeOut;
    expand(hugeLength, hugeOut);
    EXPECT_LE(hugeOut.capacity(), (hugeLength.size() - 4) * 8 / 2 * 100);
    // A length of 0 never looks at what follows.
    EXPECT_EQ(expand({0, 0, 0, 0, 0xFF, 0xFF}, out), kPackOk);
    EXPECT_TRUE(out.empty());
}

// A stream cut off in a long run of literals in a full dictionary (noise) keeps every code that
// is whole, from memory and from a file alike, and says where the broken one starts.
TEST_F(PackCodecTest, StreamsCutInARunOfLiteralsKeepEveryWholeCode) {
    const auto data = sample::noise(150000, 12);
    const auto packed = compress(data);
    ScratchFolder folder;
    PackCodec fileCodec{GameFolder(folder.root())};
    for (const size_t cut : {size_t{120001}, size_t{133333}, size_t{150000}}) {
        SCOPED_TRACE(cut);
        const std::vector<uint8_t> stream(packed.begin(), packed.begin() + cut);
        std::vector<uint8_t> out;
        ASSERT_EQ(expand(stream, out), kPackCorrupt);
        const PackBreakInfo broke = codec.lastBreak();
        EXPECT_EQ(broke.reason, PackBreak::OutOfBits);
        EXPECT_EQ(broke.bytesWritten, out.size());
        ASSERT_LE(out.size(), data.size());
        EXPECT_TRUE(std::equal(out.begin(), out.end(), data.begin()));
        // Nothing whole was left unread: the broken code starts in the last 13 bits (a code
        // takes at most 14), and all before it went to the output, which matches the input.
        EXPECT_LE(broke.bitOffset, cut * 8);
        EXPECT_GT(broke.bitOffset + 14, cut * 8);
        folder.write("cut.bin", stream);
        EXPECT_EQ(fileCodec.convertFile("cut.bin", "back.bin", true), kPackCorrupt);
        EXPECT_TRUE(folder.read("back.bin") == out);
        EXPECT_EQ(fileCodec.lastBreak().bitOffset, broke.bitOffset);
    }
}

// Files go through fixed buffers in blocks; the result must be the in-memory stream exactly.
TEST_F(PackCodecTest, FileConversionMatchesMemory) {
    ScratchFolder folder;
    PackCodec fileCodec{GameFolder(folder.root())};
    const auto data = sample::mapFile(3);
    folder.write("map/town.map", data);

    ASSERT_EQ(fileCodec.convertFile("map\\town.map", "map\\packed.map", false), kPackOk);
    EXPECT_TRUE(folder.read("map/packed.map") == compress(data));
    ASSERT_EQ(fileCodec.convertFile("map\\packed.map", "map\\back.map", true), kPackOk);
    EXPECT_TRUE(folder.read("map/back.map") == data);
}

TEST_F(PackCodecTest, FileFailuresAreReported) {
    ScratchFolder folder;
    PackCodec fileCodec{GameFolder(folder.root())};
    folder.write("in.bin", sample::text(200000));

    // A missing input still creates (empties) the output, as the game has always done.
    folder.write("out.bin", {1, 2, 3});
    EXPECT_EQ(fileCodec.convertFile("missing.bin", "out.bin", true), kPackCannotOpen);
    EXPECT_TRUE(folder.exists("out.bin"));
    EXPECT_TRUE(folder.read("out.bin").empty());

    EXPECT_EQ(fileCodec.convertFile("in.bin", "no_such_folder\\out.bin", false), kPackCannotOpen);

    // A full disk: every write fails and the conversion says so.
    PackCodec rootCodec;
    const std::string in = folder.file("in.bin").string();
    EXPECT_EQ(rootCodec.convertFile(in, "/dev/full", false), kPackWriteFailed);
    ASSERT_EQ(fileCodec.convertFile("in.bin", "packed.bin", false), kPackOk);
    EXPECT_EQ(rootCodec.convertFile(folder.file("packed.bin").string(), "/dev/full", true),
              kPackWriteFailed);
}

} // namespace
