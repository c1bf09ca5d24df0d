// Event flags: numbering, the two ways of clearing, and both save layouts.
#include "party/event_flags.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

TEST(EventFlags, SetClearAndTestByNumber) {
    EventFlags flags;
    for (int n : {0, 31, 32, 299, 28799, 28800, 32767}) {
        EXPECT_EQ(flags.test(n), 0) << n;
        flags.set(n, 7); // any non-zero value sets
        EXPECT_EQ(flags.test(n), 1) << n;
    }
    EXPECT_EQ(flags.word(0), 0x80000001u); // flag n is bit n mod 32 of word n / 32
    flags.set(31, 0);
    EXPECT_EQ(flags.test(31), 0);
    // Numbers outside the table are ignored and read as clear.
    flags.set(-1, 1);
    flags.set(32768, 1);
    EXPECT_EQ(flags.test(-1), 0);
    EXPECT_EQ(flags.test(32768), 0);
}

TEST(EventFlags, ClearKeepsTheCatalogueWhenAsked) {
    EventFlags flags;
    for (int n : {0, 300, 28799, 28800, 32767}) flags.set(n);
    flags.clear(true);
    EXPECT_EQ(flags.test(0), 0);
    EXPECT_EQ(flags.test(28799), 0);
    EXPECT_EQ(flags.test(28800), 1);
    EXPECT_EQ(flags.test(32767), 1);
    flags.clear(false);
    EXPECT_EQ(flags.test(28800), 0);

    for (int n : {0, 299, 300}) flags.set(n);
    flags.clearMapLocal();
    EXPECT_EQ(flags.test(0), 0);
    EXPECT_EQ(flags.test(299), 0);
    EXPECT_EQ(flags.test(300), 1);
}

TEST(EventFlags, WritesAndReadsBothLayouts) {
    EventFlags flags;
    for (int n : {1, 5119, 5120, 32767}) flags.set(n);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(flags.write(file, true));
    EXPECT_EQ(std::ftell(file), 4096);
    ASSERT_TRUE(flags.write(file, false));
    EXPECT_EQ(std::ftell(file), 4096 + 640);

    std::rewind(file);
    EventFlags full;
    ASSERT_TRUE(full.read(file, true));
    for (int n : {1, 5119, 5120, 32767}) EXPECT_EQ(full.test(n), 1) << n;

    // The short layout holds flags 0..5119 only; the others keep what they had.
    EventFlags shortRead;
    shortRead.set(20000);
    ASSERT_TRUE(shortRead.read(file, false));
    EXPECT_EQ(shortRead.test(1), 1);
    EXPECT_EQ(shortRead.test(5119), 1);
    EXPECT_EQ(shortRead.test(5120), 0);
    EXPECT_EQ(shortRead.test(20000), 1);

    // A file that ends early reports it.
    EXPECT_FALSE(shortRead.read(file, false));
    std::fclose(file);
}

} // namespace
