// Integer enlargement of the finished frame into the window, the whole cost of presentation.
#include "platform/sdl/integer_scale.h"

#include "platform/render/surface.h"

#include <algorithm>
#include <cstring>
#include <vector>

ScaleLayout integerScaleLayout(int logicalWidth, int logicalHeight, int windowWidth,
                               int windowHeight, int pictureScale) {
    ScaleLayout layout;
    // A frame that is not a whole multiple of the picture is enlarged as it is.
    if (pictureScale < 1 || logicalWidth % pictureScale != 0 || logicalHeight % pictureScale != 0) {
        pictureScale = 1;
    }
    const int pictureWidth = logicalWidth / pictureScale;
    const int pictureHeight = logicalHeight / pictureScale;
    if (pictureWidth <= 0 || pictureHeight <= 0) return layout;
    layout.pictureScale = pictureScale;
    layout.scale = std::max(1, std::min(windowWidth / pictureWidth, windowHeight / pictureHeight));
    layout.width = pictureWidth * layout.scale;
    layout.height = pictureHeight * layout.scale;
    // Halving a negative difference rounds towards zero, which keeps the crop centred too.
    layout.x = (windowWidth - layout.width) / 2;
    layout.y = (windowHeight - layout.height) / 2;
    return layout;
}

namespace {

// One window row from one frame row. The usual window sizes (the frame as it is, or doubled)
// get loops the compiler can vectorise; other steps walk the source without dividing per pixel.
void widenRow(const uint32_t* source, uint32_t* out, int x0, int x1, int originX, int scale) {
    constexpr uint32_t kOpaqueRgb = 0x00FFFFFFu;
    if (scale == 1) {
        const uint32_t* from = source + (x0 - originX);
        for (int x = x0; x < x1; ++x) out[x] = from[x - x0] & kOpaqueRgb;
        return;
    }
    int sourceX = (x0 - originX) / scale;
    int phase = (x0 - originX) % scale;
    int x = x0;
    if (scale == 2) {
        if (phase == 1 && x < x1) { // a crop that starts in the middle of a pixel pair
            out[x++] = source[sourceX++] & kOpaqueRgb;
        }
        for (; x + 1 < x1; x += 2) {
            const uint32_t c = source[sourceX++] & kOpaqueRgb;
            out[x] = c;
            out[x + 1] = c;
        }
        if (x < x1) out[x] = source[sourceX] & kOpaqueRgb;
        return;
    }
    for (; x < x1; ++x) {
        out[x] = source[sourceX] & kOpaqueRgb;
        if (++phase == scale) {
            phase = 0;
            ++sourceX;
        }
    }
}

// The frame at a step that is not a whole number of its own pixels (a doubled frame shown at
// an odd multiple of the picture): each window pixel shows the frame pixel it falls on, which
// for a doubled frame is exactly the picture pixel.
void blitRationalScaled(const Surface& frame, const ScaleLayout& layout, uint8_t* target,
                        int pitchBytes, int targetWidth, int targetHeight) {
    const int step = layout.scale;
    const int part = layout.pictureScale;
    const int x0 = std::max(0, layout.x);
    const int x1 = std::min(targetWidth, layout.x + layout.width);
    const int y0 = std::max(0, layout.y);
    const int y1 = std::min(targetHeight, layout.y + layout.height);
    if (x0 >= x1 || y0 >= y1) return;
    std::vector<int> columns(static_cast<size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        columns[static_cast<size_t>(x - x0)] =
            std::min(frame.width - 1, (x - layout.x) * part / step);
    }
    const size_t rowBytes = static_cast<size_t>(x1 - x0) * sizeof(uint32_t);
    int lastSource = -1;
    const uint8_t* lastRow = nullptr;
    for (int y = y0; y < y1; ++y) {
        const int sourceY = std::min(frame.height - 1, (y - layout.y) * part / step);
        uint8_t* out = target + static_cast<size_t>(y) * pitchBytes + x0 * sizeof(uint32_t);
        if (sourceY == lastSource) {
            std::memcpy(out, lastRow, rowBytes);
            continue;
        }
        const uint32_t* source = frame.row(sourceY);
        auto* pixels = reinterpret_cast<uint32_t*>(out);
        for (size_t i = 0; i < columns.size(); ++i) pixels[i] = source[columns[i]] & 0x00FFFFFFu;
        lastSource = sourceY;
        lastRow = out;
    }
}

} // namespace

void blitIntegerScaled(const Surface& frame, const ScaleLayout& given, uint8_t* target,
                       int pitchBytes, int targetWidth, int targetHeight) {
    if (given.pictureScale > 1 && given.scale % given.pictureScale != 0) {
        if (!frame.empty() && given.scale > 0) {
            blitRationalScaled(frame, given, target, pitchBytes, targetWidth, targetHeight);
        }
        return;
    }
    // A whole step of the frame's own pixels.
    ScaleLayout layout = given;
    if (layout.pictureScale > 1) {
        layout.scale /= layout.pictureScale;
        layout.pictureScale = 1;
    }
    const int scale = layout.scale;
    if (frame.empty() || scale <= 0) return;
    const int x0 = std::max(0, layout.x);
    const int x1 = std::min(targetWidth, layout.x + frame.width * scale);
    const int y0 = std::max(0, layout.y);
    const int y1 = std::min(targetHeight, layout.y + frame.height * scale);
    if (x0 >= x1 || y0 >= y1) return;
    const size_t rowBytes = static_cast<size_t>(x1 - x0) * sizeof(uint32_t);

    int y = y0;
    while (y < y1) {
        const int sourceY = (y - layout.y) / scale;
        const uint32_t* source = frame.row(sourceY);
        uint32_t* out = reinterpret_cast<uint32_t*>(target + static_cast<size_t>(y) * pitchBytes);
        // Widen one source row into the first window row of its band...
        widenRow(source, out, x0, x1, layout.x, scale);
        // ...and copy that row down over the rest of the band.
        const int bandEnd = std::min(y1, layout.y + (sourceY + 1) * scale);
        const uint8_t* first = reinterpret_cast<const uint8_t*>(out + x0);
        for (int yy = y + 1; yy < bandEnd; ++yy) {
            std::memcpy(target + static_cast<size_t>(yy) * pitchBytes + x0 * sizeof(uint32_t),
                        first, rowBytes);
        }
        y = bandEnd;
    }
}
