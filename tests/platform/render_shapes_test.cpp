// Where the renderer draws: clip edges, box outlines, circles, pixels, mirrored parts, stretched
// images and the mask screen, compared pixel by pixel as small character maps.
#include "platform/render/renderer.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

// Both constants carry alpha 0xFF. The map helper compares whole 32-bit values, so a pixel with
// the right colour but another alpha shows as '?' instead of passing as black or white.
constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// '#' for white, '.' for black, '?' for anything else; one text line per row.
std::string map(const Surface& s) {
    std::string out;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const uint32_t p = s.at(x, y);
            out += p == kWhite ? '#' : p == kBlack ? '.' : '?';
        }
        out += '\n';
    }
    return out;
}

// Letters for a picture of distinct colours: pixel value 0xFF0000nn shows as 'a' + nn - 1.
std::string letters(const Surface& s) {
    std::string out;
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const uint32_t p = s.at(x, y);
            // Only the low byte picks the letter, so this reads correctly just for pictures whose
            // values stay within 'a' to 'z', that is 1 to 26. A value of 0 in the low byte is the
            // black background and is caught first.
            out += p == kBlack ? '.' : static_cast<char>('a' + (p & 0xFF) - 1);
        }
        out += '\n';
    }
    return out;
}

Surface lettered(int w, int h) {
    Surface s(w, h);
    // Numbering starts at 1 because pixel 0 would otherwise equal kBlack and vanish into the
    // background. Values run row by row, so in a 4 x 3 picture the pixel at (1, 1) is number 6,
    // 'f'.
    for (int i = 0; i < w * h; ++i) s.pixels[i] = 0xFF000000u | static_cast<uint32_t>(i + 1);
    return s;
}

TEST(Clip, FilledBoxStopsAtTheExclusiveRightAndBottomEdges) {
    Surface t(8, 6, kBlack);
    Renderer r(&t);
    // The rectangle holds columns 2 to 5 and rows 1 to 3, since x2 = 6 and y2 = 4 are the first
    // positions outside it.
    r.setClip(2, 1, 6, 4);
    r.drawBox(-5, -5, 50, 50, kWhite, true);
    EXPECT_EQ(map(t), "........\n"
                      "..####..\n"
                      "..####..\n"
                      "..####..\n"
                      "........\n"
                      "........\n");
}

TEST(Clip, PixelsOnEitherSideOfEachEdge) {
    Surface t(8, 6, kBlack);
    Renderer r(&t);
    r.setClip(2, 1, 6, 4);
    // (2, 1) and (5, 3) are the first and last pixels inside the clip. The other four each lie one
    // step beyond the left, right, bottom and top edge, so exactly two marks may appear.
    const int points[][2] = {{2, 1}, {1, 1}, {5, 3}, {6, 3}, {5, 4}, {2, 0}};
    for (const auto& p : points) r.drawPixel(p[0], p[1], kWhite);
    EXPECT_EQ(map(t), "........\n"
                      "..#.....\n"
                      "........\n"
                      ".....#..\n"
                      "........\n"
                      "........\n");
}

TEST(Clip, ClipRectangleIsCutToTheSurface) {
    Surface t(4, 2, kBlack);
    Renderer r(&t);
    // The stored rectangle itself must shrink to the surface, not just the drawing: -10 becomes 0,
    // 640 becomes 4 and 480 becomes 2.
    r.setClip(-10, -10, 640, 480);
    EXPECT_EQ(r.clip().x1, 0);
    EXPECT_EQ(r.clip().x2, 4);
    EXPECT_EQ(r.clip().y2, 2);
    r.drawBox(0, 0, 4, 2, kWhite, true);
    EXPECT_EQ(map(t), "####\n####\n");
}

TEST(Clip, ImageClippedOnAllFourSides) {
    const Surface img = lettered(4, 3); // abcd / efgh / ijkl
    Surface t(5, 4, kBlack);
    Renderer r(&t);
    r.setClip(1, 1, 4, 3);
    // Cutting the target must skip the same amount of the source. With the image at (0, 0), target
    // pixel (1, 1) has to show 'f', not restart at 'a'.
    r.drawImage(0, 0, img, false);
    EXPECT_EQ(letters(t), ".....\n"
                          ".fgh.\n"
                          ".jkl.\n"
                          ".....\n");
    Surface t2(3, 2, kBlack);
    Renderer r2(&t2);
    // Target (0, 0) is source (2, 1), which is 'g'. The third column lies past the image's right
    // edge and stays black.
    r2.drawImage(-2, -1, img, false); // off the top-left
    EXPECT_EQ(letters(t2), "gh.\nkl.\n");
}

TEST(Boxes, OutlineIsTheOnePixelBorderDrawnOnce) {
    Surface t(7, 5, kBlack);
    Renderer r(&t);
    r.drawBox(1, 1, 6, 5, kWhite, false);
    EXPECT_EQ(map(t), ".......\n"
                      ".#####.\n"
                      ".#...#.\n"
                      ".#...#.\n"
                      ".#####.\n");
    // A translucent outline blends every border pixel exactly once, corners included.
    Surface u(4, 3, kBlack);
    Renderer ru(&u);
    // Blending makes a repeated write visible, which opaque white would hide: a corner drawn twice
    // would become (255*128 + 128*127 + 127) / 255 = 192 instead of 128.
    ru.setBlend(BlendMode::Alpha, 128);
    ru.drawBox(0, 0, 4, 3, kWhite, false);
    const uint32_t half = 0xFF808080; // (255*128 + 127) / 255 = 128
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const bool border = x == 0 || x == 3 || y == 0 || y == 2;
            EXPECT_EQ(u.at(x, y), border ? half : kBlack) << x << "," << y;
        }
    }
}

TEST(Boxes, HugeOutlineOnlyTouchesTheScreen) {
    Surface t(4, 3, kBlack);
    Renderer r(&t);
    // The height is 4000000000, more than a 32-bit int holds, so it cannot be computed as y2 - y1
    // in int. The top and bottom edges are far off screen; columns 1 and 2 are the left and right
    // sides of a box two pixels wide.
    r.drawBox(1, -2000000000, 3, 2000000000, kWhite, false);
    EXPECT_EQ(map(t), ".##.\n.##.\n.##.\n");
}

TEST(Boxes, ThinAndEmptyBoxes) {
    struct Case {
        int x1, y1, x2, y2;
        bool filled;
        const char* expected;
    };
    // In the first two cases opposite sides of the outline fall on the same row or column. The
    // last two have no pixels, because the right and bottom edges are exclusive and swapped
    // corners are not put in order.
    const Case cases[] = {
        {1, 1, 4, 2, false, ".....\n.###.\n.....\n"}, // one row high
        {2, 0, 3, 3, false, "..#..\n..#..\n..#..\n"}, // one column wide
        {3, 1, 3, 2, true, ".....\n.....\n.....\n"},  // zero width
        {4, 2, 1, 0, true, ".....\n.....\n.....\n"},  // corners swapped: nothing
    };
    for (const Case& c : cases) {
        Surface t(5, 3, kBlack);
        Renderer r(&t);
        r.drawBox(c.x1, c.y1, c.x2, c.y2, kWhite, c.filled);
        EXPECT_EQ(map(t), c.expected) << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2;
    }
}

TEST(Circles, FilledDiskAndItsBorder) {
    struct Case {
        int radius;
        bool filled;
        const char* expected;
    };
    // The disk holds the pixels with dx*dx + dy*dy <= radius*radius. For radius 3, row offset 2
    // allows dx up to 2 (4 + 4 = 8) and row offset 3 allows only dx = 0. The outline keeps those
    // disk pixels that have a left, right, upper or lower neighbour outside the disk. Radius 0 is
    // therefore a single pixel either way.
    const Case cases[] = {
        {0, true, ".......\n.......\n.......\n...#...\n.......\n.......\n.......\n"},
        {0, false, ".......\n.......\n.......\n...#...\n.......\n.......\n.......\n"},
        {2, true, ".......\n...#...\n..###..\n.#####.\n..###..\n...#...\n.......\n"},
        {2, false, ".......\n...#...\n..#.#..\n.#...#.\n..#.#..\n...#...\n.......\n"},
        {3, true, "...#...\n.#####.\n.#####.\n#######\n.#####.\n.#####.\n...#...\n"},
        {3, false, "...#...\n.##.##.\n.#...#.\n#.....#\n.#...#.\n.##.##.\n...#...\n"},
    };
    for (const Case& c : cases) {
        Surface t(7, 7, kBlack);
        Renderer r(&t);
        r.drawCircle(3, 3, c.radius, kWhite, c.filled);
        EXPECT_EQ(map(t), c.expected) << "radius " << c.radius << " filled " << c.filled;
    }
}

TEST(Circles, ClippedCircleAndNegativeRadius) {
    Surface t(4, 3, kBlack);
    Renderer r(&t);
    r.drawCircle(0, 0, 2, kWhite, true);
    // A negative radius must differ from radius 0, which would leave one white pixel at (3, 2).
    r.drawCircle(3, 2, -1, kWhite, true);
    EXPECT_EQ(map(t), "###.\n##..\n#...\n");
}

TEST(ImageParts, SourceRectangleMirroringAndPartsOutsideTheImage) {
    const Surface img = lettered(4, 2); // abcd / efgh
    struct Case {
        int srcX, srcY, w, h;
        bool mirror;
        const char* expected;
    };
    // Source columns or rows outside the image leave their target pixels untouched instead of
    // shifting the rest. When mirrored, target column i shows source column srcX + w - 1 - i: in
    // the last case column 3 shows 2 + 5 - 1 - 3 = 3, 'h', and columns 0 to 2 fall on the missing
    // columns 6 to 4.
    const Case cases[] = {
        {1, 0, 2, 2, false, "bc...\nfg...\n"},
        {1, 0, 2, 2, true, "cb...\ngf...\n"},
        {0, 0, 4, 1, true, "dcba.\n.....\n"},
        {-1, 1, 3, 1, false, ".ef..\n.....\n"}, // column -1 does not exist
        {-1, 1, 3, 1, true, "fe...\n.....\n"},  // mirrored: the missing column lands last
        {3, 0, 3, 2, false, "d....\nh....\n"},
        {2, 1, 5, 5, true, "...hg\n.....\n"},
    };
    for (const Case& c : cases) {
        Surface t(5, 2, kBlack);
        Renderer r(&t);
        r.drawImagePart(0, 0, c.srcX, c.srcY, c.w, c.h, img, false, c.mirror);
        EXPECT_EQ(letters(t), c.expected) << c.srcX << "," << c.srcY << " mirror " << c.mirror;
    }
}

TEST(Stretch, NearestNeighbourColumnsAndRows) {
    const Surface img = lettered(2, 2); // ab / cd
    Surface t(6, 4, kBlack);
    Renderer r(&t);
    // Column d shows (d - 0) * 2 / 5: 0 0 0 1 1; row j shows j * 2 / 3: 0 0 1.
    r.drawStretched(0, 0, 5, 3, img, false);
    EXPECT_EQ(letters(t), "aaabb.\n"
                          "aaabb.\n"
                          "cccdd.\n"
                          "......\n");
}

TEST(Stretch, ClippingKeepsTheMappingOfTheWholeRectangle) {
    const Surface img = lettered(3, 1); // abc
    Surface t(6, 1, kBlack);
    Renderer r(&t);
    r.setClip(2, 0, 6, 1);
    // Column d shows source (d + 1) * 3 / 6, so column 2 gives 9 / 6 = 1, 'b'. If the mapping
    // started again at the clip edge, column 2 would show 'a'.
    r.drawStretched(-1, 0, 5, 1, img, false); // columns -1..4 show a a b b c c
    EXPECT_EQ(letters(t), "..bcc.\n");
}

TEST(Stretch, DoublingShowsEverySourcePixelAsTwoByTwo) {
    // The 192 pixels all have different values, so any misplaced source pixel is detected. The
    // values go beyond the alphabet, hence the direct comparison instead of letters.
    Surface img = lettered(16, 12);
    Surface t(32, 24, kBlack);
    Renderer r(&t);
    r.drawStretched(0, 0, 32, 24, img, false);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) ASSERT_EQ(t.at(x, y), img.at(x / 2, y / 2)) << x << "," << y;
    }
}

TEST(Stretch, TransparentPixelsAndEmptyRectangles) {
    Surface img(2, 1);
    img.pixels = {0x00000000u, kWhite};
    // The background is deliberately not pure black, so a transparent pixel wrongly drawn as
    // opaque black would be noticed.
    Surface t(4, 1, 0xFF000001);
    Renderer r(&t);
    r.drawStretched(0, 0, 4, 1, img, true);
    // The flag is off here, so if anything were drawn at column 3 it would overwrite the white
    // pixel left by the previous call.
    r.drawStretched(3, 0, 3, 1, img, false); // zero width: nothing
    const uint32_t expected[] = {0xFF000001, 0xFF000001, kWhite, kWhite};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(t.at(x, 0), expected[x]) << x;
}

TEST(MaskScreen, PassOnSetChoosesWhichSideOfTheMaskShows) {
    // Any non-zero byte counts as set, which is why 0x01 behaves like 0xFF. The copy covers only
    // (1, 1) to (2, 2); the rest of the mask keeps its initial zeros and so shows only when
    // passOnSet is false.
    MaskImage mask{2, 2, {0xFF, 0x00, 0x01, 0xFF}};
    struct Case {
        bool passOnSet;
        const char* expected;
    };
    const Case cases[] = {
        {true, "....\n.#..\n.##.\n"},
        {false, "####\n#.##\n#..#\n"},
    };
    for (const Case& c : cases) {
        Surface t(4, 3, kBlack);
        Renderer r(&t);
        ASSERT_TRUE(r.createMaskScreen());
        r.copyMask(1, 1, mask);
        r.setUseMaskScreen(true);
        r.setMaskPassOnSet(c.passOnSet);
        r.drawBox(0, 0, 4, 3, kWhite, true);
        EXPECT_EQ(map(t), c.expected) << "pass on set " << c.passOnSet;
    }
}

TEST(MaskScreen, AppliesToImagesBlendsAndStretchesAndOnlyWhileInUse) {
    Surface t(3, 1, kBlack);
    Renderer r(&t);
    ASSERT_TRUE(r.createMaskScreen()); // created all zero: nothing passes
    r.setUseMaskScreen(true);
    const Surface img(3, 1, kWhite);
    r.drawImage(0, 0, img, true);
    r.drawStretched(0, 0, 3, 1, img, false);
    r.setBlend(BlendMode::Add, 255);
    // The Add blend set just above still applies here and to the circle, so the mask is also
    // tested on the blending path.
    r.drawPixel(1, 0, kWhite);
    r.drawCircle(1, 0, 1, kWhite, true);
    EXPECT_EQ(map(t), "...\n");

    // With every mask byte set, drawing passes again. Pixel (0, 0) is still black at this point,
    // so white at 128 gives exactly 0x80 per channel.
    r.fillMaskScreen(0xFF);
    r.setBlend(BlendMode::Alpha, 128);
    r.drawPixel(0, 0, kWhite);
    EXPECT_EQ(t.at(0, 0), 0xFF808080u);

    // The mask is emptied before it is switched off, so the image can appear only if an unused
    // mask is ignored. Opaque must be set again as well, because the blend mode persists and Alpha
    // 128 would leave grey pixels.
    r.fillMaskScreen(0x00);
    r.setUseMaskScreen(false);
    r.setBlend(BlendMode::Opaque, 0);
    r.drawImage(0, 0, img, false);
    EXPECT_EQ(map(t), "###\n");
}

TEST(MaskScreen, MaskCopiedPartlyOffScreenAndClearIgnoresTheMask) {
    Surface t(3, 2, kBlack);
    Renderer r(&t);
    ASSERT_TRUE(r.createMaskScreen());
    // Nine different values make it possible to tell from a single byte which mask cell landed
    // where.
    MaskImage mask{3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    r.copyMask(-1, -2, mask); // only its bottom row (7 8 9) lands, at (-1..1, 0)
    EXPECT_EQ(r.maskAt(0, 0), 8);
    EXPECT_EQ(r.maskAt(1, 0), 9);
    EXPECT_EQ(r.maskAt(2, 0), 0);
    EXPECT_EQ(r.maskAt(0, 1), 0);
    r.copyMask(50, 50, mask); // wholly off screen: nothing
    r.setUseMaskScreen(true);
    // Both the clip and the mask would stop most of the surface from being filled: the clip admits
    // one pixel and the mask is zero at (2, 0) and along row 1. The fully white result shows that
    // clear obeys neither.
    r.setClip(0, 0, 1, 1);
    r.clear(0xFFFFFFFF);
    EXPECT_EQ(map(t), "###\n###\n");
}

TEST(Clip, FarOffCoordinatesDrawNothingAndNeverOverflow) {
    constexpr int kMin = INT_MIN, kMax = INT_MAX;
    const Surface img = lettered(3, 3);
    Surface t(4, 4, kBlack);
    Renderer r(&t);
    ASSERT_TRUE(r.createMaskScreen());
    r.setUseMaskScreen(true);
    // The mask is all zero, so passing on unset bytes lets the calls below through. The copyMask
    // call in the loop writes only a zero, which keeps it that way.
    r.setMaskPassOnSet(false);
    // The list pairs the limits of int and their neighbours with small offsets near the surface.
    // Sums such as kMax + 3 or kMax + kMax, and differences such as kMax - kMin, do not fit in an
    // int, so edges and sizes need wider arithmetic or clipping first.
    const int far[] = {kMin, kMin + 1, -100000, -1, 1, 2, 100000, kMax - 1, kMax};
    for (int a : far) {
        for (int b : far) {
            r.drawImage(a, b, img, true);
            r.drawImagePart(a, b, a, b, 3, 3, img, false, true);
            r.drawImagePart(0, 0, a, b, kMax, kMax, img, false, true);
            r.drawStretched(a, b, kMax, kMax, img, false);
            r.drawBox(a, b, kMax, kMax, kWhite, false);
            r.drawCircle(a, b, kMax, kWhite, false);
            r.drawPixel(a, b, kWhite);
            r.copyMask(a, b, MaskImage{1, 1, {0}});
        }
    }
    SUCCEED(); // the sanitizer build checks the arithmetic
}

} // namespace
