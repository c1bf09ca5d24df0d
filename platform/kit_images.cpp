// Image and mask calls of the kit: loading, splitting into tiles, empty images, screen
// captures and saving, the mask table and the mask screen.
#include "platform/image_decoder.h"
#include "platform/kit.h"
#include "platform/kit_context.h"
#include "platform/render/bmp_writer.h"
#include "platform/render/image_ops.h"

#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

bool loadKitImage(const char* gamePath, Surface& out) {
    if (!gamePath) return false;
    KitContext& kit = kitContext();
    kit.imageLoadError.clear();
    if (!decodeImageFile(DxNativePath(gamePath), out)) {
        kit.imageLoadError = SDL_GetError();
        return false;
    }
    keyTransparentColour(out, kit.transparentRgb);
    if (kit.settings.imageDepth == 16) quantiseSurface565(out);
    return true;
}

namespace {

constexpr int kMaxImageSide = 8192;

struct TileLayout {
    int count, perRow, rows, width, height;
};

// The tile sheet must hold every tile it is asked for.
bool layoutFits(const TileLayout& t, const Surface& sheet) {
    if (t.count <= 0 || t.perRow <= 0 || t.rows <= 0 || t.width <= 0 || t.height <= 0) return false;
    if (int64_t{t.count} > int64_t{t.perRow} * t.rows) return false;
    return int64_t{t.perRow} * t.width <= sheet.width && int64_t{t.rows} * t.height <= sheet.height;
}

// Tile k is column k mod perRow, row k div perRow.
Surface tileOf(const Surface& sheet, const TileLayout& t, int k) {
    return cutRegion(sheet, (k % t.perRow) * t.width, (k / t.perRow) * t.height, t.width, t.height);
}

} // namespace

int DxLoadImage(const char* file, int reverse) {
    KitContext& kit = kitContext();
    if (!kit.initialised) return -1;
    Surface image;
    if (!loadKitImage(file, image)) return -1;
    if (reverse) mirrorHorizontally(image);
    return kit.images.add(std::move(image));
}

const char* DxGetImageLoadError() {
    return kitContext().imageLoadError.c_str();
}

int DxLoadDivImage(const char* file, int count, int perRow, int rows, int tileWidth, int tileHeight,
                   int* handles) {
    if (!handles || count <= 0) return -1;
    // A failed load leaves every handle -1, so drawing them later draws nothing.
    std::fill(handles, handles + count, -1);
    KitContext& kit = kitContext();
    if (!kit.initialised) return -1;
    Surface sheet;
    const TileLayout layout{count, perRow, rows, tileWidth, tileHeight};
    if (!loadKitImage(file, sheet) || !layoutFits(layout, sheet)) return -1;
    for (int k = 0; k < count; ++k) {
        handles[k] = kit.images.add(tileOf(sheet, layout, k));
        if (handles[k] == -1) {
            for (int j = 0; j < k; ++j) {
                kit.images.remove(handles[j]);
                handles[j] = -1;
            }
            return -1;
        }
    }
    return 0;
}

int DxReloadDivImage(const char* file, int count, int perRow, int rows, int tileWidth,
                     int tileHeight, const int* handles) {
    KitContext& kit = kitContext();
    if (!kit.initialised || !handles || count <= 0) return -1;
    // All or nothing: every handle must still be live and the new sheet must hold every tile.
    for (int k = 0; k < count; ++k) {
        if (!kit.images.get(handles[k])) return -1;
    }
    Surface sheet;
    const TileLayout layout{count, perRow, rows, tileWidth, tileHeight};
    if (!loadKitImage(file, sheet) || !layoutFits(layout, sheet)) return -1;
    for (int k = 0; k < count; ++k) *kit.images.get(handles[k]) = tileOf(sheet, layout, k);
    return 0;
}

int DxMakeImage(int width, int height, int /*reserved*/) {
    KitContext& kit = kitContext();
    if (!kit.initialised || width <= 0 || height <= 0 || width > kMaxImageSide ||
        height > kMaxImageSide) {
        return -1;
    }
    Surface image(width, height, 0xFF000000u);
    keyTransparentColour(image, kit.transparentRgb);
    return kit.images.add(std::move(image));
}

int DxDeleteImage(int image) {
    return kitContext().images.remove(image) ? 0 : -1;
}

int DxGetImageSize(int image, int* width, int* height) {
    const Surface* img = kitContext().images.get(image);
    if (!img) return -1;
    if (width) *width = img->width;
    if (height) *height = img->height;
    return 0;
}

// Image pixel (i, j) receives screen pixel (x1 + i, y1 + j) wherever both exist. The copy is
// keyed like a loaded image, so a capture drawn with the transparent flag lets black through.
int GetDrawScreenGraph(int x1, int y1, int x2, int y2, int image) {
    KitContext& kit = kitContext();
    Surface* img = kit.initialised ? kit.images.get(image) : nullptr;
    if (!img) return -1;
    const Surface& screen = kit.backBuffer;
    const int64_t sx0 = std::max<int64_t>({0, x1}), sy0 = std::max<int64_t>({0, y1});
    const int64_t sx1 = std::min<int64_t>({screen.width, x2, int64_t{x1} + img->width});
    const int64_t sy1 = std::min<int64_t>({screen.height, y2, int64_t{y1} + img->height});
    const uint32_t key = kit.transparentRgb & 0xFFFFFFu;
    for (int64_t sy = sy0; sy < sy1; ++sy) {
        const uint32_t* src = screen.row(static_cast<int>(sy));
        uint32_t* dst = img->row(static_cast<int>(sy - y1));
        for (int64_t sx = sx0; sx < sx1; ++sx) {
            const uint32_t p = src[sx] & 0xFFFFFFu;
            dst[sx - x1] = p == key ? p : (p | 0xFF000000u);
        }
    }
    return 0;
}

int DxSaveDrawScreen(int x1, int y1, int x2, int y2, const char* file, int format) {
    KitContext& kit = kitContext();
    if (!kit.initialised || !file || format != kDxSaveBmp) return -1;
    // A missing folder is an ordinary failure: no file and no message.
    const auto extent = [](int from, int to) {
        return static_cast<int>(std::clamp<int64_t>(int64_t{to} - from, 0, INT32_MAX));
    };
    return writeBmp24(DxNativePath(file), kit.backBuffer, x1, y1, extent(x1, x2), extent(y1, y2))
               ? 0
               : -1;
}

// ---- mask screen ------------------------------------------------------------------------

int DxCreateMaskScreen() {
    KitContext& kit = kitContext();
    if (!kit.initialised) return -1;
    return kit.renderer.createMaskScreen() ? 0 : -1;
}

// The mask byte of each pixel is its blue component.
int DxLoadMask(const char* file) {
    KitContext& kit = kitContext();
    if (!kit.initialised || !file) return -1;
    Surface image;
    if (!decodeImageFile(DxNativePath(file), image)) return -1;
    MaskImage mask;
    mask.width = image.width;
    mask.height = image.height;
    mask.bytes.resize(image.pixels.size());
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        mask.bytes[i] = static_cast<uint8_t>(image.pixels[i] & 0xFF);
    }
    return kit.masks.add(std::move(mask));
}

int DxDeleteMask(int mask) {
    return kitContext().masks.remove(mask) ? 0 : -1;
}

int DxDrawMask(int x, int y, int mask, int mode) {
    KitContext& kit = kitContext();
    const MaskImage* m = kit.masks.get(mask);
    // Only copying is offered; the game never combines masks.
    if (!kit.initialised || !m || mode != kDxMaskCopy || !kit.renderer.hasMaskScreen()) return -1;
    kit.renderer.copyMask(x, y, *m);
    return 0;
}

int DxFillMaskScreen(int flag) {
    KitContext& kit = kitContext();
    if (!kit.initialised || !kit.renderer.hasMaskScreen()) return -1;
    kit.renderer.fillMaskScreen(flag ? 0xFF : 0x00);
    return 0;
}

int DxSetUseMaskScreen(int use) {
    KitContext& kit = kitContext();
    if (use && !kit.renderer.hasMaskScreen()) return -1;
    kit.renderer.setUseMaskScreen(use != 0);
    return 0;
}

int DxSetMaskPassOnSet(int passOnSet) {
    kitContext().renderer.setMaskPassOnSet(passOnSet != 0);
    return 0;
}
