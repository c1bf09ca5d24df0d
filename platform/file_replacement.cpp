// Whole-or-nothing file replacement through a temporary file beside the target.
#include "platform/file_replacement.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string temporaryPrefix(const std::string& name) {
    return name + "." + program_invocation_short_name + "-";
}
constexpr std::string_view kTemporarySuffix = ".part";

// Temporary files this program left beside `target` when it was killed while putting one in
// place: their process is gone, so nothing will finish them.
void removeStaleTemporaries(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const std::string prefix = temporaryPrefix(name);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view file = entry->d_name;
        if (file.size() <= prefix.size() + kTemporarySuffix.size() ||
            file.substr(0, prefix.size()) != prefix ||
            file.substr(file.size() - kTemporarySuffix.size()) != kTemporarySuffix) {
            continue;
        }
        const std::string digits(
            file.substr(prefix.size(), file.size() - prefix.size() - kTemporarySuffix.size()));
        char* end = nullptr;
        const long pid = std::strtol(digits.c_str(), &end, 10);
        if (digits.empty() || *end != '\0' || pid <= 0 || pid > INT_MAX) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlink((folder + "/" + std::string(file)).c_str());
    }
    ::closedir(dir);
}

// After a rename the folder's own entry must reach the disk too, or a power cut could bring
// back the old name.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {}

FileReplacement::~FileReplacement() {
    discard();
}

std::string FileReplacement::temporaryName(const std::string& target) {
    return folderOf(target) + "/" + temporaryPrefix(nameOf(target)) + std::to_string(::getpid()) +
           std::string(kTemporarySuffix);
}

bool FileReplacement::fail(int error) {
    reason_ = std::strerror(error != 0 ? error : EIO);
    discard();
    return false;
}

void FileReplacement::failed(int error) {
    fail(error);
}

bool FileReplacement::open() {
    discard();
    reason_.clear();
    target_ = path_;
    struct stat info {};
    bool dangling = false;
    if (::lstat(path_.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        // A link's destination is replaced; a dangling link makes its destination as it would.
        char* resolved = ::realpath(path_.c_str(), nullptr);
        dangling = resolved == nullptr;
        if (resolved != nullptr) target_ = resolved;
        std::free(resolved);
    }
    const bool exists = ::stat(target_.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) return fail(EISDIR);
    if ((exists && !S_ISREG(info.st_mode)) || dangling) {
        inPlace_ = true;
        file_ = std::fopen(target_.c_str(), "wb");
        return file_ != nullptr || fail(errno);
    }
    const std::string folder = folderOf(target_);
    removeStaleTemporaries(folder, nameOf(target_));
    const mode_t mode = exists ? (info.st_mode & 07777) : 0666;
    // A temporary file without a name vanishes by itself if the process is killed while
    // writing; it gets its name only when it is complete. Where the file system cannot make
    // one, a named one is used from the start.
    int fd = -1;
    if (::access("/proc/self/fd", X_OK) == 0) {
        fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        anonymous_ = fd >= 0;
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return fail(errno);
    }
    if (fd < 0) {
        const std::string temp = temporaryName(target_);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) return fail(errno);
        temp_ = temp;
    }
    if (exists) ::fchmod(fd, mode); // the new file keeps the old one's permissions
    file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
        const int error = errno;
        ::close(fd);
        return fail(error);
    }
    return true;
}

bool FileReplacement::nameAnonymousFile() {
    const std::string temp = temporaryName(target_);
    const std::string self = "/proc/self/fd/" + std::to_string(::fileno(file_));
    ::unlink(temp.c_str()); // our own process id: a leftover of an earlier process with it
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return false;
    temp_ = temp;
    return true;
}

bool FileReplacement::commit() {
    if (file_ == nullptr) return fail(EBADF);
    if (inPlace_) {
        errno = 0;
        const bool flushed = std::fflush(file_) == 0;
        const int error = errno;
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        return (flushed && closed) || fail(flushed ? errno : error);
    }
    errno = 0;
    if (std::fflush(file_) != 0 || std::ferror(file_) != 0) return fail(errno);
    if (::fsync(::fileno(file_)) != 0) return fail(errno);
    if (anonymous_ && !nameAnonymousFile()) return fail(errno);
    const int closed = std::fclose(file_);
    file_ = nullptr;
    if (closed != 0) return fail(errno);
    if (std::rename(temp_.c_str(), target_.c_str()) != 0) return fail(errno);
    temp_.clear();
    syncFolder(folderOf(target_));
    return true;
}

void FileReplacement::discard() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    inPlace_ = false;
    anonymous_ = false;
}

bool replaceFileWith(const std::string& path, const void* data, size_t size, std::string& reason) {
    FileReplacement file(path);
    if (!file.open()) {
        reason = file.reason();
        return false;
    }
    errno = 0;
    if (size > 0 && std::fwrite(data, 1, size, file.stream()) != size) {
        file.failed(errno);
        reason = file.reason();
        return false;
    }
    if (!file.commit()) {
        reason = file.reason();
        return false;
    }
    return true;
}
