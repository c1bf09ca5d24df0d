// The on-screen print log calls.
#include "platform/kit.h"
#include "platform/kit_context.h"

#include <cstdarg>
#include <cstdio>
#include <string>

// Formats in two passes: a null buffer first measures the text, then a string of that size
// receives it. A va_list cannot be reused after vsnprintf, so the measuring pass works on a copy.
int DxPrintf(const char* format, ...) {
    if (!format) return -1;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length < 0) {
        va_end(args);
        return -1;
    }
    // The extra byte holds the terminating zero vsnprintf writes; the resize below drops it, so
    // "abc" takes 4 bytes and is logged as 3.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.resize(static_cast<size_t>(length));
    kitContext().printLog.append(text);
    return 0;
}

int DxClearPrintLog() {
    kitContext().printLog.clear();
    return 0;
}
