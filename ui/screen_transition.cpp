// The masked wipe and the four-panel cut-in.
#include "ui/screen_transition.h"

#include "data/game_folder.h"
#include "platform/kit.h"
#include "platform/screen_size.h"
#include "platform/service.h"
#include "ui/frame.h"
#include "ui/modal.h"

#include <string>

namespace {
constexpr int kPanelWidth = 160;
constexpr int kPanelHeight = 120;
constexpr int kHoldFrames = 30; // above this many frames left the picture still covers all
} // namespace

ScreenTransition::ScreenTransition() {
    masks_.fill(-1);
    catchTiles_.fill(-1);
}

ScreenTransition::~ScreenTransition() = default;

void ScreenTransition::load() {
    DxCreateMaskScreen();
    for (int k = 0; k < kMaskCount; ++k) {
        const std::string path = "img\\ci\\sc" + std::to_string(k) + ".png";
        masks_[k] = DxLoadMask(gameFolder().nativePath(path).c_str());
    }
    const std::string catchPicture = gameFolder().nativePath("img\\ci\\catch.png");
    if (DxLoadDivImage(catchPicture.c_str(), 4, 2, 2, kPanelWidth, kPanelHeight,
                       catchTiles_.data()) != 0) {
        catchTiles_.fill(-1);
    }
    catchCounter_ = 0;
    DxSetUseMaskScreen(0);
}

void ScreenTransition::drawPanels(int dx, int dy) const {
    // A missing picture draws nothing; the timing stays the same.
    if (catchTiles_[0] == -1) return;
    DxDrawImage(dx, dy, catchTiles_[0], 0);
    DxDrawImage(kPanelWidth - dx, dy, catchTiles_[1], 0);
    DxDrawImage(dx, kPanelHeight - dy, catchTiles_[2], 0);
    DxDrawImage(kPanelWidth - dx, kPanelHeight - dy, catchTiles_[3], 0);
}

void ScreenTransition::wipe() {
    DxSetUseMaskScreen(1);
    DxSetBlendMode(kBlendOpaque, 0);
    backdrop_.capture();
    // The masks go from sc9 to sc0, each covering at least what the one before did, so the
    // picture grows over the old screen.
    int k = kMaskCount;
    const bool done = runModal([&] {
        if (k == 0) return false;
        --k;
        backdrop_.draw();
        if (masks_[k] != -1) DxDrawMask(0, 0, masks_[k], kDxMaskCopy);
        drawPanels(0, 0);
        DxFillMaskScreen(1);
        return true;
    });
    DxFillMaskScreen(0);
    DxSetUseMaskScreen(0);
    if (!done) return;
    // The last frame shows the picture whole under the panels.
    bool shown = false;
    runModal([&] {
        if (shown) return false;
        drawPanels(0, 0);
        shown = true;
        return true;
    });
}

void ScreenTransition::startCatch() {
    catchCounter_ = kCatchFrames;
}

CutInOffset ScreenTransition::cutInOffset(int counter) {
    if (counter > kHoldFrames) return {0, 0};
    // The step is 1/30 rounded to single precision, the rest is worked out in double: so at
    // 15 frames left t is slightly above one half and the panel stops one pixel short.
    const double t = counter * static_cast<double>(1.0f / 30.0f);
    return {static_cast<int>(t * t * 160.0 - 160.0), static_cast<int>(t * t * 120.0 - 120.0)};
}

void ScreenTransition::frameStep() {
    if (catchCounter_ <= 0) return;
    DxSetBlendMode(kBlendOpaque, 0);
    const CutInOffset offset = cutInOffset(catchCounter_);
    drawPanels(offset.dx, offset.dy);
    catchCounter_ -= 1;
}
