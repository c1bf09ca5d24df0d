// The command-line switch, the sleep of the frame pacing and the screenshot file names.
#include "app/command_line.h"
#include "app/frame_pacing.h"
#include "app/screen_shot.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace {

// The match is made at the very start of the line and needs just two characters: "-Efoo" gives 2,
// but " -E" with its leading space gives 1, as do an empty line and null.
TEST(CommandLine, OnlyALeadingDashEOrDasheSelectsFrequentEncounters) {
    struct Case {
        const char* line;
        int rate;
    };
    const Case cases[] = {{"-E", 2}, {"-e", 2},  {"-Efoo", 2}, {"-e -x", 2}, {"x-E", 1},
                          {"-F", 1}, {" -E", 1}, {"", 1},      {"-", 1},     {nullptr, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(encounterRateFor(c.line), c.rate) << (c.line ? c.line : "null");
}

TEST(FramePacing, SleepsWhatIsLeftOfTheFrameAndNeverMore) {
    struct Case {
        int frameClock, now, sleep;
    };
    // The sleep is 35 less the time since frameClock, held between 0 and 35: 1010 - 1000 leaves
    // 25, 20 - (-10) leaves 5, and 900 - 1000 would give 135 but is held at 35.
    const Case cases[] = {
        {1000, 1000, 35}, {1000, 1010, 25},
        {1000, 1035, 0},  {1000, 1050, 0}, // a 50 ms frame: the next starts at once
        {1000, 900, 35}, // a clock that went back never sleeps longer than a frame
        {-10, 20, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frameSleepMs(c.frameClock, c.now), c.sleep) << c.frameClock << " " << c.now;
    }
}

// The milliseconds have 0x400 added, which keeps them at three hex digits: 0 gives 400, 500
// (0x1f4) gives 5f4, 999 (0x3e7) gives 7e7.
TEST(ScreenShotName, Base36SecondsThenHexMilliseconds) {
    EXPECT_EQ(ScreenShot::nameAt("shot\\", 1'260'000'000, 500), "shot\\NIGHTLARKku66805f4.bmp");
    EXPECT_EQ(ScreenShot::nameAt("shot\\", 1'260'000'000, 0), "shot\\NIGHTLARKku6680400.bmp");
    EXPECT_EQ(ScreenShot::nameAt("", 2'000'000'000, 999), "NIGHTLARKx2qxvk7e7.bmp");
}

TEST(ScreenShotName, CurrentNameHasNoUpperCaseAfterTheProductName) {
    char name[ScreenShot::kNameSize];
    ScreenShot().makeName("shot\\", name);
    const std::string s(name);
    ASSERT_EQ(s.rfind("shot\\NIGHTLARK", 0), 0u);
    // 14 for "shot\NIGHTLARK", 9 for six base-36 and three hex digits, 4 for ".bmp".
    ASSERT_GE(s.size(), 14u + 9u + 4u);
    EXPECT_EQ(s.substr(s.size() - 4), ".bmp");
    for (char c : s.substr(14)) EXPECT_FALSE(std::isupper(static_cast<unsigned char>(c))) << s;
}

} // namespace
