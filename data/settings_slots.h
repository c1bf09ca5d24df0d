// The settings file system\nlconfig.inf as both programs know it: NL_CONFIG writes it, the game
// reads it once at start-up. After one ignored word it holds 256 slot values; these are the
// slots that mean something, every other one is reserved and passed through unchanged.
#pragma once

// The file, named as the game names it.
inline constexpr const char* kSettingsPath = "system\\nlconfig.inf";

namespace slot {
inline constexpr int kWindowed = 0;
inline constexpr int kColour32 = 1;
inline constexpr int kHardware3d = 2;
inline constexpr int kImagesInVram = 3;
inline constexpr int kDoubleSize = 4;
inline constexpr int kKeepScreenSaver = 5;
inline constexpr int kNoLeds = 6; // read, never used
inline constexpr int kNoAppLog = 7;
inline constexpr int kFont = 8;
inline constexpr int kNoScreenshots = 9;
inline constexpr int kBusyWaitPacing = 10;
inline constexpr int kAutoDash = 11;
inline constexpr int kBrightEspCounts = 12;
inline constexpr int kMeaningful = 13; // slots 0..12
inline constexpr int kCount = 256;
inline constexpr int kFontCount = 10; // glyph sets 0..9
} // namespace slot
