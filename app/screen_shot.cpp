// ScreenShot: file names from the wall clock.
#include "app/screen_shot.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

// Digits come out lowest first, hence the reversal. Zero and negative values give "0"; the base
// may be at most 36, the number of digits in the table.
std::string inBase(int64_t value, int base) {
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    if (value <= 0) return "0";
    std::string digits;
    for (; value > 0; value /= base) digits.push_back(kDigits[value % base]);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

} // namespace

// Adding 1024 keeps the milliseconds at three hexadecimal digits: 0 gives "400" and 999 gives
// "7e7".
std::string ScreenShot::nameAt(const char* folder, int64_t seconds, int milliseconds) {
    return std::string(folder) + "NIGHTLARK" + inBase(seconds, 36) +
           inBase(milliseconds + 1024, 16) + ".bmp";
}

// A name too long for the buffer is cut at 255 characters, losing its end, so that the closing
// zero still fits.
void ScreenShot::makeName(const char* folder, char* out) const {
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::string name = nameAt(folder, now / 1000, static_cast<int>(now % 1000));
    const size_t length = std::min(name.size(), kNameSize - 1);
    std::memcpy(out, name.data(), length);
    out[length] = 0;
}
