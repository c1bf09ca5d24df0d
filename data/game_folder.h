// Where the game's files live: turns a game path ("system\joker.orz") into one the host can open.
// The game runs with its own folder as the working folder, so the default root is "here"; tests
// and tools point a GameFolder at another folder instead.
#pragma once

#include "platform/whole_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class GameFolder {
public:
    GameFolder() = default;
    explicit GameFolder(std::string root) : root_(std::move(root)) {}

    const std::string& root() const { return root_; }

    // Backslashes become slashes; the result is relative to the root (or the working folder).
    std::string nativePath(std::string_view gamePath) const;

    std::FILE* open(std::string_view gamePath, const char* mode) const;
    // Reads a whole file of at most maxBytes; on failure the reason is in the system's words
    // (or "more than N bytes").
    WholeFileRead readWhole(std::string_view gamePath, size_t maxBytes, std::vector<uint8_t>& bytes,
                            std::string& reason) const;
    // Deletes a file; true when it is gone afterwards (also when it never existed).
    bool remove(std::string_view gamePath) const;
    bool exists(std::string_view gamePath) const;

private:
    std::string root_;
};

// The folder game code opens its files in: the one installed as Service<GameFolder> (a test's
// scratch folder), else the working folder, which the program makes its own folder at start.
const GameFolder& gameFolder();
