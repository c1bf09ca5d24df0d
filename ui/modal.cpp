// The modal frame loop.
#include "ui/modal.h"

#include "platform/kit.h"
#include "platform/service.h"
#include "ui/frame.h"

// Quitting is checked between the drawing and the flip, so step runs again only after its frame
// was shown.
bool runModal(const std::function<bool()>& step) {
    while (step()) {
        if (endFrame() == 1 || Service<ProgramState>::get().quitRequested) return false;
        DxScreenFlip();
    }
    return true;
}
