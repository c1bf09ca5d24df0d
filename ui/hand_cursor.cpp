// The hand's rocking and pulsing.
#include "ui/hand_cursor.h"

#include "platform/kit.h"
#include "ui/load_image.h"

void HandCursor::load() {
    image_ = LoadImageOrReport("system\\handicon.bmp", "the hand cursor is not drawn");
    bob_ = 0;
    bobSpeed_ = -8;
    blinkCount_ = 0;
}

void HandCursor::draw(int x, int y, bool still, bool faded) {
    blinkCount_ += 1;
    int offset = 0;
    if (!still) {
        // Thrown left, pulled back to the mark: a bounce that repeats every few frames.
        bob_ += bobSpeed_;
        if (bob_ > 0) {
            bob_ = 0;
            bobSpeed_ = -8;
        }
        bobSpeed_ += 2;
        offset = bob_ >= 0 ? bob_ / 8 : -((-bob_ + 7) / 8); // rounded towards minus infinity
    }
    if (blinkCount_ >= kBlinkCycle) blinkCount_ = 0;

    if (!faded) {
        DxDrawImage(x - offset - kStillOffset, y - 2, image_, 1);
        return;
    }
    DxSetBlendMode(kBlendAlpha, fadedOpacity(blinkCount_));
    DxDrawImage(x - kFadedOffset, y, image_, 1);
    DxSetBlendMode(kBlendOpaque, 0);
}
