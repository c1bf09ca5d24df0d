// The kit demo run end to end: through the headless runner with a script, its frames checked
// pixel by pixel against values worked out by hand; and the live executable without a display
// and under a virtual X server.
#include "platform/headless/png_file.h"
#include "platform/render/surface.h"
#include "tests/support/run_command.h"
#include "tests/support/unique_temp_folder.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the demo as a child process through the shell and judges it by its exit status, its printed
// text and the files it leaves behind. The fixture gives each test a temporary folder, which
// doubles as the runner's --game folder and holds the scripts a test writes. Saved frames come
// back through load() and go to the expect helpers, which compare single pixels with values
// written down here. The live tests further down do without the fixture and start the windowed
// executable with a controlled display environment.
class KitDemoRun : public ::testing::Test {
protected:
    CommandResult runner(const std::string& args) {
        return runCommand(std::string(KIT_DEMO_RUN) + " --game " + dir_.string() + " " + args);
    }
    std::string file(const char* name) const { return (dir_ / name).string(); }
    // A picture that fails to load is reported here, but the Surface is still returned, so the
    // caller carries on. The size check in expectPixels then stops the pixel reads that would
    // follow.
    Surface load(const char* name) const {
        Surface s;
        std::string error;
        EXPECT_TRUE(loadPng(file(name), s, error)) << error;
        return s;
    }
    // Must stay declared before dir_, whose initialiser calls scratch_.path(): members are built
    // in declaration order.
    UniqueTempFolder scratch_{"kit_demo"};
    fs::path dir_ = scratch_.path();
};

// Packs a colour as 0xAARRGGBB with full alpha, so rgb(0, 0, 64) is 0xFF000040. Parts must lie in
// 0 to 255, or they spill into their neighbours.
constexpr uint32_t rgb(int r, int g, int b) {
    return 0xFF000000u | static_cast<uint32_t>(r << 16 | g << 8 | b);
}
constexpr uint32_t kBackground = rgb(0, 0, 64);
constexpr uint32_t kYellow = rgb(255, 255, 0);
constexpr uint32_t kWhite = rgb(255, 255, 255);
constexpr uint32_t kLampOff = rgb(64, 64, 64);

struct Expect {
    int x, y;
    uint32_t colour;
    const char* what;
};

// The picture the demo draws on every frame, worked out from the blend rules by hand.
const Expect kStill[] = {
    {5, 120, kBackground, "background"},
    {10, 50, rgb(255, 0, 0), "opaque box, top-left corner"},
    {59, 79, rgb(255, 0, 0), "opaque box, last column"},
    {60, 79, kBackground, "opaque box, right edge exclusive"},
    {70, 50, rgb(0, 255, 0), "outline, top-left"},
    {119, 99, rgb(0, 255, 0), "outline, bottom-right pixel"},
    {95, 75, kBackground, "outline is hollow"},
    // Alpha 128 of white: (255 * 128 + d * 127 + 127) / 255 per channel.
    {45, 85, rgb(255, 128, 128), "half white over red"},
    {80, 120, rgb(128, 128, 160), "half white over the background"},
    {89, 129, rgb(128, 128, 160), "half white, last pixel"},
    {90, 129, kBackground, "half white, right edge exclusive"},
    {150, 75, rgb(64, 64, 128), "additive grey"},
    {200, 75, rgb(0, 0, 32), "subtractive blue"},
    // Multiply (128, 255, 64) over (200, 100, 50): (d * s + 127) / 255.
    {275, 75, rgb(100, 100, 13), "multiply"},
    {255, 145, rgb(10, 20, 30), "alpha 256 is opaque"},
    {20, 150, rgb(128, 255, 255), "brightness (128, 255, 255) on white"},
    {50, 140, kYellow, "sprite corner"},
    {57, 147, kBackground, "sprite hole is transparent black"},
    {65, 155, kYellow, "sprite last pixel"},
    {66, 155, kBackground, "sprite ends"},
    {80, 140, kYellow, "stretched sprite corner"},
    {87, 147, kYellow, "stretched sprite: border doubled"},
    {88, 148, kBackground, "stretched hole"},
    {103, 163, kBackground, "stretched hole last pixel"},
    {104, 164, kYellow, "stretched border after the hole"},
    {111, 171, kYellow, "stretched last pixel"},
    {112, 171, kBackground, "stretched right edge exclusive"},
    {130, 140, kWhite, "clip top-left"},
    {149, 159, kWhite, "clip last pixel"},
    {150, 150, kBackground, "clip right edge exclusive"},
    {140, 160, kBackground, "clip bottom edge exclusive"},
    {129, 150, kBackground, "clip left"},
    {180, 155, rgb(0, 255, 0), "circle centre"},
};

// The size is asserted before any pixel is read. A failed ASSERT leaves only this helper, not the
// test that called it. Coordinates are printed before std::hex is switched on, so they stay
// decimal while the colour shows as hex.
void expectPixels(const Surface& frame, const Expect* begin, const Expect* end) {
    ASSERT_EQ(frame.width, 320);
    ASSERT_EQ(frame.height, 240);
    for (const Expect* e = begin; e != end; ++e) {
        EXPECT_EQ(frame.at(e->x, e->y), e->colour) << e->what << " at " << e->x << "," << e->y
                                                   << std::hex << ": 0x" << frame.at(e->x, e->y);
    }
}

// Lamp n stands for bit n and is sampled at x = 15 + 14 * n, so bit 13 is read at x = 197. Each
// lamp is checked whether on or off, so a stray extra bit fails as well as a missing one.
void expectLamps(const Surface& frame, int bits) {
    for (int bit = 0; bit < 14; ++bit) {
        const bool on = (bits >> bit) & 1;
        EXPECT_EQ(frame.at(15 + bit * 14, 220), on ? kWhite : kLampOff) << "lamp " << bit;
    }
}

// Yellow at x with background at x - 1 pins the sprite's left edge to exactly x; the first check
// alone would pass anywhere within a yellow part.
void expectSpriteAt(const Surface& frame, int x) {
    EXPECT_EQ(frame.at(x, 180), kYellow) << "moving sprite at " << x;
    EXPECT_EQ(frame.at(x - 1, 180), kBackground) << "moving sprite at " << x;
}

TEST_F(KitDemoRun, ScriptedInputShowsInTheFramesAndEscEndsTheRun) {
    // The limit of 100 frames is only a backstop: the script's Esc has to end the run long before
    // it, which the frame count below proves.
    const CommandResult run = runner(
        "--script " E2E_SCRIPTS "/kit_demo_input.txt --frames 100 --shot 1:" + file("f1.png") +
        " --shot 4:" + file("f4.png") + " --shot 5:" + file("f5.png"));
    ASSERT_EQ(run.status, 0) << run.output;
    // Esc arrives before frame 6 is drawn: five frames, left through the demo's Esc path.
    EXPECT_NE(run.output.find("nightlark-run: frames=5 mode=2 "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("kit demo: 5 frames shown"), std::string::npos) << run.output;

    const Surface f1 = load("f1.png");
    const Surface f4 = load("f4.png");
    const Surface f5 = load("f5.png");
    expectPixels(f1, std::begin(kStill), std::end(kStill));
    expectPixels(f4, std::begin(kStill), std::end(kStill));
    expectLamps(f1, 0);
    expectLamps(f4, (1 << 3) | (1 << 5) | (1 << 13)); // up, X (button 2), Space
    expectLamps(f5, (1 << 3) | (1 << 5));             // Space was only a tap
    // The sprite moves 4 pixels a frame from 200: frame 4 is three steps on, at 212, and frame 5
    // is at 216.
    expectSpriteAt(f1, 200);
    expectSpriteAt(f4, 212);
    expectSpriteAt(f5, 216);

    // The print log is drawn over the top rows: some of its white text must be there.
    int bright = 0;
    // Counts white pixels rather than comparing glyphs, so the check does not depend on the font's
    // shapes. The kStill points start at y = 50, clear of these rows.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 320; ++x) bright += f1.at(x, y) == kWhite;
    EXPECT_GT(bright, 50) << "no print log text";
}

TEST_F(KitDemoRun, FrameLimitClosesTheWindowAndTheGameQuitsNormally) {
    const CommandResult run = runner("--frames 7 --dump-frames " + file("dump"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("nightlark-run: frames=7 mode=3 "), std::string::npos) << run.output;
    // Frame files are numbered from 1 with six digits, so file 7 present and file 8 absent means
    // the dump stopped exactly at the limit.
    EXPECT_TRUE(fs::exists(dir_ / "dump" / "frame_000007.png"));
    EXPECT_FALSE(fs::exists(dir_ / "dump" / "frame_000008.png"));
    // Seven frames of 35 ms each cost no real time; the virtual clock says 245 ms and a bit.
    const size_t at = run.output.find("virtual_ms=");
    // Has to be an ASSERT: the next line steps 11 characters, the length of "virtual_ms=", past
    // this position to reach the number. atoi stops at the first character that is not a digit.
    ASSERT_NE(at, std::string::npos);
    const int virtualMs = std::atoi(run.output.c_str() + at + 11);
    EXPECT_GE(virtualMs, 7 * 35);
    EXPECT_LT(virtualMs, 8 * 35);
}

TEST_F(KitDemoRun, ScriptedWindowClose) {
    std::FILE* f = std::fopen(file("close.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("3 close\n", f);
    // Closing flushes the script to disk, which must happen before the runner is started to read
    // it.
    std::fclose(f);
    const CommandResult run = runner("--script " + file("close.txt"));
    ASSERT_EQ(run.status, 0) << run.output;
    // The close takes effect before frame 3 is shown, hence two frames, and mode 3 rather than the
    // 2 that Esc gives.
    EXPECT_NE(run.output.find("nightlark-run: frames=2 mode=3 "), std::string::npos) << run.output;
}

TEST_F(KitDemoRun, SameSeedSameFrameOtherSeedOtherColour) {
    ASSERT_EQ(runner("--frames 1 --shot 1:" + file("a.png")).status, 0);
    ASSERT_EQ(runner("--frames 1 --seed 1 --shot 1:" + file("b.png")).status, 0);
    ASSERT_EQ(runner("--frames 1 --seed 2 --shot 1:" + file("c.png")).status, 0);
    const Surface a = load("a.png");
    const Surface b = load("b.png");
    const Surface c = load("c.png");
    // The run without --seed must match the run with --seed 1 in every pixel, which ties the
    // default seed to 1.
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_NE(a.at(305, 220), c.at(305, 220)) << "the seed did not reach DxRandom";
}

TEST_F(KitDemoRun, BadScriptsAndOptionsStopBeforeTheGame) {
    std::FILE* f = std::fopen(file("bad.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("1 press X\n# fine so far\n2 press Banana\n", f);
    std::fclose(f);
    CommandResult run = runner("--script " + file("bad.txt"));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("bad.txt: line 3: unknown key \"Banana\""), std::string::npos)
        << run.output;
    // None of the demo's own output may appear: the script is rejected before the game is entered.
    EXPECT_EQ(run.output.find("kit demo:"), std::string::npos);

    // A shot needs both a frame number and a file, as in 5:late.png; a bare number gets the usage
    // text.
    run = runner("--shot 12");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("usage:"), std::string::npos) << run.output;

    // A shot the run never reaches is an error, not a silent success.
    run = runner("--frames 2 --shot 5:" + file("late.png"));
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("frame 5 was not saved"), std::string::npos) << run.output;
}

TEST_F(KitDemoRun, RelativeFilesMeanWhereTheRunnerStartedAndTheirFoldersAreMade) {
    fs::create_directories(dir_ / "game");
    const CommandResult run =
        runCommand("cd " + dir_.string() + " && " + KIT_DEMO_RUN +
                   " --game game --frames 3 --shot 2:out/shots/s.png --dump-frames out/dump"
                   " --audio out/sound/a.wav");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::is_regular_file(dir_ / "out/shots/s.png"));
    EXPECT_TRUE(fs::is_regular_file(dir_ / "out/dump/frame_000003.png"));
    // A plain PCM wave header takes 44 bytes, so a larger file holds some sound as well.
    EXPECT_GT(fs::file_size(dir_ / "out/sound/a.wav"), 44u);
    EXPECT_FALSE(fs::exists(dir_ / "game/out"));
}

TEST_F(KitDemoRun, FilesThatCannotBeWrittenFailTheRun) {
    // The temporary stream closes at the end of this statement, so the file is complete before any
    // run. Used as a parent folder below, it makes creating the folder fail.
    std::ofstream(file("in_the_way")) << "a file, not a folder";
    struct Case {
        std::string args;
        int status;
        const char* says;
    };
    // Status 2 is for trouble found before the run, 3 for output that fails later. /dev/full opens
    // normally but refuses the data written to it, and /proc exists as a folder but takes no new
    // files, so both get past the early checks. file("") names the temporary folder itself, which
    // cannot be opened as a sound file.
    const Case cases[] = {
        {"--shot 2:" + file("in_the_way") + "/s.png", 2, "cannot make the folder"},
        {"--dump-frames " + file("in_the_way"), 2, "cannot make the folder"},
        {"--audio " + file("in_the_way") + "/a.wav", 2, "cannot make the folder"},
        {"--audio " + file(""), 2, "cannot write the sound"},
        {"--shot 2:/dev/full", 3, "cannot write frame 2 to /dev/full"},
        {"--dump-frames /proc", 3, "cannot write frame 1 to /proc/frame_000001.png"},
        {"--audio /dev/full", 3, "cannot write the sound to /dev/full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // Three frames are enough to reach the shot at frame 2.
        const CommandResult run = runner("--frames 3 " + c.args);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

TEST_F(KitDemoRun, WithoutFramesOrACloseLineTheRunEndsAfterTheLastThingAskedFor) {
    std::ofstream(file("late.txt")) << "5 press X\n40 release X\n";
    struct Case {
        std::string args;
        const char* frames;
    };
    // The run lasts 60 frames past the later of the last script line and the last shot: 0 + 60 =
    // 60, 40 + 60 = 100, and with a shot at 70, 70 + 60 = 130.
    const Case cases[] = {
        {"", "frames=60 "},
        {"--script " + file("late.txt"), "frames=100 "},
        {"--script " + file("late.txt") + " --shot 70:" + file("s.png"), "frames=130 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CommandResult run = runner(c.args);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.frames), std::string::npos) << run.output;
    }
    EXPECT_NE(runner("--help").output.find("the run ends 60"), std::string::npos);
}

TEST_F(KitDemoRun, AnUnknownOptionIsUnknownWhereverItStands) {
    // The unknown name has to be reported whether it stands last, has a value after it or follows
    // a good option, and not be mistaken for an option that lacks its value.
    for (const char* args : {"--bogus", "--bogus 3", "--frames 3 --bogus"}) {
        const CommandResult run = runner(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_NE(run.output.find("unknown option --bogus"), std::string::npos) << run.output;
    }
    const CommandResult run = runner("--frames");
    EXPECT_NE(run.output.find("--frames needs a value"), std::string::npos) << run.output;
}

// Under the sanitizers: the desktop-bus library's own leftovers are not ours to report.
const std::string kLsan = "LSAN_OPTIONS=suppressions=" E2E_DIR "/lsan.supp:print_suppressions=0";

TEST(KitDemoLive, WithoutADisplayItSaysSoAndFails) {
    // Clearing these variables keeps the test off a developer's own desktop, and timeout ends a
    // run that hangs. A timeout would also give a non-zero status, so the message is checked too.
    const CommandResult run =
        runCommand(std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 ") +
                   KIT_DEMO_LIVE);
    EXPECT_NE(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("nightlark: no display available ("), std::string::npos)
        << run.output;
}

// The live window on a virtual X server: it opens, shows frames, and a quit request (what the
// window's close button sends) ends it through the normal path. A 16-bit screen (pictures
// converted on the way) and a 24-bit one (copied straight).
TEST(KitDemoLive, RunsUnderAVirtualXServerAndQuitsWhenAsked) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    for (const char* screen : {"800x600x16", "1024x768x24"}) {
        // timeout sends TERM after 2 seconds, which SDL turns into a quit event. --preserve-status
        // passes on the program's own exit status instead of timeout's 124, so 0 means it shut
        // down by itself. -a lets xvfb-run pick a free display number.
        const CommandResult run =
            runCommand(std::string("xvfb-run -a -s '-screen 0 ") + screen + "' env " + kLsan +
                       " timeout --preserve-status -s TERM 2 " + KIT_DEMO_LIVE);
        EXPECT_EQ(run.status, 0) << screen << ": " << run.output;
        const size_t at = run.output.find("kit demo: ");
        ASSERT_NE(at, std::string::npos) << screen << ": " << run.output;
        // The number starts 10 characters on, after "kit demo: ". More than 10 frames in the two
        // seconds shows the loop kept drawing.
        EXPECT_GT(std::atoi(run.output.c_str() + at + 10), 10) << screen << ": " << run.output;
    }
}

} // namespace
