// Game path to host path: the game spells its paths with backslashes, the host wants slashes.
#include "data/game_folder.h"

#include "platform/native_path.h"
#include "platform/service.h"

#include <cerrno>
#include <sys/stat.h>

std::string GameFolder::nativePath(std::string_view gamePath) const {
    std::string path;
    path.reserve(root_.size() + 1 + gamePath.size());
    if (!root_.empty()) {
        path = root_;
        if (path.back() != '/') path += '/';
    }
    path += gamePath;
    return nativeGamePath(path);
}

std::FILE* GameFolder::open(std::string_view gamePath, const char* mode) const {
    return std::fopen(nativePath(gamePath).c_str(), mode);
}

WholeFileRead GameFolder::readWhole(std::string_view gamePath, size_t maxBytes,
                                    std::vector<uint8_t>& bytes, std::string& reason) const {
    return readWholeFile(nativePath(gamePath), maxBytes, bytes, reason);
}

bool GameFolder::remove(std::string_view gamePath) const {
    if (std::remove(nativePath(gamePath).c_str()) == 0) return true;
    return errno == ENOENT;
}

const GameFolder& gameFolder() {
    // Tools started inside a game folder install none: they read from where they run.
    static const GameFolder workingFolder;
    const GameFolder* installed = Service<GameFolder>::tryGet();
    return installed != nullptr ? *installed : workingFolder;
}

bool GameFolder::exists(std::string_view gamePath) const {
    struct stat info {};
    return ::stat(nativePath(gamePath).c_str(), &info) == 0;
}
