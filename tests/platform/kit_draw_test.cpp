// The kit's drawing and image calls end to end: loading with the transparent colour, split
// images, handle safety, captures, bitmap saving, 16-bit colour and the mask screen.
#include "fake_backend.h"
#include "kit_files.h"
#include "platform/kit.h"
#include "platform/render/image_ops.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

// Small pictures with known pixels are written to a temporary folder, loaded through the kit,
// drawn, and then checked pixel by pixel in the back buffer. The fixture starts the kit before
// each test body, so a test that needs another screen mode ends the kit, sets the mode and starts
// it again. Settings such as the transparent colour or the image depth act when a picture is
// loaded and therefore come before the load. A flip hands a frame to the fake backend, whose
// recorded frames show what was presented as opposed to what was drawn.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGrey = 0xFF404040;

// Reads the buffer being drawn into, so the effect of a draw can be checked without a flip. The
// value is alpha, red, green, blue from the top byte down.
uint32_t backPixel(int x, int y) {
    return kitContext().backBuffer.at(x, y);
}

// The guard is a member, so it is constructed before SetUp runs and DxInit finds the fake backend
// already installed.
class KitDraw : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(DxInit(), 0); }
    KitGuard guard;
    TempFolder folder;
};

// The key matches one exact colour: 0xFF010000 differs from black by a single step of red and must
// still be drawn.
TEST_F(KitDraw, PureBlackOfLoadedImagesIsTransparentWithTheFlag) {
    Surface pic(3, 1);
    pic.pixels = {kBlack, kRed, 0xFF010000}; // near-black is not pure black
    ASSERT_TRUE(writeBmpFile(folder.file("pic.bmp"), pic));
    DxSetTransparentColour(0, 0, 0);
    const int image = DxLoadImage(folder.file("pic.bmp").c_str(), 0);
    ASSERT_GE(image, 0);

    // The grey ground tells a skipped pixel from a drawn black one; on the black starting screen
    // both would look the same.
    DxDrawBox(0, 0, 320, 240, DxGetColour(0x40, 0x40, 0x40), 1);
    EXPECT_EQ(DxDrawImage(0, 0, image, 1), 0);
    EXPECT_EQ(DxDrawImage(0, 1, image, 0), 0);
    EXPECT_EQ(backPixel(0, 0), kGrey); // skipped
    EXPECT_EQ(backPixel(1, 0), kRed);
    EXPECT_EQ(backPixel(2, 0), 0xFF010000u);
    EXPECT_EQ(backPixel(0, 1), kBlack); // flag 0: black drawn
}

// The key belongs to the image from the moment it is loaded. No colour is set before the first
// load, so that load also shows that black is the default key.
TEST_F(KitDraw, TransparentColourAppliesToImagesLoadedAfterwards) {
    Surface pic(2, 1);
    pic.pixels = {kBlack, kRed};
    ASSERT_TRUE(writeBmpFile(folder.file("pic.bmp"), pic));
    const int before = DxLoadImage(folder.file("pic.bmp").c_str(), 0); // black keyed
    DxSetTransparentColour(255, 0, 0);
    const int after = DxLoadImage(folder.file("pic.bmp").c_str(), 0); // red keyed instead
    // Going back to black before drawing shows that the draw does not consult the current key. If
    // it did, row 1 would come out grey, red instead of black, grey.
    DxSetTransparentColour(0, 0, 0);

    DxDrawBox(0, 0, 320, 240, DxGetColour(0x40, 0x40, 0x40), 1);
    DxDrawImage(0, 0, before, 1);
    DxDrawImage(0, 1, after, 1);
    EXPECT_EQ(backPixel(0, 0), kGrey);
    EXPECT_EQ(backPixel(1, 0), kRed);
    EXPECT_EQ(backPixel(0, 1), kBlack);
    EXPECT_EQ(backPixel(1, 1), kGrey);
}

// The second argument of DxLoadImage mirrors the picture left to right, so row 1 must hold the
// pixels of row 0 in reverse order.
TEST_F(KitDraw, PngAlphaIsKeptAndReverseFlagMirrors) {
    Surface pic(3, 1);
    pic.pixels = {0x00FF0000, 0x64C86432, 0xFF0000FF}; // clear, alpha 100, opaque blue
    ASSERT_TRUE(writePngFile(folder.file("pic.png"), pic));
    const int image = DxLoadImage(folder.file("pic.png").c_str(), 0);
    const int mirrored = DxLoadImage(folder.file("pic.png").c_str(), 1);
    ASSERT_GE(image, 0);
    ASSERT_GE(mirrored, 0);
    DxDrawBox(0, 0, 320, 240, DxGetColour(10, 20, 240), 1);
    DxDrawImage(0, 0, image, 1);
    DxDrawImage(0, 1, mirrored, 1);
    // (200, 100, 50) at coverage 100 over (10, 20, 240): (85, 51, 165).
    EXPECT_EQ(backPixel(0, 0), 0xFF0A14F0u);
    // Red is (200 * 100 + 10 * 155) / 255 = 84.51 and is rounded to 85 (0x55); cutting the
    // fraction off would give 84. Green is 51.37, giving 51, and blue is 165.49, giving 165.
    EXPECT_EQ(backPixel(1, 0), 0xFF5533A5u);
    EXPECT_EQ(backPixel(2, 0), 0xFF0000FFu);
    EXPECT_EQ(backPixel(0, 1), 0xFF0000FFu);
    EXPECT_EQ(backPixel(1, 1), 0xFF5533A5u);
    EXPECT_EQ(backPixel(2, 1), 0xFF0A14F0u);
}

TEST_F(KitDraw, JpegPicturesLoadOpaque) {
    ASSERT_TRUE(writeJpegFile(folder.file("pic.jpg"), Surface(16, 8, 0xFF8040C0)));
    const int image = DxLoadImage(folder.file("pic.jpg").c_str(), 0);
    ASSERT_GE(image, 0);
    // Drawn with the flag on, so a picture that came in with zero alpha would leave the screen
    // black and miss the bounds below.
    DxDrawImage(0, 0, image, 1);
    // The picture has one colour throughout and is sampled in its middle; the tolerance of 6
    // allows for the loss in JPEG coding.
    const uint32_t p = backPixel(8, 4);
    EXPECT_NEAR(redOf(p), 0x80, 6);
    EXPECT_NEAR(greenOf(p), 0x40, 6);
    EXPECT_NEAR(blueOf(p), 0xC0, 6);
}

TEST_F(KitDraw, SplitImageTilesAreNumberedRowByRow) {
    // A sheet of 3 x 2 tiles of 2 x 2 pixels; tile (column c, row r) is filled with 10*r + c + 1.
    Surface sheet(6, 4);
    for (int y = 0; y < 4; ++y) {
        // Integer division gives each 2 x 2 block one value: pixel (5, 3) lies in column 2, row 1
        // and gets 10 + 2 + 1 = 13.
        for (int x = 0; x < 6; ++x)
            sheet.pixels[y * 6 + x] = 0xFF000000u | ((y / 2) * 10 + x / 2 + 1);
    }
    ASSERT_TRUE(writeBmpFile(folder.file("sheet.bmp"), sheet));
    int tiles[5];
    // Five tiles are asked for out of a grid of six, which is allowed; the cell holding 13 is
    // simply not used.
    ASSERT_EQ(DxLoadDivImage(folder.file("sheet.bmp").c_str(), 5, 3, 2, 2, 2, tiles), 0);
    const uint32_t expected[5] = {1, 2, 3, 11, 12}; // k -> column k mod 3, row k div 3
    for (int k = 0; k < 5; ++k) {
        int w = 0, h = 0;
        ASSERT_EQ(DxGetImageSize(tiles[k], &w, &h), 0);
        EXPECT_EQ(w, 2);
        EXPECT_EQ(h, 2);
        DxDrawImage(k * 2, 0, tiles[k], 0);
        EXPECT_EQ(backPixel(k * 2, 0), 0xFF000000u | expected[k]) << "tile " << k;
        // The corner opposite the one just checked. A tile cut one pixel too far right or down
        // would show its neighbour's number here.
        EXPECT_EQ(backPixel(k * 2 + 1, 1), 0xFF000000u | expected[k]) << "tile " << k;
    }
}

TEST_F(KitDraw, SplitImageFailuresLeaveEveryHandleMinusOne) {
    ASSERT_TRUE(writeBmpFile(folder.file("sheet.bmp"), Surface(4, 4, kRed)));
    const std::string sheet = folder.file("sheet.bmp");
    struct Case {
        const char* file;
        int count, perRow, rows, w, h;
    };
    // The sheet is 4 x 4. The first case wants 5 tiles from 2 * 2 = 4 cells, the second needs 3 *
    // 2 = 6 pixels of width.
    const Case cases[] = {
        {sheet.c_str(), 5, 2, 2, 2, 2},        // more tiles than the grid holds
        {sheet.c_str(), 2, 3, 1, 2, 2},        // grid wider than the sheet
        {sheet.c_str(), 2, 2, 1, 0, 2},        // empty tiles
        {"missing\\sheet.png", 1, 1, 1, 2, 2}, // no file
    };
    for (const Case& c : cases) {
        // The 7s make sure that the -1 values seen afterwards were written by the failing call and
        // were not there before.
        int tiles[6] = {7, 7, 7, 7, 7, 7};
        EXPECT_EQ(DxLoadDivImage(c.file, c.count, c.perRow, c.rows, c.w, c.h, tiles), -1);
        for (int k = 0; k < c.count; ++k) EXPECT_EQ(tiles[k], -1);
        EXPECT_EQ(DxDrawImage(0, 0, tiles[0], 0), -1);
    }
    // The sheet is red, so a black pixel shows that none of the refused draws reached the screen.
    EXPECT_EQ(backPixel(0, 0), kBlack);
}

TEST_F(KitDraw, ReloadReplacesThePicturesBehindTheSameHandles) {
    ASSERT_TRUE(writeBmpFile(folder.file("a.bmp"), Surface(4, 2, kRed)));
    Surface second(4, 2, kGrey);
    // Pixel (2, 0) is the top-left corner of the second tile, so tile 1 starts with green followed
    // by grey.
    second.pixels[2] = 0xFF00FF00;
    ASSERT_TRUE(writeBmpFile(folder.file("b.bmp"), second));
    int tiles[2];
    ASSERT_EQ(DxLoadDivImage(folder.file("a.bmp").c_str(), 2, 2, 1, 2, 2, tiles), 0);
    ASSERT_EQ(DxReloadDivImage(folder.file("b.bmp").c_str(), 2, 2, 1, 2, 2, tiles), 0);
    DxDrawImage(0, 0, tiles[1], 0);
    EXPECT_EQ(backPixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(backPixel(1, 0), kGrey);

    // A stale handle makes the whole reload fail and change nothing.
    DxDeleteImage(tiles[0]);
    // tiles[1] is still a live handle and a.bmp is all red. A reload that replaced the valid
    // handles before noticing the stale one would turn the green pixel below red.
    EXPECT_EQ(DxReloadDivImage(folder.file("a.bmp").c_str(), 2, 2, 1, 2, 2, tiles), -1);
    DxDrawImage(0, 0, tiles[1], 0);
    EXPECT_EQ(backPixel(0, 0), 0xFF00FF00u);
}

TEST_F(KitDraw, FreedAndInvalidHandlesDrawNothingEvenAfterTheSlotIsReused) {
    const int first = DxMakeImage(4, 4, 0);
    ASSERT_GE(first, 0);
    EXPECT_EQ(DxDeleteImage(first), 0);
    EXPECT_EQ(DxDeleteImage(first), -1);
    ASSERT_TRUE(writeBmpFile(folder.file("red.bmp"), Surface(4, 4, kRed)));
    const int second = DxLoadImage(folder.file("red.bmp").c_str(), 0); // takes the freed slot
    ASSERT_GE(second, 0);
    // Although the slot is the same, the handle value must differ; otherwise an old handle would
    // silently refer to the new picture.
    EXPECT_NE(second, first);
    for (int handle : {first, -1, 0, 12345678}) {
        EXPECT_EQ(DxDrawImage(0, 0, handle, 0), -1) << handle;
        EXPECT_EQ(DxDrawStretchedImage(0, 0, 8, 8, handle, 0), -1);
        EXPECT_EQ(DxDrawImagePart(0, 0, 0, 0, 4, 4, handle, 0, 0), -1);
        EXPECT_EQ(GetDrawScreenGraph(0, 0, 4, 4, handle), -1);
    }
    // The picture now in the reused slot is red, so a stale handle that still reached the slot
    // would show here.
    EXPECT_EQ(backPixel(0, 0), kBlack);
    EXPECT_EQ(DxLoadImage("no\\such.png", 0), -1);
}

TEST_F(KitDraw, CaptureCopiesTheScreenAndKeysBlack) {
    DxDrawBox(10, 10, 12, 11, DxGetColour(255, 0, 0), 1); // red at (10,10) and (11,10)
    const int copy = DxMakeImage(4, 2, 0);
    // Right and bottom are exclusive: columns 9 to 12 and rows 10 to 11 fill the 4 x 2 image
    // exactly, with red in its two middle columns.
    ASSERT_EQ(GetDrawScreenGraph(9, 10, 13, 12, copy), 0);
    // The screen is wiped so that the red seen later can come only from the copy.
    DxClearDrawScreen();
    DxDrawBox(0, 0, 320, 240, DxGetColour(0x40, 0x40, 0x40), 1);
    DxDrawImage(100, 100, copy, 1); // black of the capture lets the grey through
    DxDrawImage(100, 110, copy, 0);
    const uint32_t withFlag[4] = {kGrey, kRed, kRed, kGrey};
    const uint32_t withoutFlag[4] = {kBlack, kRed, kRed, kBlack};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(backPixel(100 + x, 100), withFlag[x]) << x;
        EXPECT_EQ(backPixel(100 + x, 110), withoutFlag[x]) << x;
    }
}

TEST_F(KitDraw, CaptureOfARectanglePartlyOffScreenKeepsTheRestOfTheImage) {
    ASSERT_TRUE(writeBmpFile(folder.file("red.bmp"), Surface(4, 4, kRed)));
    const int image = DxLoadImage(folder.file("red.bmp").c_str(), 0);
    DxDrawBox(0, 0, 1, 1, DxGetColour(0x40, 0x40, 0x40), 1);
    // Of this 4 x 4 rectangle only screen pixels (0, 0) to (1, 1) exist. They land at image (2, 2)
    // to (3, 3), and the remaining image pixels keep the red they were loaded with.
    ASSERT_EQ(GetDrawScreenGraph(-2, -2, 2, 2, image), 0);
    DxDrawImage(50, 50, image, 0);
    EXPECT_EQ(backPixel(50, 50), kRed);  // screen (-2,-2) does not exist
    EXPECT_EQ(backPixel(52, 52), kGrey); // screen (0,0)
    // Image pixel (3, 2) comes from screen (1, 0), which is black because the grey box covers a
    // single pixel.
    EXPECT_EQ(backPixel(53, 52), kBlack);
}

TEST_F(KitDraw, SavedBitmapHoldsTheRectangleBottomUp) {
    DxDrawPixel(5, 7, DxGetColour(1, 2, 3));   // top-left of the rectangle
    DxDrawPixel(7, 8, DxGetColour(250, 9, 8)); // bottom-right
    const std::string path = folder.file("shot.bmp");
    // The far edges are exclusive, so the picture is 8 - 5 = 3 pixels wide and 9 - 7 = 2 high.
    ASSERT_EQ(DxSaveDrawScreen(5, 7, 8, 9, path.c_str(), kDxSaveBmp), 0);
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), {});
    // 3 x 2 pixels of 3 bytes, rows padded to 12 bytes.
    ASSERT_EQ(b.size(), 54u + 24u);
    // Joins four bytes with the lowest first, the byte order of BMP header fields.
    const auto u32 = [&](size_t at) {
        return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24;
    };
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    // The file size field covers headers and pixels: 54 + 2 * 12 = 78.
    EXPECT_EQ(u32(2), 78u);
    EXPECT_EQ(u32(10), 54u);
    EXPECT_EQ(u32(18), 3u);
    // A positive height in a BMP header means that the rows are stored from the bottom up.
    EXPECT_EQ(u32(22), 2u);
    EXPECT_EQ(b[28], 24);
    // First stored row is the bottom one (screen row 8): its last pixel is (250, 9, 8) as B G R.
    EXPECT_EQ(b[54 + 6], 8);
    // The third pixel of a row starts 2 * 3 = 6 bytes in, so its blue, green and red are bytes 60,
    // 61 and 62.
    EXPECT_EQ(b[54 + 7], 9);
    EXPECT_EQ(b[54 + 8], 250);
    // Second stored row is screen row 7: its first pixel is (1, 2, 3).
    EXPECT_EQ(b[66], 3);
    // The second row starts at 54 + 12 = 66, after the three padding bytes of the first.
    EXPECT_EQ(b[67], 2);
    EXPECT_EQ(b[68], 1);
}

// The folder "shot" is not created beforehand; the save must report -1 and leave no file.
TEST_F(KitDraw, SavingIntoAMissingFolderFailsQuietly) {
    const std::string path = folder.file("shot/none.bmp");
    EXPECT_EQ(DxSaveDrawScreen(0, 0, 320, 240, path.c_str(), kDxSaveBmp), -1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(KitDraw, DrawAreaClipsKitDrawingAndBlendParameterIsClamped) {
    ASSERT_EQ(DxSetDrawArea(40, 60, 280, 130), 0);
    DxDrawBox(0, 0, 320, 240, DxGetColour(255, 255, 255), 1);
    EXPECT_EQ(backPixel(40, 60), 0xFFFFFFFFu);
    // (279, 129) is the last pixel inside, since the right and bottom edges 280 and 130 are
    // exclusive.
    EXPECT_EQ(backPixel(279, 129), 0xFFFFFFFFu);
    EXPECT_EQ(backPixel(280, 129), kBlack);
    EXPECT_EQ(backPixel(279, 130), kBlack);
    EXPECT_EQ(backPixel(39, 60), kBlack);
    DxSetDrawArea(0, 0, 640, 480);
    // 268 must be clamped, not wrapped: keeping its low byte would give 12 and a barely visible
    // red, where 255 gives the pure red checked below.
    EXPECT_EQ(DxSetBlendMode(1, 268 - 24 * 0), 0); // above 255 acts as 255
    DxDrawPixel(0, 0, DxGetColour(255, 0, 0));
    EXPECT_EQ(backPixel(0, 0), kRed);
    EXPECT_EQ(DxSetBlendMode(7, 0), -1); // unknown modes change nothing
    // The refused mode 7 leaves the alpha mode set by the earlier call in force.
    EXPECT_EQ(kitContext().renderer.blendMode(), BlendMode::Alpha);
}

TEST_F(KitDraw, ColourKeepsTheLowEightBitsOfEachComponent) {
    EXPECT_EQ(DxGetColour(16, 0, 198), 0x001000C6u);
    // A spark whose brightness fell below 16 asks for green -16: 0xF0.
    EXPECT_EQ(DxGetColour(256 + 5, -16, 490), 0x0005F0EAu);
}

TEST_F(KitDraw, SixteenBitScreenQuantisesOnlyThePresentedFrame) {
    // The fixture has already started the kit, and the screen mode can be set only while it is
    // stopped.
    DxEnd();
    ASSERT_EQ(DxSetGraphMode(320, 240, 16, 60), 0);
    ASSERT_EQ(DxInit(), 0);
    EXPECT_EQ(guard.backend.opened.colourBits, 16);
    DxDrawPixel(3, 4, DxGetColour(0x12, 0x34, 0x56));
    DxDrawPixel(4, 4, DxGetColour(0xFF, 0xFF, 0xFF));
    ASSERT_EQ(DxScreenFlip(), 0);
    ASSERT_EQ(guard.backend.frames.size(), 1u);
    // r 0x12 -> 2 -> 0x10, g 0x34 -> 13 -> 0x34, b 0x56 -> 10 -> 0x52; white stays white.
    EXPECT_EQ(guard.backend.frames[0].at(3, 4), 0xFF103452u);
    // The reduced components are widened back to the full range, so the top value 31 returns to
    // 255 and not to 31 * 8 = 248.
    EXPECT_EQ(guard.backend.frames[0].at(4, 4), 0xFFFFFFFFu);
    // The back buffer keeps the exact colour; the reduction is made on the way to the window and
    // does not build up in later drawing.
    EXPECT_EQ(backPixel(3, 4), 0xFF123456u);
}

TEST_F(KitDraw, SixteenBitImagesAreQuantisedWhenLoaded) {
    ASSERT_TRUE(writeBmpFile(folder.file("c.bmp"), Surface(1, 1, 0xFF123456)));
    ASSERT_EQ(DxSetImageCreateDepth(16), 0);
    const int image = DxLoadImage(folder.file("c.bmp").c_str(), 0);
    DxDrawImage(0, 0, image, 0);
    // The screen itself stays at 32 bits here, so the rounded colour in the back buffer must come
    // from the load.
    EXPECT_EQ(backPixel(0, 0), 0xFF103452u);
}

TEST_F(KitDraw, ThirtyTwoBitFlipPresentsTheBackBufferAsItIs) {
    DxDrawPixel(0, 0, DxGetColour(0x12, 0x34, 0x56));
    DxScreenFlip();
    ASSERT_EQ(guard.backend.frames.size(), 1u);
    EXPECT_EQ(guard.backend.frames[0].pixels, kitContext().backBuffer.pixels);
}

TEST_F(KitDraw, MaskScreenThroughTheKitFollowsTheWipe) {
    // A mask picture whose blue component is the mask byte: left column set, right clear.
    Surface pic(2, 1);
    // The second pixel has full red and green but no blue, and counts as clear.
    pic.pixels = {0xFF0000FF, 0xFFFFFF00};
    ASSERT_TRUE(writeBmpFile(folder.file("sc0.bmp"), pic));
    ASSERT_EQ(DxCreateMaskScreen(), 0);
    const int mask = DxLoadMask(folder.file("sc0.bmp").c_str());
    ASSERT_GE(mask, 0);
    ASSERT_EQ(DxSetMaskPassOnSet(1), 0);
    ASSERT_EQ(DxSetUseMaskScreen(1), 0);
    EXPECT_EQ(DxDrawMask(10, 10, mask, 1), -1); // only copying is offered
    // Copies the two mask pixels to (10, 10) and (11, 10); the rest of the mask stays clear, which
    // is why the box does not reach (0, 0).
    ASSERT_EQ(DxDrawMask(10, 10, mask, kDxMaskCopy), 0);
    DxDrawBox(0, 0, 320, 240, DxGetColour(255, 0, 0), 1);
    EXPECT_EQ(backPixel(10, 10), kRed);
    EXPECT_EQ(backPixel(11, 10), kBlack);
    EXPECT_EQ(backPixel(0, 0), kBlack);

    // With the rule reversed, drawing passes where the mask is clear: (10, 10) keeps its red and
    // (11, 10) takes the grey.
    DxSetMaskPassOnSet(0);
    DxDrawBox(0, 0, 320, 240, DxGetColour(0x40, 0x40, 0x40), 1);
    EXPECT_EQ(backPixel(10, 10), kRed);
    EXPECT_EQ(backPixel(11, 10), kGrey);

    DxSetMaskPassOnSet(1);
    // Sets the whole mask, including (11, 10), which the copied picture had left clear.
    ASSERT_EQ(DxFillMaskScreen(1), 0);
    DxDrawPixel(11, 10, DxGetColour(255, 255, 255));
    EXPECT_EQ(backPixel(11, 10), 0xFFFFFFFFu);
    // A clear mask blocks everything under this rule, so (12, 10) keeps the grey of the last box.
    ASSERT_EQ(DxFillMaskScreen(0), 0);
    DxDrawPixel(12, 10, DxGetColour(255, 255, 255));
    EXPECT_EQ(backPixel(12, 10), kGrey);
    // The mask is still clear, yet the same pixel is now drawn because masking is off.
    DxSetUseMaskScreen(0);
    DxDrawPixel(12, 10, DxGetColour(255, 255, 255));
    EXPECT_EQ(backPixel(12, 10), 0xFFFFFFFFu);
    EXPECT_EQ(DxDeleteMask(mask), 0);
    EXPECT_EQ(DxDrawMask(0, 0, mask, kDxMaskCopy), -1);
}

TEST_F(KitDraw, MaskCallsFailWithoutAMaskScreen) {
    EXPECT_EQ(DxSetUseMaskScreen(1), -1);
    EXPECT_EQ(DxFillMaskScreen(1), -1);
    EXPECT_EQ(DxLoadMask("no\\mask.png"), -1);
    // The refused DxSetUseMaskScreen must not leave masking half switched on, or this pixel would
    // be lost.
    DxDrawPixel(0, 0, DxGetColour(255, 0, 0)); // drawing stays unmasked
    EXPECT_EQ(backPixel(0, 0), kRed);
}

TEST_F(KitDraw, DoubledDisplayStretchesTheCapturedQuarter) {
    DxEnd();
    ASSERT_EQ(DxSetGraphMode(640, 480, 32, 60), 0);
    ASSERT_EQ(DxInit(), 0);
    DxDrawPixel(0, 0, DxGetColour(255, 0, 0));
    DxDrawPixel(319, 239, DxGetColour(0x40, 0x40, 0x40));
    const int doubled = DxMakeImage(320, 240, 0);
    ASSERT_EQ(GetDrawScreenGraph(0, 0, 320, 240, doubled), 0);
    // Each captured pixel becomes a 2 x 2 block: (319, 239) covers (638, 478) to (639, 479), while
    // (637, 479) still belongs to column 318 and stays black.
    ASSERT_EQ(DxDrawStretchedImage(0, 0, 640, 480, doubled, 0), 0);
    EXPECT_EQ(backPixel(1, 1), kRed);
    EXPECT_EQ(backPixel(2, 0), kBlack);
    EXPECT_EQ(backPixel(638, 478), kGrey);
    EXPECT_EQ(backPixel(639, 479), kGrey);
    EXPECT_EQ(backPixel(637, 479), kBlack);
}

} // namespace
