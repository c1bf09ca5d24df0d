// The little-endian reader and writer: every width both ways, a short input found once and
// for good, and one transfer function serving both directions.
#include "platform/byte_stream.h"

#include <gtest/gtest.h>

namespace {

TEST(ByteStream, EveryWidthIsLittleEndianBothWays) {
    ByteWriter w;
    w.u8(0xAB);
    w.u16(0x1234);
    w.u32(0xDEADBEEFu);
    w.i16(-2);
    w.i32(-123456789);
    const std::vector<uint8_t> expected = {0xAB, 0x34, 0x12, 0xEF, 0xBE, 0xAD, 0xDE,
                                           0xFE, 0xFF, 0xEB, 0x32, 0xA4, 0xF8};
    ASSERT_EQ(w.data(), expected);

    ByteReader r(w.data());
    EXPECT_EQ(r.u8(), 0xAB);
    EXPECT_EQ(r.u16(), 0x1234);
    EXPECT_EQ(r.u32(), 0xDEADBEEFu);
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.i32(), -123456789);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(ByteStream, RunningPastTheEndFailsForGood) {
    const uint8_t three[] = {1, 2, 3};
    ByteReader r(three, sizeof three);
    EXPECT_EQ(r.u16(), 0x0201);
    EXPECT_EQ(r.u32(), 0u); // only one byte left: nothing of it is taken
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.u8(), 0u); // the byte that was left is not handed out afterwards
    EXPECT_FALSE(r.has(0));
    EXPECT_FALSE(r.ok());

    uint8_t name[4] = {9, 9, 9, 9};
    ByteReader empty(nullptr, 10);
    empty.bytes(name, sizeof name);
    EXPECT_FALSE(empty.ok());
    EXPECT_EQ(name[0] + name[1] + name[2] + name[3], 0); // zeros, not stale bytes
}

struct Record {
    int16_t id = 0;
    uint8_t level = 0;
    int32_t money = 0;
    char tag[3] = {};
};

template <class Stream, class R> void transfer(Stream& s, R& r) {
    s.field(r.id);
    s.field(r.level);
    s.field(r.money);
    s.field(r.tag, sizeof r.tag);
}

TEST(ByteStream, OneTransferFunctionReadsWhatItWrote) {
    const Record out{-300, 7, 1000000, {'a', 'b', 0}};
    ByteWriter w;
    transfer(w, out);
    ASSERT_EQ(w.size(), 10u); // 2 + 1 + 4 + 3, no gaps

    Record in;
    ByteReader r(w.data());
    transfer(r, in);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(in.id, -300);
    EXPECT_EQ(in.level, 7);
    EXPECT_EQ(in.money, 1000000);
    EXPECT_STREQ(in.tag, "ab");

    Record cut;
    ByteReader shortInput(w.data().data(), 6);
    transfer(shortInput, cut);
    EXPECT_FALSE(shortInput.ok());
}

} // namespace
