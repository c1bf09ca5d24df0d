// Reading, checking and writing the settings file system\nlconfig.inf.
#include "config_tool/settings/settings_file.h"

#include "platform/native_path.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <unistd.h>

namespace settings {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

SettingsResult failure(SettingsStatus status, int slot = -1, int32_t value = 0, int osError = 0) {
    SettingsResult result;
    result.status = status;
    result.slot = slot;
    result.value = value;
    result.osError = osError;
    return result;
}

// Writes all of `bytes` and makes sure they reached the disk; false with errno set otherwise.
bool writeWhole(FILE* f, std::string_view bytes) {
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        return false;
    }
    if (std::fflush(f) != 0) return false;
    return ::fsync(fileno(f)) == 0;
}

} // namespace

SettingsResult parseSettings(std::string_view bytes, SettingsFile& out) {
    SettingsFile file;
    size_t pos = bytes.find_first_of("\r\n");
    file.word.assign(bytes.substr(0, pos));
    if (pos != std::string_view::npos) {
        pos += (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ? 2 : 1;
    } else {
        pos = bytes.size();
    }

    for (int slot = 0; slot < kSlotCount; ++slot) {
        while (pos < bytes.size() && isBlank(bytes[pos])) ++pos;
        if (pos == bytes.size()) return failure(SettingsStatus::tooFewValues, slot);
        size_t end = pos;
        while (end < bytes.size() && !isBlank(bytes[end])) ++end;
        std::string_view token = bytes.substr(pos, end - pos);
        if (token.size() > 1 && token[0] == '+' && token[1] != '-') token.remove_prefix(1);
        int32_t value = 0;
        auto [rest, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (error != std::errc() || rest != token.data() + token.size()) {
            return failure(SettingsStatus::badValue, slot);
        }
        file.values[slot] = value;
        pos = end;
    }
    out = std::move(file);
    return {};
}

SettingsResult checkDialogRanges(const SettingsFile& file) {
    for (int slot = 0; slot < kMeaningfulSlots; ++slot) {
        int32_t value = file.values[slot];
        int32_t highest = slot == kFont ? kFontCount - 1 : 1;
        if (value < 0 || value > highest) {
            return failure(SettingsStatus::outOfRange, slot, value);
        }
    }
    return {};
}

std::string formatSettings(const SettingsFile& file) {
    std::string text = file.word;
    text += "\r\n";
    for (int32_t value : file.values) {
        text += std::to_string(value);
        text += "\r\n";
    }
    return text;
}

SettingsResult readSettingsFile(const std::filesystem::path& path, SettingsFile& out,
                                std::string* raw) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return failure(SettingsStatus::cannotOpen, -1, 0, errno);
    std::string bytes;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, got);
    bool readError = std::ferror(f) != 0;
    int osError = errno;
    std::fclose(f);
    if (readError) return failure(SettingsStatus::cannotOpen, -1, 0, osError);

    SettingsResult result = parseSettings(bytes, out);
    if (result.ok() && raw) *raw = std::move(bytes);
    return result;
}

SettingsResult writeSettingsFile(const std::filesystem::path& path, const SettingsFile& file,
                                 std::string_view previous) {
    // Everything is formatted before the file is touched, so the only time the file is at risk
    // is the write itself.
    const std::string text = formatSettings(file);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return failure(SettingsStatus::cannotCreate, -1, 0, errno);
    if (writeWhole(f, text)) {
        if (std::fclose(f) == 0) return {};
        f = nullptr;
    }
    int osError = errno;
    if (f) std::fclose(f);

    // The file is truncated or half written: put back what it held before.
    if (FILE* again = std::fopen(path.c_str(), "wb")) {
        bool restored = writeWhole(again, previous);
        if (std::fclose(again) != 0) restored = false;
        (void)restored; // the failure is reported either way; nothing more can be done
    }
    return failure(SettingsStatus::writeFailed, -1, 0, osError);
}

std::filesystem::path nativePath(std::string_view gamePath) {
    // The game's own lookup, so that a folder spelled SYSTEM is found by both.
    return std::filesystem::path(nativeGamePath(gamePath));
}

} // namespace settings
