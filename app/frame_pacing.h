// The 35 ms frame: how long the end of frame sleeps when it does not busy-wait.
#pragma once

constexpr int kFrameMs = 35; // about 28.6 frames per second

// Time left of the frame that began at frameClock, never negative and never a whole frame
// more: a frame that overran starts the next one at once instead of being made up for.
inline int frameSleepMs(int frameClock, int now) {
    const int wait = frameClock + kFrameMs - now;
    if (wait < 0) return 0;
    return wait > kFrameMs ? kFrameMs : wait;
}
