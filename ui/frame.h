// The shared end of frame and the program-wide state that every scene and modal loop uses.
// The program frame installs the real end of frame at start-up; until then (and in unit
// tests that install their own) a minimal one keeps loops well-behaved.
#pragma once

// Current scene: 0 field, 1 camp menu, 2 battle, 3 title. Other values run no scene.
extern int GameMode;
// Set when the program must end (Esc, window closed); every loop leaves when it is set.
extern bool quitRequested;
// 1 normal, 2 frequent random encounters (command-line switch).
extern int encounterRate;
// A 320 x 240 image that modal screens fill with a capture of the picture as their backdrop.
extern int screenCopy;

// Runs the shared end of frame; 0 to go on, 1 when the program must end.
int endFrame();

using EndFrameFunction = int (*)();
// Installs the end of frame; returns the one installed before, so a test guard can restore it.
EndFrameFunction setEndFrameFunction(EndFrameFunction function);
