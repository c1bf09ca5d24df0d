// A small program that draws through the kit, to try the live window and the headless runner
// before the game exists: boxes in every blend mode, an image saved, loaded and stretched,
// clipping, brightness, a moving sprite, the print log, and a row of lamps for the joypad bits.
#pragma once

// The program entry. Command line: "-full" starts full screen, "-16" runs at 16-bit colour.
int kitDemoEntry(const char* commandLine);

// What the demo is doing, for the runner's report: 1 running, 2 left by Esc, 3 window closed,
// 0 not started, -1 the kit could not start.
int kitDemoMode();
