// Runner scripts: what each line means, when it applies, and how a bad line is reported.
#include "platform/headless/input_script.h"
#include "platform/scan_codes.h"

#include <gtest/gtest.h>

namespace {

// Parses text that should be valid and shows the parser's own message if it is not. The failure
// does not stop the caller, so tests check the event count before they index.
InputScript parsed(const char* text) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(parseInputScript(text, script, error)) << error;
    return script;
}

TEST(InputScript, VerbsBecomePressAndReleaseOnTheirFrames) {
    const InputScript s = parsed("# a walk and a menu\n"
                                 "30 press X\n"
                                 "31 release x   # names ignore case\n"
                                 "\n"
                                 "  200 hold Right 16\n"
                                 "400 key End\n"
                                 "5 key Pad2\n"
                                 "500 close\n");
    using K = ScriptEvent::Kind;
    struct Want {
        int frame;
        K kind;
        int scanCode, padBit, line;
    };
    // Events come out in frame order, not text order: the Pad2 line is seventh in the script but
    // first here. Line numbers count comments and blank lines. A key lasts one frame (400 to 401)
    // and a hold lasts its count (200 + 16 = 216). Each input event fills either the scan code or
    // the joypad bit and leaves the other 0.
    const Want want[] = {
        {5, K::Press, 0, pad::kButton2, 7},
        {6, K::Release, 0, pad::kButton2, 7},
        {30, K::Press, scan::kX, 0, 2},
        {31, K::Release, scan::kX, 0, 3},
        {200, K::Press, scan::kRight, 0, 5},
        {216, K::Release, scan::kRight, 0, 5},
        {400, K::Press, scan::kEnd, 0, 6},
        {401, K::Release, scan::kEnd, 0, 6},
        {500, K::Close, 0, 0, 8},
    };
    // This has to be an ASSERT: with fewer events than expected the loop below would read past the
    // end of the vector.
    ASSERT_EQ(s.events.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(s.events[i].frame, want[i].frame) << i;
        EXPECT_EQ(s.events[i].kind, want[i].kind) << i;
        EXPECT_EQ(s.events[i].scanCode, want[i].scanCode) << i;
        EXPECT_EQ(s.events[i].padBit, want[i].padBit) << i;
        EXPECT_EQ(s.events[i].line, want[i].line) << i;
    }
}

TEST(InputScript, JoypadNames) {
    struct Case {
        const char* name;
        int bit;
    };
    // The lower-case "pad8" shows that joypad names ignore case as keyboard names do.
    const Case cases[] = {{"PadUp", pad::kUp},     {"PadDown", pad::kDown},
                          {"PadLeft", pad::kLeft}, {"PadRight", pad::kRight},
                          {"Pad1", pad::kButton1}, {"Pad4", pad::kButton4},
                          {"pad8", pad::kButton8}};
    for (const Case& c : cases) {
        const InputScript s = parsed((std::string("1 press ") + c.name).c_str());
        ASSERT_EQ(s.events.size(), 1u);
        EXPECT_EQ(s.events[0].padBit, c.bit) << c.name;
        EXPECT_EQ(s.events[0].scanCode, 0) << c.name;
    }
}

TEST(InputScript, BadLinesNameTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"10 press X\nten press X\n", "line 2: expected a frame number"},
        {"-3 press X", "line 1: expected a frame number"},
        {"10", "line 1: expected press"},
        {"10 jump X", "line 1: unknown action \"jump\""},
        {"10 press Banana", "line 1: unknown key \"Banana\""},
        {"10 press Pad9", "line 1: unknown key \"Pad9\""},
        {"10 press", "line 1: expected: FRAME press KEY"},
        {"10 press X Y", "line 1: expected: FRAME press KEY"},
        {"\n\n10 hold X", "line 3: expected: FRAME hold KEY FRAMES"},
        {"10 hold X 0", "line 1: hold needs a number of frames of 1 or more"},
        {"10 hold X many", "line 1: hold needs"},
        {"10 close now", "line 1: close takes nothing"},
        {"99999999999 press X", "line 1: expected a frame number"},
    };
    for (const Case& c : cases) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(parseInputScript(c.text, s, error)) << c.text;
        // Only the start of the message is compared, which lets a row such as "hold needs" stay
        // short.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << c.text << " -> " << error;
    }
}

TEST(InputScript, MissingFileIsNamed) {
    InputScript s;
    std::string error;
    // The path is expected in the message so that a user can tell which script could not be
    // opened.
    EXPECT_FALSE(loadInputScript("/nonexistent/walk.txt", s, error));
    EXPECT_NE(error.find("/nonexistent/walk.txt"), std::string::npos);
}

TEST(ScriptedInput, StateFollowsTheEventsUpToAFrame) {
    // The hold of Z for 2 frames from frame 4 places its release on frame 6, which explains the
    // checks at 5 and 7 below.
    ScriptedInput input(parsed("2 press Up\n2 press Pad1\n4 hold Z 2\n5 release Up\n7 close\n"));
    input.applyUpTo(1);
    EXPECT_EQ(input.keys()[scan::kUp], 0);
    input.applyUpTo(2);
    EXPECT_EQ(input.keys()[scan::kUp], 1);
    EXPECT_EQ(input.padBits(), pad::kButton1);
    input.applyUpTo(4);
    EXPECT_EQ(input.keys()[scan::kZ], 1);
    input.applyUpTo(5);
    EXPECT_EQ(input.keys()[scan::kUp], 0);
    // Frame 5 is the last one on which Z is held; the release of Up on the same frame must not
    // affect it.
    EXPECT_EQ(input.keys()[scan::kZ], 1);
    EXPECT_FALSE(input.closeRequested());
    // This jumps over frame 6, so the release of Z due there has to be applied together with the
    // close on 7. Events of skipped frames are caught up, not lost.
    input.applyUpTo(7);
    EXPECT_EQ(input.keys()[scan::kZ], 0);
    EXPECT_EQ(input.padBits(), pad::kButton1); // never released
    EXPECT_TRUE(input.closeRequested());
}

// Events listed out of order still apply in frame order; within a frame, in line order.
TEST(ScriptedInput, OutOfOrderLinesApplyByFrame) {
    // Sorting by frame must keep equal frames in their written order, which needs a stable sort or
    // the line number as a second key.
    ScriptedInput input(parsed("9 release X\n3 press X\n6 release X\n6 press X\n"));
    input.applyUpTo(3);
    EXPECT_EQ(input.keys()[scan::kX], 1);
    input.applyUpTo(6);
    // On frame 6 the release comes first and the press second, so X ends up held. The reverse
    // order would leave it up.
    EXPECT_EQ(input.keys()[scan::kX], 1);
    input.applyUpTo(9);
    EXPECT_EQ(input.keys()[scan::kX], 0);
}

} // namespace
