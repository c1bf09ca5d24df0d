// Long functions hide what they do: no function of the battle runs over 120 lines. Functions are
// found as clang-format lays them out: a definition starts in the first column and its body ends
// at the first closing brace alone in the first column.
#include "tests/support/unique_temp_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kLongestFunction = 120;

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// Whether a line in the first column may begin a function definition.
bool mayStartFunction(const std::string& line) {
    if (line.empty() || std::isspace(static_cast<unsigned char>(line[0])) != 0) return false;
    for (const char* prefix : {"#", "//", "}", "namespace", "struct", "class", "enum", "union",
                               "template", "using", "extern"})
        if (startsWith(line, prefix)) return false;
    return line.find('(') != std::string::npos;
}

// "file:line name (n lines)" for every function in the .cpp files under `folder` longer than
// `limit` lines, counting from its first line to its closing brace.
std::vector<std::string> functionsLongerThan(const fs::path& folder, int limit) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".cpp")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> found;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (!mayStartFunction(lines[i])) continue;
            // The signature runs to the line that opens the body; a ';' first means a declaration
            // or a variable.
            size_t open = i;
            while (open < lines.size() && !lines[open].ends_with("{") &&
                   !lines[open].ends_with(";"))
                ++open;
            if (open == lines.size() || !lines[open].ends_with("{")) continue;
            size_t close = open + 1;
            while (close < lines.size() && lines[close] != "}") ++close;
            if (close == lines.size()) continue;
            const int length = static_cast<int>(close - i + 1);
            if (length > limit) {
                const std::string name = lines[i].substr(0, lines[i].find('('));
                found.push_back(fs::relative(file, folder).generic_string() + ":" +
                                std::to_string(i + 1) + " " + name + " (" + std::to_string(length) +
                                " lines)");
            }
            i = close;
        }
    }
    return found;
}

TEST(FunctionLength, NoBattleFunctionRunsOverTheLimit) {
    const auto tooLong = functionsLongerThan(fs::path(NL_SOURCE_DIR) / "battle", kLongestFunction);
    std::ostringstream list;
    for (const auto& f : tooLong) list << f << "\n";
    EXPECT_TRUE(tooLong.empty()) << "split these into steps of their own:\n" << list.str();
}

// The finder itself, on a scratch folder.
TEST(FunctionLength, FinderMeasuresDefinitionsOnly) {
    UniqueTempFolder folder("function_length");
    std::ofstream out(folder / "a.cpp");
    out << "// int commented(int x) {\n"
           "const int kTable[] = {\n1,\n};\n"
           "int declared(int x);\n"
           "int BattleCore::wrapped(int a,\n"
           "                       int b) {\n"
           "    if (a) {\n        return b;\n    }\n"
           "    return 0;\n"
           "}\n"
           "namespace {\n"
           "void shortOne() {\n}\n"
           "} // namespace\n";
    out.close();
    EXPECT_EQ(functionsLongerThan(folder.path(), 6),
              std::vector<std::string>{"a.cpp:6 int BattleCore::wrapped (7 lines)"});
    EXPECT_TRUE(functionsLongerThan(folder.path(), 7).empty());
}

} // namespace
