// Window and lifecycle calls of the kit: settings recorded before start-up, DxInit / DxEnd,
// the message pump and presentation of the finished frame.
#include "platform/kit.h"
#include "platform/kit_context.h"
#include "platform/render/image_ops.h"
#include "platform/screen_size.h"
#include "platform/service.h"

#include <cstdio>
#include <cstring>

int ChangeWindowMode(int windowed) {
    KitContext& kit = kitContext();
    // The window is made once by DxInit; switching afterwards would need a new window.
    if (kit.initialised) return (windowed != 0) == kit.settings.windowed ? 0 : -1;
    kit.settings.windowed = windowed != 0;
    return 0;
}

int DxSetGraphMode(int width, int height, int colourBits, int /*refreshRate*/) {
    // The game runs its 320 x 240 picture as it is or doubled; nothing else is offered.
    const bool sizeOk = (width == kScreenWidth && height == kScreenHeight) ||
                        (width == 2 * kScreenWidth && height == 2 * kScreenHeight);
    if (!sizeOk || (colourBits != 16 && colourBits != 32)) return -1;
    KitSettings& s = kitContext().settings;
    if (kitContext().initialised) {
        return (s.width == width && s.height == height && s.colourBits == colourBits) ? 0 : -1;
    }
    s.width = width;
    s.height = height;
    s.colourBits = colourBits;
    return 0;
}

int DxSetWindowTitle(const char* title) {
    if (!title) return -1;
    KitContext& kit = kitContext();
    kit.settings.title = title;
    if (kit.initialised) kit.backend->setTitle(kit.settings.title);
    return 0;
}

int DxSetUseHardware(int allowed) {
    kitContext().settings.useHardware = allowed != 0;
    return 0;
}

int DxSetOutputLog(int enabled) {
    kitContext().settings.outputLog = enabled != 0;
    return 0;
}

int DxSetImageCreateDepth(int bits) {
    if (bits != 16 && bits != 32) return -1;
    kitContext().settings.imageDepth = bits;
    return 0;
}

int DxInit() {
    KitContext& kit = kitContext();
    if (kit.initialised) return 0;
    Backend* backend = Service<Backend>::tryGet();
    if (!backend) {
        std::fprintf(stderr, "kit: no backend installed\n");
        return -1;
    }
    WindowConfig config;
    config.windowed = kit.settings.windowed;
    config.width = kit.settings.width;
    config.height = kit.settings.height;
    config.colourBits = kit.settings.colourBits;
    // The 640 x 480 mode is the 320 x 240 picture doubled.
    config.pictureScale = config.width == 640 && config.height == 480 ? 2 : 1;
    config.title = kit.settings.title;
    if (!backend->open(config)) return -1;

    kit.backend = backend;
    kit.initialised = true;
    kit.windowClosed = false;
    kit.backBuffer = Surface(config.width, config.height, 0xFF000000u);
    kit.presentation = Surface(config.width, config.height, 0xFF000000u);
    kit.renderer.setTarget(&kit.backBuffer);
    kit.renderer.resetState();
    kit.rng.seed(kit.seedFixed ? kit.fixedSeed : backend->nowMs());
    return 0;
}

int DxEnd() {
    KitContext& kit = kitContext();
    if (!kit.initialised) return -1;
    kit.backend->close();
    kit.backend = nullptr;
    kit.initialised = false;
    kit.images.clear();
    kit.masks.clear();
    kit.printLog.release();
    kit.renderer.setTarget(nullptr);
    kit.backBuffer = Surface();
    kit.presentation = Surface();
    return 0;
}

int DxProcessMessage() {
    KitContext& kit = kitContext();
    if (!kit.initialised || kit.windowClosed) return -1;
    if (!kit.backend->pumpEvents()) {
        kit.windowClosed = true; // a closed window stays closed
        return -1;
    }
    return 0;
}

int DxSetDrawScreen(int screen) {
    return screen == kDxBackBuffer ? 0 : -1;
}

// The frame the player sees: the back buffer, the print log over it while it holds text, and
// at 16 bits the whole picture reduced to 5-6-5. The back buffer itself stays untouched, so a
// capture taken after the flip still has full colour and no log.
int DxScreenFlip() {
    KitContext& kit = kitContext();
    if (!kit.initialised) return -1;
    const bool withLog = !kit.printLog.empty();
    const bool quantise = kit.settings.colourBits == 16;
    if (!withLog && !quantise) {
        kit.backend->present(kit.backBuffer);
        return 0;
    }
    Surface& frame = kit.presentation;
    if (withLog) {
        std::memcpy(frame.pixels.data(), kit.backBuffer.pixels.data(), frame.pixels.size() * 4);
        kit.printLog.drawOver(frame);
        if (quantise) quantiseSurface565(frame);
    } else {
        quantiseCopy565(kit.backBuffer, frame);
    }
    kit.backend->present(frame);
    return 0;
}
