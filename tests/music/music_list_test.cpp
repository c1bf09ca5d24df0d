// The music list and the sound list share one reader: numbers by position, limits enforced.
#include "ui/name_list.h"

#include <gtest/gtest.h>

namespace {

TEST(NameList, NumbersAreLinePositionsNotTheWrittenNumbers) {
    const NameList list =
        parseNameList("3,Org\\a.org,title\r\n\n7,Org\\b.org,field\n0,c.org,x", 50, 31);
    EXPECT_EQ(list.names, (std::vector<std::string>{"Org\\a.org", "Org\\b.org", "c.org"}));
    EXPECT_TRUE(list.problems.empty());
}

TEST(NameList, BadLinesKeepTheirNumberWithoutAName) {
    struct Case {
        const char* line;
        bool ok;
    };
    const Case cases[] = {
        {"1,Org\\a.org,comment", true},
        {"-1,Org\\a.org,", true},                        // the comment may be empty after its comma
        {"1,Org\\a.org", false},                         // no third field
        {"Org\\a.org,x,y", false},                       // no number
        {"1,,x", false},                                 // no name
        {"1,Org\\a b.org,x", false},                     // blank inside the name
        {"1,Org\\a.org ,x", false},                      // blank after the name
        {"1,0123456789012345678901234567890,x", true},   // 31 bytes
        {"1,01234567890123456789012345678901,x", false}, // 32 bytes
    };
    for (const Case& c : cases) {
        const NameList list = parseNameList(std::string(c.line) + "\n2,next.wav,x\n", 256, 31);
        ASSERT_EQ(list.names.size(), 2u) << c.line;
        EXPECT_EQ(!list.names[0].empty(), c.ok) << c.line;
        EXPECT_EQ(list.problems.size(), c.ok ? 0u : 1u) << c.line;
        EXPECT_EQ(list.names[1], "next.wav") << c.line;
    }
}

TEST(NameList, LinesPastTheLimitAreReportedOnceAndDropped) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += std::to_string(i) + ",f" + std::to_string(i) + ".wav,x\n";
    const NameList list = parseNameList(text, 256, 31);
    EXPECT_EQ(list.names.size(), 256u);
    EXPECT_EQ(list.names[255], "f255.wav");
    ASSERT_EQ(list.problems.size(), 1u);
    EXPECT_EQ(list.problems[0].rfind("257行目", 0), 0u);
}

} // namespace
