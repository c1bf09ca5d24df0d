// The folder the running program lives in, and making it the working folder, so that every
// relative path of the game means the same thing wherever the program was started from.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

// Empty when the host does not say where the program is.
inline std::filesystem::path executableFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return self.parent_path();
}

// False (with a note on stderr) when the folder cannot be entered; the caller carries on in
// the folder it was started from.
inline bool enterFolder(const std::filesystem::path& folder, const char* what) {
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "nightlark: cannot enter the %s %s: %s\n", what,
                     folder.string().c_str(), error.message().c_str());
        return false;
    }
    return true;
}
