// The kit's one context. (It reaches no image or font library, so a program that only plays
// sound through the kit links neither.)
#include "platform/kit_context.h"

#include "platform/kit.h"
#include "platform/service.h"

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
    // Before the kit starts, the installed backend if any: tools draw and load without one.
    return kit.initialised && kit.backend ? kit.backend : Service<Backend>::tryGet();
}
#include "platform/service.h"
