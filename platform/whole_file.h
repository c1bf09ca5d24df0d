// Reading a whole file into memory with an upper size, so that an endless input (a device, a
// pipe that never closes, a file far larger than its kind can be) is refused quickly instead of
// filling the memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class WholeFileRead {
    Ok,
    CannotRead, // missing, not permitted, a folder, or a read error
    TooLarge,   // more than the given upper size
};

// Reads all of `path` (a regular file, a device or a pipe) into `bytes`. On failure `reason`
// says why in the system's words, or "more than N bytes".
WholeFileRead readWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                            std::string& reason);
WholeFileRead readWholeFile(const std::string& path, size_t maxBytes, std::string& text,
                            std::string& reason);
