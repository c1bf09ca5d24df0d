// The frame comparison the scene tests rely on: what counts as a difference, what the report
// and the difference picture say, and nl-frame-compare's exit codes and files.
#include "platform/headless/png_file.h"
#include "tests/e2e/frame_compare/frame_compare.h"
#include "tests/support/run_command.h"
#include "tests/support/unique_temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace fs = std::filesystem;

namespace {

// Checks the comparison at two levels: the functions are called directly on small made-up frames,
// then the built tool is run on PNG files in a scratch folder. Most tests start from the same base
// picture and change chosen pixels, so the expected counts, positions and colours can be worked
// out by hand. The tool tests look at the exit status, the printed text and which files are left
// behind.
constexpr uint32_t kBlue = packArgb(255, 0, 0, 64);
constexpr uint32_t kMagenta = packArgb(255, 255, 0, 255);

// A plain background with one odd pixel at (5, 0), so the frames are not a single flat colour. The
// width must be above 5 for that pixel to land in the first row.
Surface picture(int w = 16, int h = 12) {
    Surface s(w, h, kBlue);
    s.pixels[5] = packArgb(255, 200, 100, 50);
    return s;
}

void setPixel(Surface& s, int x, int y, uint32_t c) {
    // Pixels are stored row by row: in the 16-wide picture (7, 3) is index 3 * 16 + 7 = 55.
    s.pixels[static_cast<size_t>(y) * s.width + x] = c;
}

TEST(FrameCompare, IdenticalFramesAreTheSame) {
    const FrameDifference d = compareFrames(picture(), picture());
    EXPECT_TRUE(d.same());
    EXPECT_EQ(d.differing, 0);
}

TEST(FrameCompare, OnePixelOffIsFoundWithItsColoursAndBox) {
    Surface actual = picture();
    // Blue goes from 64 to 65, the smallest possible change, which the default tolerance of 0 must
    // still catch.
    setPixel(actual, 7, 3, packArgb(255, 0, 0, 65));
    const FrameDifference d = compareFrames(picture(), actual);
    EXPECT_FALSE(d.same());
    EXPECT_EQ(d.differing, 1);
    EXPECT_EQ(d.firstX, 7);
    EXPECT_EQ(d.firstY, 3);
    EXPECT_EQ(d.expectedPixel, kBlue);
    EXPECT_EQ(d.actualPixel, packArgb(255, 0, 0, 65));
    EXPECT_EQ(d.left, 7);
    EXPECT_EQ(d.right, 7);
    EXPECT_EQ(d.top, 3);
    EXPECT_EQ(d.bottom, 3);
    // 64 and 65 are 40 and 41 in hex. Both colours are opaque, so no alpha is added, and a count
    // of 1 selects the singular wording.
    EXPECT_EQ(describeDifference(d, picture(), actual),
              "1 pixel differs; first at (7, 3): expected #000040, actual #000041; "
              "box (7, 3)-(7, 3), 1x1");
}

// The box spans every differing pixel, also one to the left of the first in reading order.
TEST(FrameCompare, BoundingBoxCoversScatteredPixels) {
    Surface actual = picture();
    // Row 2 is visited first, so (9, 2) is the first mismatch although (3, 8) lies further left.
    // The columns 9, 3 and 12 give a box from 3 to 12, the rows 2 to 8.
    setPixel(actual, 9, 2, 0xFFFFFFFFu);
    setPixel(actual, 3, 8, 0xFFFFFFFFu);
    setPixel(actual, 12, 5, 0xFFFFFFFFu);
    const FrameDifference d = compareFrames(picture(), actual);
    EXPECT_EQ(d.differing, 3);
    EXPECT_EQ(d.firstX, 9);
    EXPECT_EQ(d.firstY, 2);
    EXPECT_EQ(d.left, 3);
    EXPECT_EQ(d.top, 2);
    EXPECT_EQ(d.right, 12);
    EXPECT_EQ(d.bottom, 8);
}

TEST(FrameCompare, ToleranceAppliesToEachChannelOnItsOwn) {
    struct Case {
        uint32_t actual;
        int tolerance;
        bool same;
    };
    // Each colour is compared with the background (255, 0, 0, 64). The third case is off by 2 in
    // three channels and still matches at tolerance 2, since differences are not summed. Blue 0 is
    // off by 64, just beyond 63, and the alpha cases show that alpha counts as well.
    const Case cases[] = {
        {packArgb(255, 2, 0, 64), 2, true},  {packArgb(255, 3, 0, 64), 2, false},
        {packArgb(255, 2, 2, 62), 2, true},  {packArgb(255, 0, 0, 67), 2, false},
        {packArgb(254, 0, 0, 64), 0, false}, {packArgb(254, 0, 0, 64), 1, true},
        {packArgb(255, 0, 0, 0), 63, false}, {packArgb(255, 255, 255, 255), 255, true},
    };
    for (const Case& c : cases) {
        Surface actual = picture();
        setPixel(actual, 0, 0, c.actual);
        EXPECT_EQ(compareFrames(picture(), actual, c.tolerance).same(), c.same)
            << std::hex << c.actual << " tolerance " << std::dec << c.tolerance;
    }
}

TEST(FrameCompare, SizeMismatchIsReportedWithoutComparingPixels) {
    const FrameDifference d = compareFrames(picture(320, 240), picture(640, 480));
    EXPECT_TRUE(d.sizeDiffers);
    EXPECT_FALSE(d.same());
    EXPECT_EQ(describeDifference(d, picture(320, 240), picture(640, 480)),
              "size differs: expected 320x240, actual 640x480");
    // An empty surface is the agreed answer when the sizes differ, and the tool relies on the same
    // rule by not saving a picture then.
    EXPECT_TRUE(differencePicture(picture(320, 240), picture(640, 480)).empty());
}

TEST(FrameCompare, DifferencePictureMarksOnlyTheDifferingPixels) {
    Surface actual = picture();
    setPixel(actual, 4, 4, 0xFFFFFFFFu);
    const Surface diff = differencePicture(picture(), actual);
    ASSERT_EQ(diff.width, 16);
    ASSERT_EQ(diff.height, 12);
    for (int y = 0; y < diff.height; ++y) {
        for (int x = 0; x < diff.width; ++x) {
            if (x == 4 && y == 4) {
                EXPECT_EQ(diff.at(x, y), kMagenta);
            } else {
                // Faded grey: never the mark, and equal channels.
                EXPECT_NE(diff.at(x, y), kMagenta) << x << "," << y;
                // Magenta also has equal red and blue, so this check needs the one before it. The
                // background fades to 64 * 11 / 400 = 1 and the odd pixel at (5, 0) to 12450 / 400
                // = 31.
                EXPECT_EQ(redOf(diff.at(x, y)), blueOf(diff.at(x, y))) << x << "," << y;
            }
        }
    }
}

// The tool as the scene tests call it.
class FrameCompareTool : public ::testing::Test {
protected:
    void SetUp() override { dir_ = scratch_.path(); }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    // ASSERT_TRUE returns only from the function it stands in, so this helper must return void,
    // and a failed save marks the test as failed without ending its body.
    void write(const std::string& name, const Surface& s) {
        std::string error;
        ASSERT_TRUE(savePng(s, file(name), error)) << error;
    }
    CommandResult compare(const std::string& args) {
        // The arguments are joined into one command line without quoting, which is why the tests
        // separate them with plain spaces.
        return runCommand(std::string(FRAME_COMPARE) + " " + args);
    }
    // GoogleTest builds a new fixture object for each test, so files from one test do not show up
    // in the next.
    UniqueTempFolder scratch_{"frame_compare"};
    fs::path dir_;
};

TEST_F(FrameCompareTool, SameFramesExitZeroAndLeaveNoDifferencePicture) {
    write("expected.png", picture());
    write("actual.png", picture());
    // Sits at the default picture path for actual.png, so the tool must delete it even though the
    // frames match. The temporary stream closes at the end of the statement, before the tool runs.
    std::ofstream(file("actual_diff.png")) << "left from an earlier run";
    const CommandResult r = compare(file("expected.png") + " " + file("actual.png"));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(fs::exists(file("actual_diff.png")));
}

TEST_F(FrameCompareTool, OnePixelOffExitsOneReportsAndDrawsTheDifference) {
    Surface actual = picture();
    setPixel(actual, 10, 6, 0xFFFFFFFFu);
    write("expected.png", picture());
    write("frame_7.png", actual);
    const CommandResult r = compare(file("expected.png") + " " + file("frame_7.png"));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("1 pixel differs; first at (10, 6)"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("box (10, 6)-(10, 6)"), std::string::npos) << r.output;
    Surface diff;
    std::string error;
    // No --diff was given, so the name comes from the actual frame: frame_7.png gives
    // frame_7_diff.png.
    ASSERT_TRUE(loadPng(file("frame_7_diff.png"), diff, error)) << error;
    EXPECT_EQ(diff.at(10, 6), kMagenta);
    EXPECT_NE(diff.at(9, 6), kMagenta);

    // Within a tolerance the same pair matches; --diff puts the picture elsewhere.
    EXPECT_EQ(compare("--tolerance 255 " + file("expected.png") + " " + file("frame_7.png")).status,
              0);
    // Still exits 1, since --diff changes only where the picture goes.
    EXPECT_EQ(compare("--diff " + file("elsewhere.png") + " " + file("expected.png") + " " +
                      file("frame_7.png"))
                  .status,
              1);
    EXPECT_TRUE(fs::exists(file("elsewhere.png")));
}

TEST_F(FrameCompareTool, SizeMismatchExitsOneWithBothSizes) {
    write("expected.png", picture(320, 240));
    write("actual.png", picture(640, 480));
    const CommandResult r = compare(file("expected.png") + " " + file("actual.png"));
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("expected 320x240, actual 640x480"), std::string::npos) << r.output;
    // Exit status 1 alone does not promise a picture; with different sizes none is drawn.
    EXPECT_FALSE(fs::exists(file("actual_diff.png")));
}

TEST_F(FrameCompareTool, MissingOrUnreadableFilesAndBadArgumentsExitTwo) {
    write("good.png", picture());
    // The file exists but does not hold a PNG, so this covers a failure to decode as well as a
    // failure to open.
    std::ofstream(file("broken.png")) << "not a picture";
    struct Case {
        std::string args;
        const char* message;
    };
    // The message is checked too, because every case exits with 2. The last two pass the same good
    // file twice, which would exit 0 if the bad argument were let through.
    const Case cases[] = {
        {file("missing.png") + " " + file("good.png"), "cannot read the expected frame"},
        {file("good.png") + " " + file("missing.png"), "cannot read the actual frame"},
        {file("good.png") + " " + file("broken.png"), "cannot read the actual frame"},
        {file("good.png"), "usage"},
        {"--tolerance 256 " + file("good.png") + " " + file("good.png"), "--tolerance needs"},
        {"--bogus " + file("good.png") + " " + file("good.png"), "unknown option"},
    };
    for (const Case& c : cases) {
        const CommandResult r = compare(c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

} // namespace
