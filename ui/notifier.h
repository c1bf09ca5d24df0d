// Where game rules send a one-line refusal or notice for the player (the centred notice box).
// Rules call `notifyPlayer`; the prompt box registers itself as the notifier, and tests
// register a recorder.
#pragma once

#include <string>

class Notifier {
public:
    virtual ~Notifier() = default;
    // sjis: the notice text in Shift-JIS; blocks until the player has read it.
    virtual void notify(const std::string& sjis) = 0;
};

// Shows a notice through the installed notifier; does nothing when none is installed.
void notifyPlayer(const std::string& sjis);
// Installs the notifier; returns the previous one so that a guard can restore it.
Notifier* setNotifier(Notifier* notifier);

// Installs a notifier for its lifetime and puts the previous one back afterwards.
class NotifierScope {
public:
    explicit NotifierScope(Notifier& notifier) : previous_(setNotifier(&notifier)) {}
    ~NotifierScope() { setNotifier(previous_); }
    NotifierScope(const NotifierScope&) = delete;
    NotifierScope& operator=(const NotifierScope&) = delete;

private:
    Notifier* previous_;
};
