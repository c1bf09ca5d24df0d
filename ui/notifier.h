// Where game rules send a one-line refusal or notice for the player (the centred notice box).
// Rules call `notifyPlayer`; the prompt box installs itself as Service<Notifier>, and tests
// install a recorder.
#pragma once

#include <string>

class Notifier {
public:
    virtual ~Notifier() = default;
    // sjis: the notice text in Shift-JIS; blocks until the player has read it.
    virtual void notify(const std::string& sjis) = 0;
};

// Shows a notice through the installed notifier; does nothing while the game has no notice
// box yet (during start-up).
void notifyPlayer(const std::string& sjis);
