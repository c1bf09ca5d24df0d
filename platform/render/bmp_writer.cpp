// 24-bit bitmap writer: header fields written one by one, little-endian, rows bottom-up and
// padded to four bytes.
#include "platform/render/bmp_writer.h"

#include "platform/little_endian.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using le::put16;
using le::put32;

} // namespace

// Cuts the rectangle to the image, builds the complete file in memory and writes it in one go, so
// an empty rectangle is refused before any file is opened.
bool writeBmp24(const std::string& path, const Surface& image, int x, int y, int width,
                int height) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // Added in 64 bits, so that a large x plus width cannot overflow before the image width limits
    // it.
    const int x1 = static_cast<int>(std::min<int64_t>(image.width, int64_t{x} + width));
    const int y1 = static_cast<int>(std::min<int64_t>(image.height, int64_t{y} + height));
    if (x0 >= x1 || y0 >= y1) return false;
    const uint32_t w = static_cast<uint32_t>(x1 - x0), h = static_cast<uint32_t>(y1 - y0);
    // Rounds the row up to a multiple of four: 5 pixels take 15 bytes, stored as 16.
    const uint32_t stride = (w * 3 + 3) & ~3u;
    const uint32_t dataSize = stride * h;

    std::vector<uint8_t> out;
    out.reserve(54 + dataSize);
    // File header.
    put16(out, 0x4D42); // "BM"
    // The pixels start after 14 + 40 = 54 bytes of headers.
    put32(out, 54 + dataSize);
    put32(out, 0);
    put32(out, 54);
    // Info header (40 bytes).
    put32(out, 40);
    put32(out, w);
    put32(out, h); // positive height: rows stored bottom-up
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // no compression
    put32(out, dataSize);
    put32(out, 2835); // 72 dpi
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int row = y1 - 1; row >= y0; --row) {
        const uint32_t* p = image.row(row) + x0;
        for (uint32_t i = 0; i < w; ++i) {
            // The low byte of a pixel is blue, so the bytes go out as blue, green, red.
            out.push_back(static_cast<uint8_t>(p[i]));
            out.push_back(static_cast<uint8_t>(p[i] >> 8));
            out.push_back(static_cast<uint8_t>(p[i] >> 16));
        }
        for (uint32_t pad = w * 3; pad < stride; ++pad) out.push_back(0);
    }

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Closing flushes buffered data and can fail too, so its result counts as much as that of
    // fwrite.
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed) {
        std::remove(path.c_str());
        return false;
    }
    return true;
}
