// The kit's one context and the image loading shared by the image and mask calls.
#include "platform/kit_context.h"

#include "platform/image_decoder.h"
#include "platform/kit.h"
#include "platform/render/image_ops.h"

#include <SDL.h>
#include <memory>

namespace {
std::unique_ptr<KitContext> gKit;
}

KitContext::KitContext() = default;

// Touches no backend: at program exit the backend object may already be gone. DxEnd (or
// resetKitContext) closes it while it still exists.
KitContext::~KitContext() = default;

KitContext& kitContext() {
    if (!gKit) gKit = std::make_unique<KitContext>();
    return *gKit;
}

void resetKitContext() {
    if (gKit && gKit->initialised && gKit->backend) gKit->backend->close();
    gKit = std::make_unique<KitContext>();
}

Backend* kitBackend() {
    KitContext& kit = kitContext();
    return kit.initialised && kit.backend ? kit.backend : currentBackend();
}

bool loadKitImage(const char* gamePath, Surface& out) {
    if (!gamePath) return false;
    KitContext& kit = kitContext();
    kit.imageLoadError.clear();
    if (!decodeImageFile(DxNativePath(gamePath), out)) {
        kit.imageLoadError = SDL_GetError();
        return false;
    }
    keyTransparentColour(out, kit.transparentRgb);
    if (kit.settings.imageDepth == 16) quantiseSurface565(out);
    return true;
}
