// Game code opens its files one way, through GameFolder (data/game_folder.h), so that a test
// points the game at a scratch folder instead of changing the working folder. The layers
// above data/ never open a file by themselves.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::regex& directOpen() {
    static const std::regex pattern(
        R"re(\bDxOpenFile\s*\(|\bfopen\s*\(|\bstd::(i|o)?fstream\b|\bopen\s*\(\s*"[^"]*"\s*,\s*O_)re");
    return pattern;
}

// Lines of the sources under `folders` that open a file without the game folder.
std::vector<std::string> directOpens(const fs::path& root,
                                     const std::vector<std::string>& folders) {
    std::vector<std::string> found;
    for (const std::string& folder : folders) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                if (std::regex_search(line, directOpen()))
                    found.push_back(fs::relative(entry.path(), root).string() + ":" +
                                    std::to_string(number) + ": " + line);
            }
        }
    }
    return found;
}

TEST(FileAccess, GameCodeAboveDataOpensFilesThroughTheGameFolder) {
    const auto found =
        directOpens(NL_SOURCE_DIR, {"ui", "music", "party", "field", "battle", "app"});
    std::ostringstream report;
    for (const std::string& line : found) report << line << "\n";
    EXPECT_TRUE(found.empty()) << report.str();
}

TEST(FileAccess, CheckerSeesEveryDirectWayToOpenAFile) {
    for (const char* line : {"FILE* f = DxOpenFile(path, \"rb\");", "std::fopen(name, \"wb\")",
                             "std::ifstream in(path);", "std::ofstream out(p);"})
        EXPECT_TRUE(std::regex_search(line, directOpen())) << line;
    for (const char* line : {"gameFolder().open(path, \"rb\")", "folder_.open(slotPath, \"rb\")"})
        EXPECT_FALSE(std::regex_search(line, directOpen())) << line;
}

} // namespace
