// Notices go to the installed notifier.
#include "ui/notifier.h"

#include "platform/service.h"

void notifyPlayer(const std::string& sjis) {
    // The tools and the rules tests run the game rules with no screen: a notice then goes
    // unseen, which is all it can do there.
    if (Notifier* notifier = Service<Notifier>::tryGet()) notifier->notify(sjis);
}
