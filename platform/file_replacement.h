// Writing a file so that it is replaced whole or not at all: the new contents go to a temporary
// file in the same folder, are flushed to the disk and only then renamed over the old file. A
// full disk, a failed write or a killed process leaves the old file exactly as it was.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

class FileReplacement {
public:
    explicit FileReplacement(std::string path);
    ~FileReplacement(); // whatever was not committed is thrown away
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Makes the place for the new contents; false when that cannot be done (see reason()).
    // A link is followed: the file it points to is replaced and the link stays. A target that
    // is not a regular file (a device, a pipe) is written as it is, since it cannot be renamed.
    bool open();
    std::FILE* stream() const { return file_; }
    // Flushes the new contents to the disk and puts them in place; false (see reason()) when
    // any step fails, and then the old file is untouched and no temporary file remains.
    bool commit();
    // Throws the new contents away.
    void discard();
    // Why the last step failed, in the system's words ("No space left on device").
    const std::string& reason() const { return reason_; }
    // Records a failure the caller met while writing to stream() (errno as it left it).
    void failed(int error);

    // The name a temporary file of this process gets beside `target`, while it is being put in
    // place: "<target>.<program>-<process id>.part". A process killed at that moment leaves it;
    // the same program removes it on its next write to that target.
    static std::string temporaryName(const std::string& target);

private:
    bool fail(int error);
    bool nameAnonymousFile();

    std::string path_;   // as the caller named it
    std::string target_; // the file that is replaced (a link's destination)
    std::string temp_;   // the temporary file's name, once it has one
    std::string reason_;
    std::FILE* file_ = nullptr;
    bool inPlace_ = false;   // a device or pipe, written directly
    bool anonymous_ = false; // a temporary file without a name until it is complete
};

// Replaces the file at `path` with `size` bytes; false with the reason when it could not.
bool replaceFileWith(const std::string& path, const void* data, size_t size, std::string& reason);
