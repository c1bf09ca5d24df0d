// The software renderer: holds the draw state the game sets (blend mode, brightness, clip
// rectangle, mask screen) and draws images and shapes into one target surface under it.
#pragma once

#include "platform/render/blend.h"
#include "platform/render/surface.h"

#include <cstdint>
#include <vector>

// Clip rectangle; right and bottom edges are exclusive.
struct ClipRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool empty() const { return x2 <= x1 || y2 <= y1; }
};

// An 8-bit mask picture, loaded from the blue component of an image.
struct MaskImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

class Renderer {
public:
    Renderer() = default;
    explicit Renderer(Surface* target) { setTarget(target); }

    // Drawing goes to this surface from now on; the clip becomes the whole surface and a mask
    // screen of another size is dropped.
    void setTarget(Surface* target);
    Surface* target() const { return target_; }

    // Back to the state after start-up: opaque, full brightness, whole-surface clip, mask
    // screen not in use (it keeps its bytes), pass-on-set 1.
    void resetState();

    // Mode and parameter as the game passes them: parameter clamped to 0..255 (256 acts as
    // 255). Opaque drawing always covers fully, whatever the parameter.
    void setBlend(BlendMode mode, int parameter);
    BlendMode blendMode() const { return mode_; }
    int blendParameter() const { return parameter_; }
    // Each channel of everything drawn is multiplied by value / 255 (clamped to 0..255).
    void setBrightness(int red, int green, int blue);
    // Clip rectangle, right and bottom exclusive, cut to the target surface.
    void setClip(int x1, int y1, int x2, int y2);
    ClipRect clip() const { return clip_; }

    // ---- mask screen: one byte per target pixel --------------------------------------------
    // Creates (or re-creates) the mask screen at the target's size, all zero.
    bool createMaskScreen();
    bool hasMaskScreen() const { return !mask_.empty(); }
    void fillMaskScreen(uint8_t value);
    // Copies the mask picture's bytes into the mask screen with its top-left at (x, y).
    void copyMask(int x, int y, const MaskImage& mask);
    // While in use, every drawing shows only where the mask byte is non-zero (pass-on-set) or
    // only where it is zero (pass-on-set off).
    void setUseMaskScreen(bool use) { useMask_ = use; }
    bool useMaskScreen() const { return useMask_ && hasMaskScreen(); }
    void setMaskPassOnSet(bool passOnSet) { passOnSet_ = passOnSet; }
    uint8_t maskAt(int x, int y) const {
        return mask_[static_cast<size_t>(y) * target_->width + x];
    }

    // ---- drawing ---------------------------------------------------------------------------
    // Fills the whole target, ignoring clip, blend, brightness and mask.
    void clear(uint32_t colour);
    // transparent: pixels with alpha 0 are skipped and partial alpha scales the coverage;
    // without it the image's alpha is ignored.
    void drawImage(int x, int y, const Surface& image, bool transparent);
    // The source rectangle (srcX, srcY, width, height) of the image at (x, y); mirror flips it
    // left to right. Parts of the rectangle outside the image draw nothing.
    void drawImagePart(int x, int y, int srcX, int srcY, int width, int height,
                       const Surface& image, bool transparent, bool mirror);
    // The whole image scaled to [x1, x2) x [y1, y2) by nearest neighbour.
    void drawStretched(int x1, int y1, int x2, int y2, const Surface& image, bool transparent);
    // The doubled display: the top-left quarter of the target, scaled 2x, over the whole target
    // (each pixel a 2 x 2 block), exactly as a stretched draw of a copy of that quarter under
    // the current state would do it. Plain state (opaque, full brightness, no mask, whole-target
    // clip) takes a direct path with no copy.
    void drawDoubled();
    // [x1, x2) x [y1, y2), filled or as its one-pixel border.
    void drawBox(int x1, int y1, int x2, int y2, uint32_t colour, bool filled);
    // The disk of pixels with dx² + dy² <= r², or its border (disk pixels with a 4-neighbour
    // outside the disk).
    void drawCircle(int cx, int cy, int radius, uint32_t colour, bool filled);
    void drawPixel(int x, int y, uint32_t colour);

private:
    bool brightnessIsWhite() const {
        return bright_[0] == 255 && bright_[1] == 255 && bright_[2] == 255;
    }
    // Coverage of shapes and of images drawn without the transparent flag.
    uint32_t baseCoverage() const;
    // Draws colour over [x1, x2) of row y, already clipped.
    void solidSpan(int x1, int x2, int y, uint32_t colour);
    void solidRect(int x1, int y1, int x2, int y2, uint32_t colour);

    Surface* target_ = nullptr;
    BlendMode mode_ = BlendMode::Opaque;
    int parameter_ = 255;
    uint32_t bright_[3] = {255, 255, 255};
    ClipRect clip_;
    std::vector<uint8_t> mask_;
    bool useMask_ = false;
    bool passOnSet_ = true;
    std::vector<int> columnMap_;     // reused by stretched drawing
    Surface quarter_;                // the doubled display's copy, when the state is not plain
    std::vector<uint32_t> firstRow_; // the doubled display's row 0, which doubles into itself
};
