// Whole-file reading with an upper size.
#include "platform/whole_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <typename Bytes>
WholeFileRead readInto(const std::string& path, size_t maxBytes, Bytes& bytes,
                       std::string& reason) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return WholeFileRead::CannotRead;
    }
    auto finish = [&](WholeFileRead result, std::string why) {
        ::close(fd);
        if (result != WholeFileRead::Ok) bytes.clear();
        reason = std::move(why);
        return result;
    };
    auto tooLarge = [&] {
        return finish(WholeFileRead::TooLarge, "more than " + std::to_string(maxBytes) + " bytes");
    };
    struct stat info {};
    if (::fstat(fd, &info) != 0) return finish(WholeFileRead::CannotRead, std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return finish(WholeFileRead::CannotRead, std::strerror(EISDIR));
    if (S_ISREG(info.st_mode)) {
        if (static_cast<uint64_t>(info.st_size) > maxBytes) return tooLarge();
        bytes.reserve(static_cast<size_t>(info.st_size));
    }
    // Devices and pipes say nothing of their length: they are read until they end or pass the
    // upper size. A regular file is read the same way, in case it grows while it is read.
    char block[65536];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return finish(WholeFileRead::CannotRead, std::strerror(errno));
        if (n == 0) break;
        if (bytes.size() + static_cast<size_t>(n) > maxBytes) return tooLarge();
        bytes.insert(bytes.end(), block, block + n);
    }
    return finish(WholeFileRead::Ok, {});
}

} // namespace

WholeFileRead readWholeFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes,
                            std::string& reason) {
    return readInto(path, maxBytes, bytes, reason);
}

WholeFileRead readWholeFile(const std::string& path, size_t maxBytes, std::string& text,
                            std::string& reason) {
    return readInto(path, maxBytes, text, reason);
}
