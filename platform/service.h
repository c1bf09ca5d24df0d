// Access to the one live object of a scene or service (`Input`, `SoundEffects`, `GameState`...).
// The program's owner creates every object in its fixed order and installs it here; a test
// installs its own with a Scope, so each class stays constructible on its own.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace service_detail {

// The service's type name as the compiler spells it, for the message of a missing service.
template <class T> constexpr std::string_view typeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    const size_t start = name.find("T = ");
    if (start == std::string_view::npos) return name;
    name.remove_prefix(start + 4);
    const size_t end = name.find_first_of(";]");
    return end == std::string_view::npos ? name : name.substr(0, end);
}

// A service used before it was installed is a wiring fault: stop at once and say which one,
// in every build type.
[[noreturn]] inline void missing(std::string_view name) {
    std::fprintf(stderr, "service %.*s used before it was installed\n",
                 static_cast<int>(name.size()), name.data());
    std::fflush(stderr);
    std::abort();
}

} // namespace service_detail

template <class T> class Service {
public:
    // The installed object. Game code runs only after the owner installed everything.
    static T& get() {
        if (current_ == nullptr) service_detail::missing(service_detail::typeName<T>());
        return *current_;
    }
    // The installed object, or nullptr for a seam that may stay empty.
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
