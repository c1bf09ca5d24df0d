// Rules of the game's code that a compiler cannot see, read from the sources themselves: who
// may switch the game mode, and that sounds are named, not numbered.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads the .h and .cpp files under these folders line by line and collects the lines whose code
// matches a regular expression. Two tests run linesMatching over the real source tree, one pattern
// each, and print the hits through report. The third runs the same search over a small tree it
// writes itself, so both patterns and the comment handling are checked against known lines.
// Folders outside this list are not searched.
const std::vector<std::string> kGameFolders = {"platform", "data",   "ui",   "music", "party",
                                               "field",    "battle", "menu", "title", "app"};

// Every line of the game's sources that matches `pattern`, outside line comments, as
// "file:line", except in the files of `allowed`.
std::vector<std::string> linesMatching(const fs::path& root, const std::regex& pattern,
                                       const std::set<std::string>& allowed = {}) {
    static const std::regex comment(R"(^\s*//)");
    std::vector<std::string> found;
    for (const auto& folder : kGameFolders) {
        // The directory iterator throws on a missing path, and the scratch tree has only some of
        // the folders.
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            // Forward slashes on every platform, so the path can equal an entry of `allowed` and
            // the expected texts below.
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            if (allowed.count(relative) != 0) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                if (std::regex_search(line, comment)) continue;
                // Without a "//", find gives npos and substr keeps the whole line; "x = 1; //
                // gameMode = 3" is cut to "x = 1; ".
                const std::string code = line.substr(0, line.find("//"));
                if (std::regex_search(code, pattern))
                    found.push_back(relative + ":" + std::to_string(number) + ": " + line);
            }
        }
    }
    return found;
}

std::string report(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const auto& l : lines) out << l << "\n";
    return out.str();
}

// An assignment to the game mode (not a comparison, not the member's declaration).
const std::regex kModeWrite(R"((\.|->|^\s*)gameMode\s*=[^=])");

// A sound played by its bare number: sound(3), playSound(19), ...
const std::regex kNumberedSound(R"([Ss]ound\(\s*-?[0-9])");

// The pattern needs ".", "->" or only white space before the name, so a declaration with its type
// in front does not match. The character after "=" must not be another "=", which leaves
// comparisons out.
TEST(SourceRules, OnlyTheSceneLinksSwitchTheGameMode) {
    const auto writes = linesMatching(NL_SOURCE_DIR, kModeWrite, {"app/game_scene_links.cpp"});
    EXPECT_TRUE(writes.empty()) << "scenes ask the scene links for the next mode:\n"
                                << report(writes);
}

TEST(SourceRules, SoundsArePlayedByName) {
    const auto numbered = linesMatching(NL_SOURCE_DIR, kNumberedSound);
    EXPECT_TRUE(numbered.empty()) << "name the sound in party/game_ids.h (namespace sound):\n"
                                  << report(numbered);
}

// The checker itself, on a scratch tree.
TEST(SourceRules, CheckerTellsWritesFromReadsAndCodeFromComments) {
    // The process id keeps test processes that run at the same time out of each other's tree.
    const fs::path root =
        fs::temp_directory_path() / ("nl_source_rules_" + std::to_string(::getpid()));
    // Files left by an earlier process with the same id would add hits.
    fs::remove_all(root);
    auto write = [&](const std::string& relative, const std::string& text) {
        // An ofstream does not create folders, so they come first. The temporary stream closes at
        // the end of its statement, so the text is on disk before the search.
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    };
    write("ui/frame.h", "    GameMode gameMode = GameMode::Title;\n");
    write("battle/a.cpp", "state.gameMode = GameMode::Field;\n"
                          "if (state.gameMode == GameMode::Battle) {}\n"
                          "// gameMode = GameMode::Title in a comment\n"
                          "x = 1; // gameMode = 3 after code\n"
                          "sound(3);\n"
                          "host_.playSound(19);\n"
                          "playSound(sound::kCancel);\n");
    // This line matches kModeWrite, so only the allowed list keeps it out of `writes`.
    write("app/game_scene_links.cpp", "Service<ProgramState>::get().gameMode = mode;\n");
    // Both lines match a pattern, but tools is not a game folder, so neither may be found.
    write("tools/x.cpp", "gameMode = 1;\nsound(1);\n");
    const auto writes = linesMatching(root, kModeWrite, {"app/game_scene_links.cpp"});
    const auto sounds = linesMatching(root, kNumberedSound);
    fs::remove_all(root);
    EXPECT_EQ(writes,
              std::vector<std::string>{"battle/a.cpp:1: state.gameMode = GameMode::Field;"});
    // Both hits lie in one file, so they come in line order whatever order the folders are walked
    // in.
    EXPECT_EQ(sounds, (std::vector<std::string>{"battle/a.cpp:5: sound(3);",
                                                "battle/a.cpp:6: host_.playSound(19);"}));
}

} // namespace
