// The settings file system\nlconfig.inf: one word, then the 256 slot values. Reading, the
// settings dialog's checks and writing, with no dependency on any toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace settings {

// Where the game and the dialog find the file, named as the game names it.
inline constexpr const char* kGamePath = "system\\nlconfig.inf";

inline constexpr int kSlotCount = 256;

// The thirteen slots that mean something; every other slot is reserved and passed through.
inline constexpr int kWindowed = 0;
inline constexpr int kColour32 = 1;
inline constexpr int kHardware3d = 2;
inline constexpr int kImagesInVram = 3;
inline constexpr int kDoubleSize = 4;
inline constexpr int kKeepScreenSaver = 5;
inline constexpr int kNoLeds = 6;
inline constexpr int kNoAppLog = 7;
inline constexpr int kFont = 8;
inline constexpr int kNoScreenshots = 9;
inline constexpr int kBusyWaitPacing = 10;
inline constexpr int kAutoDash = 11;
inline constexpr int kBrightEspCounts = 12;
inline constexpr int kMeaningfulSlots = 13;
inline constexpr int kFontCount = 10; // glyph sets 0..9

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
