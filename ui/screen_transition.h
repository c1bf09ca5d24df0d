// Screen transitions built from one full-screen picture, img\ci\catch.png: the masked wipe
// that covers the screen in ten steps, and the cut-in whose four quarter panels fly apart
// over 33 frames on top of whatever the scene draws.
#pragma once

#include "ui/backdrop.h"

#include <array>

struct CutInOffset {
    int dx;
    int dy;
};

class ScreenTransition {
public:
    static constexpr int kMaskCount = 10;
    static constexpr int kCatchFrames = 33;

    ScreenTransition();
    virtual ~ScreenTransition();

    // Start-up: the mask screen, the ten masks and the four panels of the catch picture.
    void load();
    // Covers the current screen with the catch picture in ten masked steps and one last
    // unmasked frame; returns once the full picture has been presented.
    void wipe();
    // Starts (or restarts) the cut-in.
    void startCatch();
    // The per-frame cut-in step the end of frame runs (after the play clock, before the
    // screenshot key).
    void frameStep();

    int catchCounter() const { return catchCounter_; }
    // Where the top-left panel sits with that many cut-in frames left.
    static CutInOffset cutInOffset(int counter);

private:
    void drawPanels(int dx, int dy) const;

    std::array<int, kMaskCount> masks_;
    std::array<int, 4> catchTiles_;
    int catchCounter_ = 0;
    // The old screen, which the wipe uncovers the new one over.
    Backdrop backdrop_;
};
