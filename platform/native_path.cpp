// Turns the game's backslash paths into host paths, forgiving differences in letter case.
#include "platform/native_path.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

namespace {

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// The entry of `folder` whose name equals `name` ignoring ASCII case, or empty.
std::string findIgnoringCase(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::string found;
    while (const dirent* entry = ::readdir(dir)) {
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

} // namespace

std::string nativeGamePath(std::string_view gamePath) {
    std::string path(gamePath);
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    if (path.empty() || exists(path)) return path;

    // Rebuild the path one component at a time, correcting the case of each that is missing.
    std::string resolved;
    size_t start = 0;
    if (path[0] == '/') {
        resolved = "/";
        start = 1;
    }
    bool lost = false; // once a component matches nothing, the rest is kept as written
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string component = path.substr(start, end - start);
        if (!component.empty()) {
            const std::string folder = resolved;
            if (!resolved.empty() && resolved.back() != '/') resolved += '/';
            if (!lost && component != "." && component != ".." && !exists(resolved + component)) {
                const std::string match = findIgnoringCase(folder, component);
                if (match.empty()) {
                    lost = true;
                } else {
                    component = match;
                }
            }
            resolved += component;
        }
        if (end == path.size()) break;
        start = end + 1;
    }
    if (!path.empty() && path.back() == '/' && resolved.back() != '/') resolved += '/';
    return resolved;
}
