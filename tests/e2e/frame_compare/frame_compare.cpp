// Pixel-by-pixel frame comparison for scene tests.
#include "tests/e2e/frame_compare/frame_compare.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Compares two frames of equal size in reading order, collecting the count, the first mismatch and
// the bounding box, and turns that result into a picture or a line of text. The comparison and the
// picture share one per-pixel test, so with the same tolerance the marked pixels are exactly the
// counted ones. Each channel is held to the tolerance separately and differences are not added up.
bool pixelsMatch(uint32_t a, uint32_t b, int tolerance) {
    if (a == b) return true;
    return std::abs(alphaOf(a) - alphaOf(b)) <= tolerance &&
           std::abs(redOf(a) - redOf(b)) <= tolerance &&
           std::abs(greenOf(a) - greenOf(b)) <= tolerance &&
           std::abs(blueOf(a) - blueOf(b)) <= tolerance;
}

bool sameSize(const Surface& a, const Surface& b) {
    return a.width == b.width && a.height == b.height;
}

std::string hexColour(uint32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", redOf(c), greenOf(c), blueOf(c));
    std::string out = text;
    // Alpha is shown only when the pixel is not opaque: 0xFF000040 gives "#000040", while
    // 0x80000040 gives "#000040 a=128".
    if (alphaOf(c) != 0xFF) {
        std::snprintf(text, sizeof text, " a=%d", alphaOf(c));
        out += text;
    }
    return out;
}

} // namespace

FrameDifference compareFrames(const Surface& expected, const Surface& actual, int tolerance) {
    FrameDifference d;
    if (!sameSize(expected, actual)) {
        d.sizeDiffers = true;
        return d;
    }
    for (int y = 0; y < expected.height; ++y) {
        const uint32_t* e = expected.row(y);
        const uint32_t* a = actual.row(y);
        for (int x = 0; x < expected.width; ++x) {
            if (pixelsMatch(e[x], a[x], tolerance)) continue;
            // The count is still 0 only at the first mismatch, which records the colours and
            // starts the box as a single pixel.
            if (d.differing++ == 0) {
                d.firstX = x;
                d.firstY = y;
                d.expectedPixel = e[x];
                d.actualPixel = a[x];
                d.left = d.right = x;
                d.top = d.bottom = y;
            }
            // A later row can reach further left than the first mismatch, so both sides are
            // checked; top stays fixed because no later pixel lies higher.
            if (x < d.left) d.left = x;
            if (x > d.right) d.right = x;
            d.bottom = y; // rows are visited in order
        }
    }
    return d;
}

Surface differencePicture(const Surface& expected, const Surface& actual, int tolerance) {
    if (!sameSize(expected, actual)) return Surface{};
    Surface out(expected.width, expected.height);
    for (int y = 0; y < expected.height; ++y) {
        const uint32_t* e = expected.row(y);
        const uint32_t* a = actual.row(y);
        uint32_t* o = out.row(y);
        for (int x = 0; x < expected.width; ++x) {
            if (!pixelsMatch(e[x], a[x], tolerance)) {
                o[x] = packArgb(255, 255, 0, 255);
            } else {
                // A quarter of the brightness keeps the picture recognisable behind the marks.
                const int grey = (redOf(e[x]) * 30 + greenOf(e[x]) * 59 + blueOf(e[x]) * 11) / 400;
                // The weights add up to 100, so dividing by 400 leaves a quarter of the
                // brightness: white becomes 25500 / 400 = 63. Equal channels can never look like
                // the magenta mark.
                o[x] = packArgb(255, grey, grey, grey);
            }
        }
    }
    return out;
}

std::string describeDifference(const FrameDifference& d, const Surface& expected,
                               const Surface& actual) {
    char text[256];
    if (d.sizeDiffers) {
        std::snprintf(text, sizeof text, "size differs: expected %dx%d, actual %dx%d",
                      expected.width, expected.height, actual.width, actual.height);
        return text;
    }
    if (d.differing == 0) return "same";
    // Right and bottom are inclusive, so the box size needs the + 1: (7, 3)-(7, 3) is 1x1. The
    // strings from hexColour live until the call ends, which keeps their c_str() pointers valid.
    std::snprintf(text, sizeof text,
                  "%d pixel%s differ%s; first at (%d, %d): expected %s, actual %s; "
                  "box (%d, %d)-(%d, %d), %dx%d",
                  d.differing, d.differing == 1 ? "" : "s", d.differing == 1 ? "s" : "", d.firstX,
                  d.firstY, hexColour(d.expectedPixel).c_str(), hexColour(d.actualPixel).c_str(),
                  d.left, d.top, d.right, d.bottom, d.right - d.left + 1, d.bottom - d.top + 1);
    return text;
}
