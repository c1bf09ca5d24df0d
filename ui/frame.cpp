// The shared end of frame, reached through the installed service.
#include "ui/frame.h"

#include "platform/service.h"

int endFrame() {
    return Service<EndOfFrame>::get().endFrame();
}
