// Shift-JIS conversion through the C library's iconv (code page 932).
#include "ui/sjis.h"

#include <cerrno>
#include <iconv.h>

namespace {

// Converts with iconv, replacing what cannot be converted by `replacement` and skipping one
// input byte, so damaged text never stops the conversion.
std::string convert(const char* to, const char* from, std::string_view in,
                    std::string_view replacement) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    std::string out;
    out.reserve(in.size() * 2);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (rc == static_cast<size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL: an unconvertible or cut-off character.
            out.append(replacement);
            ++src;
            --srcLeft;
            // Skip the rest of a multi-byte UTF-8 sequence so one bad character gives one mark.
            if (std::string_view(from) == "UTF-8") {
                while (srcLeft > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80) {
                    ++src;
                    --srcLeft;
                }
            }
        }
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    iconv_close(cd);
    return out;
}

// Converts with iconv and stops at the first character that cannot be converted; returns the
// offset of that character in `in`, or npos when everything converted.
size_t convertStrict(const char* to, const char* from, std::string_view in, std::string& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
    out.clear();
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buffer[256];
    size_t failedAt = std::string_view::npos;
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
            failedAt = static_cast<size_t>(src - in.data());
            break;
        }
    }
    if (failedAt == std::string_view::npos) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        iconv(cd, nullptr, nullptr, &dst, &dstLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
    }
    iconv_close(cd);
    return failedAt;
}

} // namespace

std::optional<std::string> toSjisExact(std::string_view utf8, std::string* bad) {
    std::string out;
    const size_t at = convertStrict("CP932", "UTF-8", utf8, out);
    if (at == std::string_view::npos) return out;
    if (bad != nullptr) {
        size_t end = at + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
        *bad = std::string(utf8.substr(at, end - at));
    }
    return std::nullopt;
}

std::optional<std::string> sjisToUtf8Exact(std::string_view sjis) {
    std::string utf8, back;
    if (convertStrict("UTF-8", "CP932", sjis, utf8) != std::string_view::npos) return std::nullopt;
    if (convertStrict("CP932", "UTF-8", utf8, back) != std::string_view::npos || back != sjis)
        return std::nullopt;
    return utf8;
}

std::string toSjis(std::string_view utf8) {
    return convert("CP932", "UTF-8", utf8, "?");
}

std::string sjisToUtf8(std::string_view sjis) {
    return convert("UTF-8", "CP932", sjis, "\xEF\xBF\xBD");
}
