// DirectInput keyboard scan codes: the numbering of the kit's 256-entry key table, which the
// game and keycast.ini rely on. Every host key that has such a code is mapped onto it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace scan {
constexpr int kEscape = 0x01;
constexpr int k1 = 0x02, k2 = 0x03, k3 = 0x04, k4 = 0x05, k5 = 0x06;
constexpr int k6 = 0x07, k7 = 0x08, k8 = 0x09, k9 = 0x0A, k0 = 0x0B;
constexpr int kMinus = 0x0C, kEquals = 0x0D, kBackspace = 0x0E, kTab = 0x0F;
constexpr int kQ = 0x10, kW = 0x11, kE = 0x12, kR = 0x13, kT = 0x14, kY = 0x15;
constexpr int kU = 0x16, kI = 0x17, kO = 0x18, kP = 0x19;
constexpr int kLeftBracket = 0x1A, kRightBracket = 0x1B, kReturn = 0x1C, kLeftControl = 0x1D;
constexpr int kA = 0x1E, kS = 0x1F, kD = 0x20, kF = 0x21, kG = 0x22, kH = 0x23;
constexpr int kJ = 0x24, kK = 0x25, kL = 0x26;
constexpr int kSemicolon = 0x27, kApostrophe = 0x28, kGrave = 0x29, kLeftShift = 0x2A;
constexpr int kBackslash = 0x2B;
constexpr int kZ = 0x2C, kX = 0x2D, kC = 0x2E, kV = 0x2F, kB = 0x30, kN = 0x31, kM = 0x32;
constexpr int kComma = 0x33, kPeriod = 0x34, kSlash = 0x35, kRightShift = 0x36;
constexpr int kNumpadMultiply = 0x37, kLeftAlt = 0x38, kSpace = 0x39, kCapsLock = 0x3A;
constexpr int kF1 = 0x3B, kF2 = 0x3C, kF3 = 0x3D, kF4 = 0x3E, kF5 = 0x3F;
constexpr int kF6 = 0x40, kF7 = 0x41, kF8 = 0x42, kF9 = 0x43, kF10 = 0x44;
constexpr int kNumLock = 0x45, kScrollLock = 0x46;
constexpr int kNumpad7 = 0x47, kNumpad8 = 0x48, kNumpad9 = 0x49, kNumpadSubtract = 0x4A;
constexpr int kNumpad4 = 0x4B, kNumpad5 = 0x4C, kNumpad6 = 0x4D, kNumpadAdd = 0x4E;
constexpr int kNumpad1 = 0x4F, kNumpad2 = 0x50, kNumpad3 = 0x51, kNumpad0 = 0x52;
constexpr int kNumpadDecimal = 0x53;
constexpr int kF11 = 0x57, kF12 = 0x58;
constexpr int kNumpadEnter = 0x9C, kRightControl = 0x9D, kNumpadDivide = 0xB5;
constexpr int kPrintScreen = 0xB7, kRightAlt = 0xB8, kPause = 0xC5;
constexpr int kHome = 0xC7, kUp = 0xC8, kPageUp = 0xC9, kLeft = 0xCB, kRight = 0xCD;
constexpr int kEnd = 0xCF, kDown = 0xD0, kPageDown = 0xD1, kInsert = 0xD2, kDelete = 0xD3;
constexpr int kLeftWindows = 0xDB, kRightWindows = 0xDC, kApps = 0xDD;
} // namespace scan

// Bits of the combined joypad-and-keyboard mask (DxGetJoypadInputState with 0x1001).
namespace pad {
constexpr int kDown = 1 << 0;
constexpr int kLeft = 1 << 1;
constexpr int kRight = 1 << 2;
constexpr int kUp = 1 << 3;
constexpr int kButton1 = 1 << 4;  // Z
constexpr int kButton2 = 1 << 5;  // X
constexpr int kButton3 = 1 << 6;  // C
constexpr int kButton4 = 1 << 7;  // A
constexpr int kButton5 = 1 << 8;  // S
constexpr int kButton6 = 1 << 9;  // D
constexpr int kButton7 = 1 << 10; // Q
constexpr int kButton8 = 1 << 11; // W
constexpr int kEscape = 1 << 12;
constexpr int kSpace = 1 << 13;
} // namespace pad

// The keyboard part of the combined mask: arrows, numeric pad 2/4/6/8, Z X C A S D Q W,
// Esc and Space.
int keyboardPadBits(const uint8_t keys[256]);

// Key names used by runner scripts and tools ("Esc", "Up", "X", "F5", "Numpad8", ...).
std::optional<int> scanCodeFromName(std::string_view name);
