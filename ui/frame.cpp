// Storage for the program-wide frame state and the installable end of frame.
#include "ui/frame.h"

int GameMode = 3;
bool quitRequested = false;
int encounterRate = 1;
int screenCopy = -1;

namespace {

int endFrameWithoutProgram() {
    return quitRequested ? 1 : 0;
}

EndFrameFunction gEndFrame = endFrameWithoutProgram;

} // namespace

int endFrame() {
    return gEndFrame();
}

EndFrameFunction setEndFrameFunction(EndFrameFunction function) {
    EndFrameFunction previous = gEndFrame;
    gEndFrame = function ? function : endFrameWithoutProgram;
    return previous;
}
