// HandCursor: the pointing hand that marks the chosen line of a menu. It rocks sideways, or
// pulses when faded; its counters are shared by every menu that draws a hand, so the motion
// runs on smoothly from one page to the next.
#pragma once

class HandCursor {
public:
    static constexpr int kStillOffset = 24; // the hand's left edge this far left of the mark
    static constexpr int kFadedOffset = 16;
    static constexpr int kBlinkCycle = 11; // calls per pulse of the faded hand

    HandCursor() = default;
    virtual ~HandCursor() = default;
    HandCursor(const HandCursor&) = delete;
    HandCursor& operator=(const HandCursor&) = delete;

    // Start-up: the hand picture (a missing one draws nothing) and fresh counters.
    void load();

    // (x, y) is the point the hand marks, normally the start of the chosen text line.
    // still: no rocking; faded: the pulsing see-through hand of a menu that is not active.
    // Every call advances the shared counters.
    void draw(int x, int y, bool still, bool faded);

    // The opacity the faded hand uses at a blink count (the kit limits it to 255).
    static int fadedOpacity(int blinkCount) { return 268 - 24 * blinkCount; }

    int bob() const { return bob_; }
    int bobSpeed() const { return bobSpeed_; }
    int blinkCount() const { return blinkCount_; }

private:
    int image_ = -1;
    int bob_ = 0;        // sideways offset in eighths of a pixel, never above 0
    int bobSpeed_ = -8;  // eighths of a pixel per call, rising by 2 each call
    int blinkCount_ = 0; // 0..10
};
