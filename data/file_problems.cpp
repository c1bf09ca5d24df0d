// The once-per-file problem report.
#include "data/file_problems.h"

#include "data/game_folder.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace {
// Reports each troubled file once, keeping the host paths already named in a set that this mutex
// guards.
std::mutex gReportedMutex;
std::set<std::string, std::less<>> gReported; // host paths already reported
} // namespace

void reportFileProblem(std::string_view gamePath, std::string_view problem) {
    const std::string path = gameFolder().nativePath(gamePath);
    {
        std::lock_guard lock(gReportedMutex);
        // The path alone is the key, so a different problem with the same file is dropped too. The
        // lock ends before the printing.
        if (!gReported.insert(path).second) return;
    }
    std::fprintf(stderr, "nightlark: %s: %.*s\n", path.c_str(), static_cast<int>(problem.size()),
                 problem.data());
}

std::string missingOr(std::string_view gamePath, std::string_view damaged) {
    return gameFolder().exists(gamePath) ? std::string(damaged) : std::string("is missing");
}
