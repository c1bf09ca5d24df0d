// The settings file system\nlconfig.inf: one word, then the 256 slot values. Reading, the
// settings dialog's checks and writing, with no dependency on any toolkit.
#pragma once

#include "data/settings_slots.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace settings {

// The file and its slots, from the table the game shares.
inline constexpr const char* kGamePath = kSettingsPath;
inline constexpr int kSlotCount = slot::kCount;
inline constexpr int kMeaningfulSlots = slot::kMeaningful;
using slot::kAutoDash;
using slot::kBrightEspCounts;
using slot::kBusyWaitPacing;
using slot::kColour32;
using slot::kDoubleSize;
using slot::kFont;
using slot::kFontCount;
using slot::kHardware3d;
using slot::kImagesInVram;
using slot::kKeepScreenSaver;
using slot::kNoAppLog;
using slot::kNoLeds;
using slot::kNoScreenshots;
using slot::kWindowed;

struct SettingsFile {
    std::string word; // the first line, byte for byte, without its line end
    std::array<int32_t, kSlotCount> values{};
};

enum class SettingsStatus {
    ok,
    cannotOpen,   // the file is missing or cannot be read
    tooFewValues, // the file ends before the 256th value
    badValue,     // something that is not a whole number fitting 32 bits
    outOfRange,   // a meaningful slot holds a value its dialog control cannot show
    cannotCreate, // the file cannot be opened for writing; it was left as it was
    writeFailed,  // writing failed part way; the previous contents were put back if possible
};

struct SettingsResult {
    SettingsStatus status = SettingsStatus::ok;
    int slot = -1;     // the slot concerned (badValue, tooFewValues, outOfRange), else -1
    int32_t value = 0; // the offending value (outOfRange)
    int osError = 0;   // errno of a failed file operation, 0 when none
    bool ok() const { return status == SettingsStatus::ok; }
};

// Parses the contents of a settings file. The first line ends at CR LF, LF or CR; values are
// decimal integers separated by any mix of blanks, tabs and line ends. Anything after the
// 256th value is ignored.
SettingsResult parseSettings(std::string_view bytes, SettingsFile& out);

// The dialog shows slots 0..12 as check boxes (0 or 1) and a font list (0..9); a value it
// cannot show is refused rather than silently changed.
SettingsResult checkDialogRanges(const SettingsFile& file);

// The file as the dialog writes it: the word, then one value per line, every line ended by
// CR LF.
std::string formatSettings(const SettingsFile& file);

// Reads the whole file; `raw` receives its bytes so that a failed write can put them back.
SettingsResult readSettingsFile(const std::filesystem::path& path, SettingsFile& out,
                                std::string* raw = nullptr);

// Rewrites the file whole. `previous` is what the file held before; if writing fails after the
// file was truncated, it is written back so that a failure never leaves the file half empty.
SettingsResult writeSettingsFile(const std::filesystem::path& path, const SettingsFile& file,
                                 std::string_view previous);

// Turns a name written the game's way (backslashes) into one the host can open, forgiving
// differences in letter case as the game does.
std::filesystem::path nativePath(std::string_view gamePath);

} // namespace settings
