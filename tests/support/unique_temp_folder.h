// A folder of a test's own under the system's temporary folder ($TMPDIR, else /tmp): its name is
// made unique by the system (mkdtemp), so two runs of the suite at once, or two cases of one
// file side by side, never share it; it is removed with everything in it when the test is done.
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

class UniqueTempFolder {
public:
    // `purpose` starts the folder's name, so a folder left by a crashed run says whose it was.
    explicit UniqueTempFolder(std::string purpose = "nl") {
        for (char& c : purpose) {
            if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-') c = '_';
        }
        std::error_code error;
        std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error) base = "/tmp";
        std::string pattern = (base / ("nl_" + purpose + "_XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror(("cannot make a temporary folder " + pattern).c_str());
            std::abort();
        }
        path_ = pattern;
    }
    ~UniqueTempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    UniqueTempFolder(const UniqueTempFolder&) = delete;
    UniqueTempFolder& operator=(const UniqueTempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return path_ / relative;
    }
    std::string string() const { return path_.string(); }

private:
    std::filesystem::path path_;
};
