// The software renderer's drawing operations: clipping, source selection and the choice of
// row kernel; the per-pixel arithmetic lives in blend.h.
#include "platform/render/renderer.h"

#include "platform/render/blend_span.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Draws pictures, stretched pictures, boxes, circles and single pixels into a target surface in
// software. Each operation first cuts its area to the clip rectangle, then has span::pick choose
// one row kernel for the current blend mode, brightness and mask, and runs it row by row. Solid
// shapes all end in solidRect, which expects coordinates already clipped. The target has to be set
// first, since setTarget also resets the clip and decides whether the mask, which is indexed like
// the target's pixels, can stay. Blend, brightness, clip and mask settings persist between calls
// until they are changed or reset.
int clampByte(int v) {
    return std::clamp(v, 0, 255);
}

// Largest s with s * s <= v.
int64_t floorSqrt(int64_t v) {
    if (v <= 0) return 0;
    // A double holds 53 bits exactly, so for large v the root can be off slightly; the two loops
    // move it to the exact floor. For v = 10 it stays 3, as 9 <= 10 < 16.
    auto s = static_cast<int64_t>(std::sqrt(static_cast<double>(v)));
    while (s * s > v) --s;
    while ((s + 1) * (s + 1) <= v) ++s;
    return s;
}

} // namespace

// Points drawing at another surface, or at none when target is null. The clip opens to the whole
// surface, and a mask whose size no longer equals the pixel count is dropped so that indexing it
// stays in range.
void Renderer::setTarget(Surface* target) {
    target_ = target;
    clip_ = target ? ClipRect{0, 0, target->width, target->height} : ClipRect{};
    if (!target || mask_.size() != target->pixels.size()) mask_.clear();
}

// Returns the drawing settings to their defaults. The target and the bytes of the mask screen
// stay; the mask is merely switched off.
void Renderer::resetState() {
    mode_ = BlendMode::Opaque;
    parameter_ = 255;
    bright_[0] = bright_[1] = bright_[2] = 255;
    clip_ = target_ ? ClipRect{0, 0, target_->width, target_->height} : ClipRect{};
    useMask_ = false;
    passOnSet_ = true;
}

void Renderer::setBlend(BlendMode mode, int parameter) {
    mode_ = mode;
    // The blends compute 255 - k unsigned, so k must stay within 0 to 255; a parameter of 300
    // becomes 255.
    parameter_ = clampByte(parameter);
}

// Clamping keeps the product of channel and brightness at or below 255 * 255, the range
// blend::div255Round is made for.
void Renderer::setBrightness(int red, int green, int blue) {
    bright_[0] = static_cast<uint32_t>(clampByte(red));
    bright_[1] = static_cast<uint32_t>(clampByte(green));
    bright_[2] = static_cast<uint32_t>(clampByte(blue));
}

void Renderer::setClip(int x1, int y1, int x2, int y2) {
    if (!target_) return;
    clip_.x1 = std::clamp(x1, 0, target_->width);
    clip_.y1 = std::clamp(y1, 0, target_->height);
    // The right and bottom edges are limited from below by the left and top ones just set, so this
    // order matters. A reversed rectangle becomes empty: x1 = 500 with x2 = 100 gives 500 to 500.
    clip_.x2 = std::clamp(x2, clip_.x1, target_->width);
    clip_.y2 = std::clamp(y2, clip_.y1, target_->height);
}

bool Renderer::createMaskScreen() {
    if (!target_ || target_->empty()) return false;
    // The new mask is all zero: while masking is on, nothing is drawn with passOnSet_ true and
    // everything passes with it false.
    mask_.assign(target_->pixels.size(), 0);
    return true;
}

void Renderer::fillMaskScreen(uint8_t value) {
    std::fill(mask_.begin(), mask_.end(), value);
}

// Overwrites the covered part of the mask screen, cut to the target; the clip rectangle plays no
// part. Without a mask screen it does nothing, and as setTarget drops the mask along with the
// target, that test also covers a null target.
void Renderer::copyMask(int x, int y, const MaskImage& mask) {
    if (mask_.empty() || mask.width <= 0 || mask.height <= 0) return;
    const int64_t x0 = std::max<int64_t>(0, x),
                  x1 = std::min<int64_t>(target_->width, int64_t{x} + mask.width);
    const int64_t y0 = std::max<int64_t>(0, y),
                  y1 = std::min<int64_t>(target_->height, int64_t{y} + mask.height);
    if (x0 >= x1 || y0 >= y1) return;
    for (int64_t row = y0; row < y1; ++row) {
        // Mask rows are packed without padding. With x = -3 the copy starts at target column 0 and
        // source column 3.
        const uint8_t* src = mask.bytes.data() + (row - y) * mask.width + (x0 - x);
        std::memcpy(mask_.data() + row * target_->width + x0, src, static_cast<size_t>(x1 - x0));
    }
}

// Fills the whole surface, ignoring clip, mask, blend mode and brightness.
void Renderer::clear(uint32_t colour) {
    if (target_) std::fill(target_->pixels.begin(), target_->pixels.end(), colour | 0xFF000000u);
}

uint32_t Renderer::baseCoverage() const {
    // Opaque drawing ignores the parameter, so a value left from an earlier setting cannot make it
    // translucent.
    return mode_ == BlendMode::Opaque ? 255u : static_cast<uint32_t>(parameter_);
}

void Renderer::drawImage(int x, int y, const Surface& image, bool transparent) {
    drawImagePart(x, y, 0, 0, image.width, image.height, image, transparent, false);
}

void Renderer::drawImagePart(int x, int y, int srcX, int srcY, int width, int height,
                             const Surface& image, bool transparent, bool mirror) {
    if (!target_ || image.empty() || width <= 0 || height <= 0 || clip_.empty()) return;
    const uint32_t k = baseCoverage();
    if (k == 0) return; // nothing changes at zero coverage

    // Drawn pixel (x + i, y + j) shows source (srcX + i, srcY + j), or (srcX + width-1-i, ...)
    // when mirrored. Work in 64 bits so that far-off coordinates cannot overflow.
    int64_t j0 = std::max<int64_t>(0, -int64_t{srcY});
    int64_t j1 = std::min<int64_t>(height, int64_t{image.height} - srcY);
    int64_t i0, i1;
    if (!mirror) {
        // Columns outside the source are skipped, not shifted: srcX = -4 leaves the first 4 drawn
        // pixels untouched.
        i0 = std::max<int64_t>(0, -int64_t{srcX});
        i1 = std::min<int64_t>(width, int64_t{image.width} - srcX);
    } else {
        // Here the source column srcX + width - 1 - i must lie inside the image. With srcX = 0,
        // width = 40 and an image 32 wide, i runs from 8 to 39 and reads columns 31 down to 0.
        i0 = std::max<int64_t>(0, int64_t{srcX} + width - image.width);
        i1 = std::min<int64_t>(width, int64_t{srcX} + width);
    }
    // The clip edges are turned into offsets from the drawing position: x = -10 with a clip
    // starting at 0 gives i0 = 10.
    i0 = std::max<int64_t>(i0, int64_t{clip_.x1} - x);
    i1 = std::min<int64_t>(i1, int64_t{clip_.x2} - x);
    j0 = std::max<int64_t>(j0, int64_t{clip_.y1} - y);
    j1 = std::min<int64_t>(j1, int64_t{clip_.y2} - y);
    if (i0 >= i1 || j0 >= j1) return;

    span::SpanState st{k, bright_[0], bright_[1], bright_[2], passOnSet_};
    const bool bright = !brightnessIsWhite();
    const bool masked = useMaskScreen();
    const int n = static_cast<int>(i1 - i0);
    const int64_t tw = target_->width;
    if (!mirror) {
        const auto fn = span::pick<span::Forward>(mode_, transparent, bright, masked);
        for (int64_t j = j0; j < j1; ++j) {
            const int64_t dy = y + j;
            const uint32_t* src = image.row(static_cast<int>(srcY + j)) + (srcX + i0);
            // The mask shares the target's index. The null pointer is never read, because the
            // kernel was then picked without its mask test.
            const uint8_t* m = masked ? mask_.data() + dy * tw + x + i0 : nullptr;
            fn(target_->pixels.data() + dy * tw + x + i0, m, n, span::Forward{src}, st);
        }
    } else {
        const auto fn = span::pick<span::Backward>(mode_, transparent, bright, masked);
        for (int64_t j = j0; j < j1; ++j) {
            const int64_t dy = y + j;
            // Points at the source of the first visible pixel; span::Backward walks left from
            // there.
            const uint32_t* src =
                image.row(static_cast<int>(srcY + j)) + (int64_t{srcX} + width - 1 - i0);
            const uint8_t* m = masked ? mask_.data() + dy * tw + x + i0 : nullptr;
            fn(target_->pixels.data() + dy * tw + x + i0, m, n, span::Backward{src}, st);
        }
    }
}

void Renderer::drawStretched(int x1, int y1, int x2, int y2, const Surface& image,
                             bool transparent) {
    if (!target_ || image.empty() || x2 <= x1 || y2 <= y1 || clip_.empty()) return;
    const uint32_t k = baseCoverage();
    if (k == 0) return;
    const int cx1 = std::max(x1, clip_.x1), cx2 = std::min(x2, clip_.x2);
    const int cy1 = std::max(y1, clip_.y1), cy2 = std::min(y2, clip_.y2);
    if (cx1 >= cx2 || cy1 >= cy2) return;

    // Nearest neighbour: drawn column d shows source column (d - x1) * srcW / (x2 - x1).
    const int64_t dw = int64_t{x2} - x1, dh = int64_t{y2} - y1;
    columnMap_.resize(static_cast<size_t>(cx2 - cx1));
    for (int d = cx1; d < cx2; ++d) {
        // Measured from x1 and not from the clipped edge, so clipping never shifts the picture. A
        // width of 4 stretched to 8 gives columns 0, 0, 1, 1, 2, 2, 3, 3.
        columnMap_[d - cx1] = static_cast<int>((int64_t{d} - x1) * image.width / dw);
    }
    span::SpanState st{k, bright_[0], bright_[1], bright_[2], passOnSet_};
    const bool masked = useMaskScreen();
    const auto fn = span::pick<span::Mapped>(mode_, transparent, !brightnessIsWhite(), masked);
    const int n = cx2 - cx1;
    const size_t tw = static_cast<size_t>(target_->width);
    // A plain copy that repeats a source row (the doubled display) copies the row just drawn.
    const bool plainCopy =
        mode_ == BlendMode::Opaque && !transparent && brightnessIsWhite() && !masked;
    // No source row is -1, so the first row is always drawn and the copy below has a finished row
    // above it.
    int lastSy = -1;
    for (int dy = cy1; dy < cy2; ++dy) {
        const int sy = static_cast<int>((int64_t{dy} - y1) * image.height / dh);
        uint32_t* out = target_->pixels.data() + dy * tw + cx1;
        if (plainCopy && sy == lastSy) {
            std::memcpy(out, out - tw, static_cast<size_t>(n) * 4);
            continue;
        }
        const uint8_t* m = masked ? mask_.data() + dy * tw + cx1 : nullptr;
        fn(out, m, n, span::Mapped{image.row(sy), columnMap_.data()}, st);
        lastSy = sy;
    }
}

namespace {

// One row of the doubled display: n source pixels to 2n, each twice, made opaque.
void doubleRow(uint32_t* dst, const uint32_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
        // All four pixels are loaded and made opaque before either store; A B C D then becomes A A
        // B B and C C D D.
        const __m128i v =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), opaque);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 2 * i), _mm_unpacklo_epi32(v, v));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 2 * i + 4), _mm_unpackhi_epi32(v, v));
    }
#endif
    // Finishes the last 0 to 3 pixels, or the whole row where SSE2 is not available.
    for (; i < n; ++i) dst[2 * i] = dst[2 * i + 1] = src[i] | 0xFF000000u;
}

} // namespace

// Enlarges the top-left quarter of the target to fill it, each pixel becoming a 2 x 2 block.
void Renderer::drawDoubled() {
    if (!target_ || target_->width < 2 || target_->height < 2) return;
    const int w = target_->width / 2, h = target_->height / 2;
    const bool wholeClip =
        clip_.x1 == 0 && clip_.y1 == 0 && clip_.x2 == target_->width && clip_.y2 == target_->height;
    // The in-place path applies no clip, mask, brightness or blend, and an odd width or height
    // would leave an edge unwritten, so any of these sends the work through drawStretched.
    const bool plain = mode_ == BlendMode::Opaque && brightnessIsWhite() && !useMaskScreen() &&
                       wholeClip && target_->width % 2 == 0 && target_->height % 2 == 0;
    if (!plain) {
        // drawStretched writes the target while it reads its source, so the quarter has to be
        // copied out first.
        quarter_ = Surface(w, h);
        for (int y = 0; y < h; ++y) std::memcpy(quarter_.row(y), target_->row(y), size_t(w) * 4);
        drawStretched(0, 0, target_->width, target_->height, quarter_, false);
        return;
    }
    // In place, bottom row first: source row y is read before rows 2y and 2y + 1 are written,
    // and no row still to be read lies at or below 2y. Row 0 doubles into itself, so its source
    // is copied out first.
    const size_t tw = static_cast<size_t>(target_->width);
    uint32_t* const pixels = target_->pixels.data();
    // With h = 240 the first step reads row 239 and writes rows 478 and 479.
    for (int y = h - 1; y >= 1; --y) {
        uint32_t* out = pixels + 2 * static_cast<size_t>(y) * tw;
        doubleRow(out, pixels + static_cast<size_t>(y) * tw, w);
        std::memcpy(out + tw, out, tw * 4);
    }
    firstRow_.assign(pixels, pixels + w);
    doubleRow(pixels, firstRow_.data(), w);
    std::memcpy(pixels + tw, pixels, tw * 4);
}

// Draws one row of colour from x1 up to but not including x2, clipped here so that outlines and
// circles can pass unclipped ends.
void Renderer::solidSpan(int x1, int x2, int y, uint32_t colour) {
    if (y < clip_.y1 || y >= clip_.y2) return;
    x1 = std::max(x1, clip_.x1);
    x2 = std::min(x2, clip_.x2);
    if (x1 >= x2) return;
    solidRect(x1, y, x2, y + 1, colour);
}

// [x1, x2) x [y1, y2) already inside the clip.
void Renderer::solidRect(int x1, int y1, int x2, int y2, uint32_t colour) {
    const uint32_t k = baseCoverage();
    if (k == 0) return;
    // The colour is the same for every pixel, so brightness is applied once here; the span state
    // below carries 255 to keep it from being applied again.
    const uint32_t c =
        blend::applyBrightness(colour, bright_[0], bright_[1], bright_[2]) | 0xFF000000u;
    const bool masked = useMaskScreen();
    const size_t tw = static_cast<size_t>(target_->width);
    const int n = x2 - x1;
    // Opaque colour without a mask needs no blending, so the rows are simply filled.
    if (mode_ == BlendMode::Opaque && !masked) {
        for (int y = y1; y < y2; ++y) std::fill_n(target_->pixels.data() + y * tw + x1, n, c);
        return;
    }
    span::SpanState st{k, 255, 255, 255, passOnSet_};
    const auto fn = span::pick<span::Solid>(mode_, false, false, masked);
    for (int y = y1; y < y2; ++y) {
        const uint8_t* m = masked ? mask_.data() + y * tw + x1 : nullptr;
        fn(target_->pixels.data() + y * tw + x1, m, n, span::Solid{c}, st);
    }
}

// The right and bottom edges are exclusive: a box from 10 to 20 covers pixels 10 to 19.
void Renderer::drawBox(int x1, int y1, int x2, int y2, uint32_t colour, bool filled) {
    if (!target_ || x2 <= x1 || y2 <= y1 || clip_.empty()) return;
    if (filled) {
        const int cx1 = std::max(x1, clip_.x1), cx2 = std::min(x2, clip_.x2);
        const int cy1 = std::max(y1, clip_.y1), cy2 = std::min(y2, clip_.y2);
        if (cx1 < cx2 && cy1 < cy2) solidRect(cx1, cy1, cx2, cy2, colour);
        return;
    }
    // The border, every pixel once so that a translucent outline has even corners.
    solidSpan(x1, x2, y1, colour);
    // In a box one row high, the bottom edge is the top edge and must not be blended twice.
    if (y2 - 1 > y1) solidSpan(x1, x2, y2 - 1, colour);
    // The sides leave out the corner rows already drawn, and the limits keep the loop to visible
    // rows.
    const int sideFirst = std::max(y1 + 1, clip_.y1), sideEnd = std::min(y2 - 1, clip_.y2);
    for (int y = sideFirst; y < sideEnd; ++y) {
        solidSpan(x1, x1 + 1, y, colour);
        if (x2 - 1 > x1) solidSpan(x2 - 1, x2, y, colour);
    }
}

// Draws the disk row by row around its centre pixel, so radius 0 gives a single pixel. Each pixel
// is drawn at most once, which keeps translucent circles even.
void Renderer::drawCircle(int cx, int cy, int radius, uint32_t colour, bool filled) {
    if (!target_ || radius < 0 || clip_.empty()) return;
    const int64_t r = radius, r2 = r * r;
    // Half-width of the disk's row dy, or -1 outside the disk.
    const auto halfWidth = [&](int64_t dy) -> int64_t {
        return (dy < -r || dy > r) ? -1 : floorSqrt(r2 - dy * dy);
    };
    // Only rows inside the clip are visited, so a huge radius costs no more than the visible
    // height.
    const int64_t dyFirst = std::max<int64_t>(-r, int64_t{clip_.y1} - cy);
    const int64_t dyLast = std::min<int64_t>(r, int64_t{clip_.y2} - 1 - cy);
    const auto spanAt = [&](int64_t y, int64_t from, int64_t to) { // dx in [from, to]
        const int64_t a = std::max<int64_t>(int64_t{cx} + from, clip_.x1);
        // One is added because to is inclusive while solidSpan excludes its right end.
        const int64_t b = std::min<int64_t>(int64_t{cx} + to + 1, clip_.x2);
        if (a < b) solidSpan(static_cast<int>(a), static_cast<int>(b), static_cast<int>(y), colour);
    };
    for (int64_t dy = dyFirst; dy <= dyLast; ++dy) {
        const int64_t w = halfWidth(dy);
        const int64_t y = cy + dy;
        if (filled) {
            spanAt(y, -w, w);
            continue;
        }
        // A pixel is on the border when its row neighbour or its column neighbour leaves the
        // disk: |dx| == w, or |dx| beyond the narrower of the two neighbouring rows.
        const int64_t inner = std::min(halfWidth(dy - 1), halfWidth(dy + 1));
        // A neighbouring row lies outside the disk, so this is its top or bottom row and all of it
        // is border.
        if (inner < 0) {
            spanAt(y, -w, w);
        } else if (inner >= w) {
            spanAt(y, -w, -w);
            if (w > 0) spanAt(y, w, w);
        } else {
            // Where the outline runs flat, each side is several pixels long: for radius 5, row 4
            // has w = 3 and inner = 0, giving -3 to -1 and 1 to 3.
            spanAt(y, -w, -inner - 1);
            spanAt(y, inner + 1, w);
        }
    }
}

void Renderer::drawPixel(int x, int y, uint32_t colour) {
    // This test also meets solidRect's demand for coordinates inside the clip.
    if (!target_ || x < clip_.x1 || x >= clip_.x2 || y < clip_.y1 || y >= clip_.y2) return;
    solidRect(x, y, x + 1, y + 1, colour);
}
