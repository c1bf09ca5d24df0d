// Holds the one backend the kit talks to.
#include "platform/backend.h"

namespace {
Backend* gBackend = nullptr;
}

void installBackend(Backend* backend) {
    gBackend = backend;
}
Backend* currentBackend() {
    return gBackend;
}
