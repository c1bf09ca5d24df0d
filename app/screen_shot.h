// ScreenShot: names the bitmap files the End key writes ("shot\NIGHTLARK" + time + ".bmp").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class ScreenShot {
public:
    static constexpr size_t kNameSize = 256;

    ScreenShot() = default;
    virtual ~ScreenShot() = default;

    // Writes folder + the name for the current time to out (kNameSize bytes).
    void makeName(const char* folder, char* out) const;

    // The seconds since 1970 in base 36, then the milliseconds + 1024 in base 16, both in
    // lower case, so that names sort by time and never collide within a millisecond.
    static std::string nameAt(const char* folder, int64_t seconds, int milliseconds);
};
