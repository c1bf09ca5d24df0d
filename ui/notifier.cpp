// Holds the one notifier that shows the player's notices.
#include "ui/notifier.h"

namespace {
Notifier* gNotifier = nullptr;
}

void notifyPlayer(const std::string& sjis) {
    if (gNotifier) gNotifier->notify(sjis);
}

Notifier* setNotifier(Notifier* notifier) {
    Notifier* previous = gNotifier;
    gNotifier = notifier;
    return previous;
}
