// The tables' substitution and the scripts' flip undo themselves; failures say so and leave no
// stale text behind; tables read as text with CR LF line ends.
#include "data/data_messages.h"
#include "data/data_scrambler.h"
#include "tests/data/recording_messages.h"
#include "tests/data/sample_inputs.h"
#include "tests/data/test_files.h"

#include <gtest/gtest.h>

namespace {

// As 7 is odd, i * 7 takes all 256 byte values in each stretch of 256, and i / 256 shifts the next
// stretch by one: index 0 gives 0, index 256 gives 1.
std::vector<uint8_t> everyByte(size_t size) {
    std::vector<uint8_t> v(size);
    for (size_t i = 0; i < size; ++i) v[i] = static_cast<uint8_t>(i * 7 + i / 256);
    return v;
}

// The second expectation makes the mapping its own inverse, so one operation both scrambles and
// restores. The first rules out bytes that would pass through unchanged.
TEST(DataScrambler, TableIsItsOwnInverseAndMovesEveryByte) {
    DataScrambler scrambler;
    for (int b = 0; b < 256; ++b) {
        const uint8_t once = scrambler.substitute(static_cast<uint8_t>(b));
        EXPECT_NE(once, b) << b;
        EXPECT_EQ(scrambler.substitute(once), b) << b;
    }
}

TEST(DataScrambler, ApplyingTwiceGivesTheFileBack) {
    ScratchFolder folder;
    RecordingMessages messages;
    DataScrambler scrambler(GameFolder(folder.root()), &messages);
    const auto plain = everyByte(12345); // more than two 5000-byte blocks
    folder.write("system/items.txt", plain);

    ASSERT_TRUE(scrambler.applyToFile("system\\items.txt", "system\\joker.orz"));
    const auto packed = folder.read("system/joker.orz");
    EXPECT_NE(packed, plain);
    ASSERT_TRUE(scrambler.applyToFile("system\\joker.orz", "system\\back.txt"));
    EXPECT_EQ(folder.read("system/back.txt"), plain);
    EXPECT_TRUE(messages.log.empty());
}

TEST(DataScrambler, FilesThatWillNotOpenAreReportedInThePrintLog) {
    ScratchFolder folder;
    RecordingMessages messages;
    DataScrambler scrambler(GameFolder(folder.root()), &messages);
    folder.write("in.txt", {1, 2, 3});

    EXPECT_FALSE(scrambler.applyToFile("missing.txt", "out.txt"));
    // A missing source must leave no destination behind, not even an empty file.
    EXPECT_FALSE(folder.exists("out.txt"));
    // The source opens this time, but the destination's folder is not created on demand. The log
    // below is compared in call order.
    EXPECT_FALSE(scrambler.applyToFile("in.txt", "no_folder\\out.txt"));
    EXPECT_EQ(messages.log, (std::vector<std::string>{data_messages::kScrambleSourceFailed,
                                                      data_messages::kScrambleDestinationFailed}));
}

TEST(DataScrambler, OpenTextReadsCrLfLinesAndNeverHandsOutAStaleText) {
    ScratchFolder folder;
    DataScrambler scrambler(GameFolder(folder.root()));
    // Only a CR directly before an LF is dropped. The lone CRs, one in mid-line and one as the
    // very last byte, must come through.
    const std::string text = "1 town.map x\r\n2 forest.map y\r\n\r\nlast\rline\r";
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // Because the substitution undoes itself, scrambling the text here is all openText needs to
    // give it back.
    scrambler.apply(bytes);
    folder.write("system/filter.orz", bytes);

    TextFile f = scrambler.openText("system\\filter.orz");
    ASSERT_TRUE(f);
    // Longer than the longest line, so each fgets call returns one whole line and the vector shows
    // the line ends exactly.
    char line[64];
    std::vector<std::string> lines;
    while (std::fgets(line, sizeof line, f.get()) != nullptr) lines.emplace_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"1 town.map x\n", "2 forest.map y\n", "\n",
                                               "last\rline\r"}));
    f.reset();
    // The text file outlives the handle, so the next call has to clear it away even when its own
    // table is missing.
    EXPECT_TRUE(folder.exists("system/dllhost.out"));

    // A missing table gives nothing, and the previous table's text is not left to be read.
    EXPECT_FALSE(scrambler.openText("system\\scare.orz"));
    EXPECT_FALSE(folder.exists("system/dllhost.out"));
}

TEST(FlipFile, FlippingTwiceGivesTheFileBack) {
    ScratchFolder folder;
    const GameFolder game(folder.root());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Nothing, exactly one block, and two blocks with 2001 bytes over: the sizes where a block
    // loop could stop early or run once too often.
    const Case cases[] = {
        {"empty", {}}, {"one block", everyByte(5000)}, {"blocks", everyByte(12001)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("map/town.msc", c.bytes);
        ASSERT_TRUE(FlipFile("map\\town.msc", "map\\flipped.msc", game));
        const auto flipped = folder.read("map/flipped.msc");
        // Fatal on purpose: the loop below indexes both vectors with one counter.
        ASSERT_EQ(flipped.size(), c.bytes.size());
        for (size_t i = 0; i < flipped.size(); ++i) ASSERT_EQ(flipped[i], c.bytes[i] ^ kFlipByte);
        // XOR with the same byte cancels out, so a second flip restores the script.
        ASSERT_TRUE(FlipFile("map\\flipped.msc", "map\\back.msc", game));
        EXPECT_EQ(folder.read("map/back.msc"), c.bytes);
    }
    EXPECT_FALSE(FlipFile("map\\missing.msc", "map\\out.msc", game));
    EXPECT_FALSE(folder.exists("map/out.msc"));
}

} // namespace
