// Operating-system services the game asks the kit for: screen saver, free memory, sleeping,
// files, message boxes, the local time, and game paths turned into host paths.
#include "platform/kit.h"
#include "platform/kit_context.h"
#include "platform/native_path.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <thread>

bool DxGetScreenSaverActive() {
    Backend* backend = kitBackend();
    return backend ? backend->screenSaverEnabled() : false;
}

void DxSetScreenSaverActive(bool active) {
    if (Backend* backend = kitBackend()) backend->setScreenSaverEnabled(active);
}

// Memory a program could still take: MemAvailable (free plus reclaimable caches), falling back
// to the kernel's plain free count on systems that do not report it.
uint32_t DxGetFreePhysicalMemory() {
    if (Backend* backend = kitBackend()) {
        if (const std::optional<uint32_t> fixed = backend->reportedFreeMemory()) return *fixed;
    }
    uint64_t bytes = 0;
    if (FILE* f = std::fopen("/proc/meminfo", "r")) {
        char line[128];
        while (std::fgets(line, sizeof line, f)) {
            unsigned long long kib = 0;
            if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1) {
                bytes = static_cast<uint64_t>(kib) * 1024;
                break;
            }
        }
        std::fclose(f);
    }
    if (bytes == 0) {
        struct sysinfo info {};
        if (sysinfo(&info) == 0) bytes = static_cast<uint64_t>(info.freeram) * info.mem_unit;
    }
    return static_cast<uint32_t>(std::min<uint64_t>(bytes, 0xFFFFFFFFull));
}

void DxSleep(int milliseconds) {
    if (milliseconds < 0) milliseconds = 0;
    if (Backend* backend = kitBackend()) {
        backend->sleepMs(milliseconds); // the headless runner advances its virtual clock
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

bool DxDeleteFile(const char* path) {
    return path && std::remove(DxNativePath(path).c_str()) == 0;
}

long DxGetFileSize(const char* path) {
    if (!path) return -1;
    FILE* f = std::fopen(DxNativePath(path).c_str(), "rb");
    if (!f) return -1;
    struct stat st {};
    const bool ok = fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode);
    std::fclose(f);
    return ok ? static_cast<long>(st.st_size) : -1;
}

void DxMessageBox(const char* text, const char* title) {
    const std::string body = text ? text : "";
    const std::string caption = title ? title : "";
    if (Backend* backend = kitBackend()) {
        backend->messageBox(body, caption);
    } else {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), body.c_str());
    }
}

DxLocalTime DxGetLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return DxLocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                       tm.tm_hour,        tm.tm_min,     tm.tm_sec};
}

std::string DxNativePath(const char* gamePath) {
    return nativeGamePath(gamePath ? gamePath : "");
}

FILE* DxOpenFile(const char* gamePath, const char* mode) {
    if (!gamePath || !mode) return nullptr;
    return std::fopen(DxNativePath(gamePath).c_str(), mode);
}
