// Notices go to the installed notifier.
#include "ui/notifier.h"

#include "platform/service.h"

void notifyPlayer(const std::string& sjis) {
    if (Notifier* notifier = Service<Notifier>::tryGet()) notifier->notify(sjis);
}
