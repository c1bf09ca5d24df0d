// The headless backend: virtual time, when scripted input reaches the game, the frame limit,
// and frames written as PNG files.
#include "platform/headless/headless_backend.h"
#include "platform/headless/png_file.h"
#include "platform/headless/runner_options.h"
#include "platform/kit.h"
#include "platform/scan_codes.h"
#include "platform/service.h"
#include "tests/support/unique_temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Parses a script that the test expects to be valid. EXPECT is used because ASSERT returns without
// a value and so does not compile in a function that returns one; after a parse error the test
// carries on with whatever s holds.
InputScript script(const char* text) {
    InputScript s;
    std::string error;
    EXPECT_TRUE(parseInputScript(text, s, error)) << error;
    return s;
}

TEST(HeadlessBackend, VirtualClockAdvancesOnlyByWaitsAndEventChecks) {
    HeadlessBackend b;
    EXPECT_EQ(b.nowMs(), 0u);
    b.sleepMs(35);
    EXPECT_EQ(b.nowMs(), 35u);
    b.sleepMs(0);
    // Zero and negative waits leave the clock alone. Added to the unsigned time, -10 would turn 35
    // into 25 and make the clock run backwards.
    b.sleepMs(-10);
    EXPECT_EQ(b.nowMs(), 35u);
    b.advance(100);
    EXPECT_EQ(b.nowMs(), 135u);
    // A busy wait for 35 ms that asks for events each time round ends after 35 checks.
    const uint32_t start = b.nowMs();
    int checks = 0;
    // Each event check moves the clock by 1 ms, here from 135 to 170. If it did not, a game loop
    // that waits without sleeping would never end.
    while (b.nowMs() - start < 35) {
        ASSERT_TRUE(b.pumpEvents());
        ++checks;
    }
    EXPECT_EQ(checks, 35);
}

// Frame N's events reach the game after N - 1 presented frames, at the first event check.
TEST(HeadlessBackend, EventsForFrameNArriveAfterNMinusOnePresents) {
    HeadlessOptions options;
    options.script = script("1 press X\n3 key Up\n3 press Pad3\n");
    HeadlessBackend b(std::move(options));
    ASSERT_TRUE(b.open(WindowConfig{}));
    uint8_t keys[256];
    const Surface frame(4, 4);

    b.keyboardState(keys);
    EXPECT_EQ(keys[scan::kX], 0); // nothing before the first event check
    // Nothing has been presented yet, so this check belongs to frame 1 and applies the press of X.
    ASSERT_TRUE(b.pumpEvents());
    b.keyboardState(keys);
    EXPECT_EQ(keys[scan::kX], 1);
    b.present(frame); // frame 1
    // One frame is out, so this check is for frame 2, which has no events; the two lines for frame
    // 3 must not show yet.
    ASSERT_TRUE(b.pumpEvents());
    b.keyboardState(keys);
    EXPECT_EQ(keys[scan::kUp], 0);
    EXPECT_EQ(b.controllerBits(), 0);
    b.present(frame); // frame 2
    ASSERT_TRUE(b.pumpEvents());
    // A second check within the same frame must change nothing: Up and Pad3 stay down until the
    // frame count moves on.
    ASSERT_TRUE(b.pumpEvents());
    b.keyboardState(keys);
    EXPECT_EQ(keys[scan::kUp], 1);
    EXPECT_EQ(b.controllerBits(), pad::kButton3);
    b.present(frame); // frame 3
    // Three frames are out, so frame 4 begins. "3 key Up" is a press on 3 and a release on 4, so
    // Up is released now, while X was only pressed and stays down.
    ASSERT_TRUE(b.pumpEvents());
    b.keyboardState(keys);
    EXPECT_EQ(keys[scan::kUp], 0);
    EXPECT_EQ(keys[scan::kX], 1);
}

TEST(HeadlessBackend, FrameLimitAndScriptedCloseEndTheRun) {
    HeadlessOptions limited;
    // With a limit of 2 the check after the first frame still succeeds and the one after the
    // second fails. The repeated check shows that the end is lasting.
    limited.frameLimit = 2;
    HeadlessBackend a(std::move(limited));
    const Surface frame(2, 2);
    EXPECT_TRUE(a.pumpEvents());
    a.present(frame);
    EXPECT_TRUE(a.pumpEvents());
    a.present(frame);
    EXPECT_FALSE(a.pumpEvents());
    EXPECT_FALSE(a.pumpEvents());
    EXPECT_EQ(a.framesPresented(), 2);

    HeadlessOptions closing;
    // The close on frame 2 is seen after a single present, by the same counting as for key events.
    closing.script = script("2 close\n");
    HeadlessBackend b(std::move(closing));
    EXPECT_TRUE(b.pumpEvents());
    b.present(frame);
    EXPECT_FALSE(b.pumpEvents());
}

TEST(HeadlessBackend, ShotsAndDumpsAreTheFramesPresented) {
    const UniqueTempFolder scratch("headless_backend_shots");
    const std::filesystem::path dir = scratch.path();
    std::filesystem::create_directories(dir / "dump");

    HeadlessOptions options;
    // Covers two files for one frame, a frame the run does not reach, and a folder that does not
    // exist. One failed write must not stop the remaining shots or the dump.
    options.shots = {{2, (dir / "two.png").string()},
                     {2, (dir / "two-again.png").string()},
                     {9, (dir / "never.png").string()},
                     {1, (dir / "no-such-folder" / "one.png").string()}};
    options.dumpFolder = (dir / "dump").string();
    HeadlessBackend b(std::move(options));

    Surface first(3, 2, 0xFF000000u);
    Surface second(3, 2);
    // The last two rows of the alpha test differ from opaque: 0x00FFFFFF has to come back as
    // 0xFFFFFFFF and 0x80000000 as 0xFF000000.
    const uint32_t colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu,
                                0x00FFFFFFu, 0xFF123456u, 0x80000000u};
    for (int i = 0; i < 6; ++i) second.pixels[static_cast<size_t>(i)] = colours[i];
    // Capturing has to start before the first present, since that is where the failed write for
    // frame 1 is reported.
    testing::internal::CaptureStderr();
    b.present(first);
    b.present(second);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("cannot write frame 1"), std::string::npos) << log;

    for (const char* name : {"two.png", "two-again.png", "dump/frame_000002.png"}) {
        Surface back;
        std::string error;
        ASSERT_TRUE(loadPng((dir / name).string(), back, error)) << name << ": " << error;
        ASSERT_EQ(back.width, 3);
        ASSERT_EQ(back.height, 2);
        for (int i = 0; i < 6; ++i) {
            // Saved opaque: the alpha byte is the renderer's, not the picture's.
            EXPECT_EQ(back.pixels[static_cast<size_t>(i)], colours[i] | 0xFF000000u) << name << i;
        }
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "dump" / "frame_000001.png"));
    // Shots that failed to write are reported together with those whose frame did not come, in the
    // order they were asked for: 9 before 1.
    const std::vector<FrameShot> missing = b.missingShots();
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].frame, 9);
    EXPECT_EQ(missing[1].frame, 1);
}

TEST(HeadlessBackend, WindowStandInRemembersWhatTheGameAsked) {
    HeadlessBackend b;
    WindowConfig config;
    config.width = 640;
    config.height = 480;
    config.title = "NIGHTLARK";
    EXPECT_TRUE(b.open(config));
    EXPECT_TRUE(b.isOpen());
    EXPECT_EQ(b.config().width, 640);
    b.setTitle("other");
    EXPECT_EQ(b.title(), "other");
    EXPECT_TRUE(b.screenSaverEnabled());
    b.setScreenSaverEnabled(false);
    EXPECT_FALSE(b.screenSaverEnabled());
    // A message box becomes text on stderr plus a count, so an unattended run does not wait for
    // somebody to press a button.
    testing::internal::CaptureStderr();
    b.messageBox("drum.dat", "Error (Load)");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Error (Load)"), std::string::npos);
    EXPECT_EQ(b.messageBoxes(), 1);
    b.close();
    EXPECT_FALSE(b.isOpen());
}

// Scene tests show the boot text's free-memory figure; the runner can fix it so that their
// frames match on every machine. Without the option the machine's own figure is reported.
TEST(HeadlessBackend, FixedFreeMemoryIsWhatTheKitReports) {
    HeadlessOptions options;
    // Not a whole number of pages, so no machine reports it by itself.
    options.freeMemory = 123456789u;
    HeadlessBackend fixed(options);
    {
        // The kit function finds its backend through this service, so the scope must be in place
        // before the call. The inner block ends it before the second backend is installed.
        Service<Backend>::Scope scope(fixed);
        EXPECT_EQ(DxGetFreePhysicalMemory(), 123456789u);
    }
    HeadlessBackend machine;
    Service<Backend>::Scope scope(machine);
    EXPECT_NE(DxGetFreePhysicalMemory(), 123456789u);
    EXPECT_GT(DxGetFreePhysicalMemory(), 0u);
}

TEST(RunnerOptions, EverythingTheRunnerTakes) {
    // A shot is split at its first colon, so "7:dir/b:c.png" is frame 7 and file "dir/b:c.png".
    // The -E before "--" goes to the game too, and its words are joined with single spaces.
    const char* argv[] = {
        "run",        "--game",        "build/game",    "--script", "walk.txt", "--shot",
        "120:a.png",  "--shot",        "7:dir/b:c.png", "--frames", "600",      "--seed",
        "4294967295", "--dump-frames", "frames",        "-E",       "--",       "--frames",
        "x"};
    RunnerOptions o;
    std::string error;
    ASSERT_TRUE(parseRunnerOptions(static_cast<int>(std::size(argv)), argv, o, error)) << error;
    EXPECT_EQ(o.gameFolder, "build/game");
    EXPECT_EQ(o.scriptFile, "walk.txt");
    ASSERT_EQ(o.shots.size(), 2u);
    EXPECT_EQ(o.shots[0].frame, 120);
    EXPECT_EQ(o.shots[0].file, "a.png");
    EXPECT_EQ(o.shots[1].frame, 7);
    EXPECT_EQ(o.shots[1].file, "dir/b:c.png");
    EXPECT_EQ(o.frameLimit, 600);
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.dumpFolder, "frames");
    EXPECT_EQ(o.commandLine, "-E --frames x"); // after "--" everything is the game's
    EXPECT_FALSE(o.help);

    const char* plain[] = {"run"};
    // The same o is parsed into again on purpose: the seed returns from 4294967295 to 1 and the
    // earlier command line is gone, so no value survives from the previous call.
    ASSERT_TRUE(parseRunnerOptions(1, plain, o, error));
    EXPECT_EQ(o.seed, 1u);
    EXPECT_EQ(o.frameLimit, 0);
    EXPECT_FALSE(o.freeMemory.has_value()); // the machine's own figure
    EXPECT_TRUE(o.commandLine.empty());

    const char* fixedMemory[] = {"run", "--free-memory", "4294967295"};
    ASSERT_TRUE(parseRunnerOptions(3, fixedMemory, o, error)) << error;
    EXPECT_EQ(o.freeMemory, 4294967295u);
}

TEST(RunnerOptions, BadOptionsAreRefusedWithAReason) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    // The number rows sit just outside the 32-bit range: 4294967296 would wrap to 0 and -1 to
    // 4294967295 if the text were converted carelessly. Frame numbers and the frame limit start at
    // 1.
    const Case cases[] = {
        {{"run", "--frames"}, "--frames needs a value"},
        {{"run", "--frames", "0"}, "--frames needs a whole number"},
        {{"run", "--frames", "12x"}, "--frames needs a whole number"},
        {{"run", "--seed", "-1"}, "--seed needs"},
        {{"run", "--seed", "4294967296"}, "--seed needs"},
        {{"run", "--free-memory", "4294967296"}, "--free-memory needs"},
        {{"run", "--free-memory", "-5"}, "--free-memory needs"},
        {{"run", "--shot", "frame.png"}, "--shot needs FRAME:FILE.png"},
        {{"run", "--shot", "0:a.png"}, "--shot needs"},
        {{"run", "--shot", "5:"}, "--shot needs"},
        {{"run", "--bogus", "1"}, "unknown option --bogus"},
    };
    for (const Case& c : cases) {
        RunnerOptions o;
        std::string error;
        EXPECT_FALSE(parseRunnerOptions(static_cast<int>(c.args.size()), c.args.data(), o, error))
            << c.reason;
        // rfind with position 0 can match only at the start, so this tests for a prefix and leaves
        // the rest of the message free to change.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    }
}

} // namespace
