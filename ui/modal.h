// The one loop of every screen that holds the frame until it is done: the message window, the
// notice box, the wipe between maps. The scenes themselves never loop; they run one frame per
// call of the main loop.
#pragma once

#include <functional>

// Runs `step` once a frame. A step draws the frame's picture and returns true, or returns false
// without drawing when the screen is done. Every drawn frame goes through the shared end of
// frame and is then shown. Returns false when the program is quitting (the frame that noticed
// it is not shown), true when the screen is done.
bool runModal(const std::function<bool()>& step);
