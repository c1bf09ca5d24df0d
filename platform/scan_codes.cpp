// Keyboard half of the combined joypad mask, and the key names scripts and tools use.
#include "platform/scan_codes.h"

#include <array>
#include <cctype>
#include <string>

// Two independent lookups over constant tables, with no state kept between calls. One folds a
// 256-entry key table, indexed by scan code, into a bit mask; the other turns a key's text name
// into a scan code that can index such a table. Both take their codes from the scan constants, so
// a renumbering there reaches both.
int keyboardPadBits(const uint8_t keys[256]) {
    struct Binding {
        int scanCode;
        int bit;
    };
    // Several keys may share one bit: Up (0xC8) and numpad 8 (0x48) both give pad::kUp. Each
    // scanCode must stay within 0..255, because it indexes keys unchecked.
    static constexpr Binding kBindings[] = {
        {scan::kDown, pad::kDown},    {scan::kNumpad2, pad::kDown},  {scan::kLeft, pad::kLeft},
        {scan::kNumpad4, pad::kLeft}, {scan::kRight, pad::kRight},   {scan::kNumpad6, pad::kRight},
        {scan::kUp, pad::kUp},        {scan::kNumpad8, pad::kUp},    {scan::kZ, pad::kButton1},
        {scan::kX, pad::kButton2},    {scan::kC, pad::kButton3},     {scan::kA, pad::kButton4},
        {scan::kS, pad::kButton5},    {scan::kD, pad::kButton6},     {scan::kQ, pad::kButton7},
        {scan::kW, pad::kButton8},    {scan::kEscape, pad::kEscape}, {scan::kSpace, pad::kSpace},
    };
    int bits = 0;
    for (const Binding& b : kBindings) {
        // Any non-zero byte counts as down. OR rather than addition keeps shared bits right: Up
        // and numpad 8 held together give 8, not 16. Opposite directions are not cancelled, so
        // Left plus Right gives 6.
        if (keys[b.scanCode]) bits |= b.bit;
    }
    return bits;
}

namespace {

struct NamedKey {
    const char* name;
    int code;
};

// Names must be written in lower case, since the lookup lowers only the caller's text before
// comparing. Two names may map to one code, as esc and escape do.
constexpr NamedKey kNamedKeys[] = {
    {"esc", scan::kEscape},
    {"escape", scan::kEscape},
    {"tab", scan::kTab},
    {"enter", scan::kReturn},
    {"return", scan::kReturn},
    {"space", scan::kSpace},
    {"backspace", scan::kBackspace},
    {"home", scan::kHome},
    {"end", scan::kEnd},
    {"pageup", scan::kPageUp},
    {"pagedown", scan::kPageDown},
    {"insert", scan::kInsert},
    {"delete", scan::kDelete},
    {"up", scan::kUp},
    {"down", scan::kDown},
    {"left", scan::kLeft},
    {"right", scan::kRight},
    {"lshift", scan::kLeftShift},
    {"rshift", scan::kRightShift},
    {"lctrl", scan::kLeftControl},
    {"rctrl", scan::kRightControl},
    {"lalt", scan::kLeftAlt},
    {"ralt", scan::kRightAlt},
    {"numpad0", scan::kNumpad0},
    {"numpad1", scan::kNumpad1},
    {"numpad2", scan::kNumpad2},
    {"numpad3", scan::kNumpad3},
    {"numpad4", scan::kNumpad4},
    {"numpad5", scan::kNumpad5},
    {"numpad6", scan::kNumpad6},
    {"numpad7", scan::kNumpad7},
    {"numpad8", scan::kNumpad8},
    {"numpad9", scan::kNumpad9},
    {"numpadenter", scan::kNumpadEnter},
    {"f1", scan::kF1},
    {"f2", scan::kF2},
    {"f3", scan::kF3},
    {"f4", scan::kF4},
    {"f5", scan::kF5},
    {"f6", scan::kF6},
    {"f7", scan::kF7},
    {"f8", scan::kF8},
    {"f9", scan::kF9},
    {"f10", scan::kF10},
    {"f11", scan::kF11},
    {"f12", scan::kF12},
};

// Letters and digits are not in row order on a keyboard's scan-code table, so spell them out.
constexpr std::array<int, 26> kLetterCodes = {
    scan::kA, scan::kB, scan::kC, scan::kD, scan::kE, scan::kF, scan::kG, scan::kH, scan::kI,
    scan::kJ, scan::kK, scan::kL, scan::kM, scan::kN, scan::kO, scan::kP, scan::kQ, scan::kR,
    scan::kS, scan::kT, scan::kU, scan::kV, scan::kW, scan::kX, scan::kY, scan::kZ};
// Indexed by digit value, so k0 comes first although its code, 0x0B, follows that of k9, 0x0A.
constexpr std::array<int, 10> kDigitCodes = {scan::k0, scan::k1, scan::k2, scan::k3, scan::k4,
                                             scan::k5, scan::k6, scan::k7, scan::k8, scan::k9};

} // namespace

// Single letters and digits are answered from the arrays; everything else needs a full,
// case-insensitive match in kNamedKeys. "x" gives 0x2D and "Numpad8" gives 0x48, while an empty
// name or a lone punctuation mark matches nothing and gives nullopt.
std::optional<int> scanCodeFromName(std::string_view name) {
    if (name.size() == 1) {
        // The character functions need a value in unsigned char range; a negative char would be
        // undefined behaviour.
        const unsigned char c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c)) return kLetterCodes[std::tolower(c) - 'a'];
        if (std::isdigit(c)) return kDigitCodes[c - '0'];
    }
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const NamedKey& k : kNamedKeys) {
        if (lower == k.name) return k.code;
    }
    return std::nullopt;
}
