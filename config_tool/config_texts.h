// Every caption, list entry and help text of the settings dialog, and where each control sits.
#pragma once

#include <array>

namespace config_texts {

// Places are kept in twips (1440 to the inch) and turned into pixels at the screen's logical
// resolution, so the dialog keeps its proportions on any screen.
struct TwipsRect {
    int left, top, width, height;
};

inline constexpr int kClientWidth = 6165;
inline constexpr int kClientHeight = 5865;

inline constexpr const char* kWindowTitle = "NIGHTLARK 設定";

inline constexpr TwipsRect kFontLabelRect{240, 180, 615, 255};
inline constexpr TwipsRect kFontListRect{960, 120, 2055, 300};
inline constexpr TwipsRect kDifficultyLabelRect{3240, 180, 615, 255};
inline constexpr TwipsRect kDifficultyListRect{3960, 120, 2055, 300};
inline constexpr TwipsRect kHelpBoxRect{120, 3240, 5895, 1935};
inline constexpr TwipsRect kNoteRect{120, 5400, 3855, 255};
inline constexpr TwipsRect kOkRect{4200, 5280, 1815, 375};

inline constexpr const char* kFontLabel = "フォント";
inline constexpr const char* kDifficultyLabel = "難易度";
inline constexpr const char* kOkCaption = "OK";

inline constexpr std::array<const char*, 10> kFontEntries = {
    "0 - Default",      "1 - SQUARE",       "2 - Nintendo",     "3 - ENIX",
    "4 - ユーザー定義", "5 - ユーザー定義", "6 - ユーザー定義", "7 - ユーザー定義",
    "8 - ユーザー定義", "9 - ユーザー定義",
};

// The difficulty list only guards the OK button; its choice is stored nowhere.
inline constexpr std::array<const char*, 3> kDifficultyEntries = {"かんたん", "ふつう",
                                                                  "むずかしい"};
inline constexpr int kDifficultyAllowingOk = 2;
inline constexpr const char* kTaunt = "「 な め ん な よ 」";

// The note names the run-time library the dialog needs.
inline constexpr const char* kNote = "Needs the Qt 6 run-time libraries.";

// One check box per settings slot; slot 8 is the font list and has none (nullptr).
struct CheckBoxText {
    const char* caption;
    TwipsRect rect;
    const char* help; // lines separated by "\r\n"
};

extern const std::array<CheckBoxText, 13> kCheckBoxes;

} // namespace config_texts
