// Access to the one live object of a scene or service (`Input`, `SoundEffects`, `GameState`...).
// The program's owner creates every object in its fixed order and installs it here; a test
// installs its own with a Scope, so each class stays constructible on its own.
#pragma once

#include <cassert>

template <class T> class Service {
public:
    // The installed object. Game code runs only after the owner installed everything.
    static T& get() {
        assert(current_ != nullptr && "service used before it was installed");
        return *current_;
    }
    static T* tryGet() { return current_; }

    // Installs an object for the lifetime of the scope and restores the previous one after.
    class Scope {
    public:
        explicit Scope(T& object) : previous_(current_) { current_ = &object; }
        ~Scope() { current_ = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        T* previous_;
    };

private:
    static inline T* current_ = nullptr;
};
