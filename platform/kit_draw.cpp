// Drawing calls of the kit: draw state and every image and shape operation, all into the back
// buffer through the software renderer.
#include "platform/kit.h"
#include "platform/kit_context.h"

namespace {

// The image behind a handle when the kit is running, else null (a -1 or freed handle).
const Surface* imageFor(int handle) {
    KitContext& kit = kitContext();
    // DxEnd clears the image table and takes the renderer's target away, so every handle is
    // refused while the kit is down and the image calls return -1 before touching the renderer.
    if (!kit.initialised) return nullptr;
    return kit.images.get(handle);
}

// Guards the calls that draw without an image handle; imageFor makes the same check for the
// others.
bool running() {
    return kitContext().initialised;
}

} // namespace

uint32_t DxGetColour(int red, int green, int blue) {
    // Packs the components as 0xRRGGBB with a zero top byte: (255, 128, 0) gives 0xFF8000. Masking
    // wraps instead of clamping, so 256 becomes 0 and -1 becomes 255.
    return (static_cast<uint32_t>(red & 0xFF) << 16) | (static_cast<uint32_t>(green & 0xFF) << 8) |
           static_cast<uint32_t>(blue & 0xFF);
}

int DxSetBlendMode(int mode, int parameter) {
    BlendMode m;
    switch (mode) {
    case kBlendOpaque:
        m = BlendMode::Opaque;
        break;
    case kBlendAlpha:
        m = BlendMode::Alpha;
        break;
    case kBlendAdd:
        m = BlendMode::Add;
        break;
    case kBlendSubtract:
        m = BlendMode::Subtract;
        break;
    case kBlendMultiply:
        m = BlendMode::Multiply;
        break;
    default:
        // An unknown mode leaves before setBlend, so the blend set earlier stays in force.
        return -1;
    }
    // Works without a running() check, since it only changes renderer state. DxInit calls
    // resetState() on that state later.
    kitContext().renderer.setBlend(m, parameter);
    return 0;
}

int DxSetDrawBrightness(int red, int green, int blue) {
    kitContext().renderer.setBrightness(red, green, blue);
    return 0;
}

int DxSetDrawArea(int x1, int y1, int x2, int y2) {
    if (!running()) return -1;
    kitContext().renderer.setClip(x1, y1, x2, y2);
    return 0;
}

int DxSetTransparentColour(int red, int green, int blue) {
    // The key is applied when an image is loaded, made or captured, not when it is drawn. A change
    // therefore affects later images, while those already in the table keep their old keying.
    kitContext().transparentRgb = DxGetColour(red, green, blue);
    return 0;
}

int DxClearDrawScreen() {
    if (!running()) return -1;
    // Opaque black, the same value DxInit fills a new back buffer with.
    kitContext().renderer.clear(0xFF000000u);
    return 0;
}

int DxDrawImage(int x, int y, int image, int transparent) {
    const Surface* img = imageFor(image);
    if (!img) return -1;
    kitContext().renderer.drawImage(x, y, *img, transparent != 0);
    return 0;
}

int DxDrawImagePart(int x, int y, int srcX, int srcY, int width, int height, int image,
                    int transparent, int reverse) {
    const Surface* img = imageFor(image);
    if (!img) return -1;
    kitContext().renderer.drawImagePart(x, y, srcX, srcY, width, height, *img, transparent != 0,
                                        reverse != 0);
    return 0;
}

int DxDrawScreenDoubled() {
    if (!running()) return -1;
    kitContext().renderer.drawDoubled();
    return 0;
}

int DxDrawStretchedImage(int x1, int y1, int x2, int y2, int image, int transparent) {
    const Surface* img = imageFor(image);
    if (!img) return -1;
    kitContext().renderer.drawStretched(x1, y1, x2, y2, *img, transparent != 0);
    return 0;
}

int DxDrawBox(int x1, int y1, int x2, int y2, uint32_t colour, int filled) {
    if (!running()) return -1;
    kitContext().renderer.drawBox(x1, y1, x2, y2, colour, filled != 0);
    return 0;
}

int DxDrawCircle(int x, int y, int radius, uint32_t colour, int filled) {
    if (!running()) return -1;
    kitContext().renderer.drawCircle(x, y, radius, colour, filled != 0);
    return 0;
}

int DxDrawPixel(int x, int y, uint32_t colour) {
    if (!running()) return -1;
    kitContext().renderer.drawPixel(x, y, colour);
    return 0;
}
