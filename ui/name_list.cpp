// Parsing of the sound and music index files.
#include "ui/name_list.h"

#include "data/game_folder.h"
#include "platform/kit.h"

#include <cctype>
#include <cstdio>

namespace {

// Turns index text into a list of names in which a bad line still takes a place, so that an
// entry's position stays its number. parseNameList gathers problems and reads on instead of
// stopping; readGameTextFile fetches a whole file as text.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string lineProblem(size_t lineNumber, const std::string& what) {
    return std::to_string(lineNumber) + "行目: " + what;
}

} // namespace

NameList parseNameList(const std::string& text, size_t maxLines, size_t maxNameBytes) {
    NameList list;
    size_t pos = 0;
    size_t lineNumber = 0;
    bool reportedExtra = false;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        // Blank lines count here, so problems point at the line an editor shows, while a name's
        // number comes from its place in names.
        ++lineNumber;
        // Blank lines are skipped, as the original reading by words skips them.
        size_t i = 0;
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i == line.size()) continue;
        // Unusable lines have entries too and so use up the limit; the excess is reported once, at
        // the first line past it.
        if (list.names.size() >= maxLines) {
            if (!reportedExtra) {
                list.problems.push_back(lineProblem(
                    lineNumber, "行が多すぎます (" + std::to_string(maxLines) + "行まで)"));
                reportedExtra = true;
            }
            continue;
        }
        std::string name;
        const char* problem = nullptr;
        size_t j = i;
        if (j < line.size() && (line[j] == '-' || line[j] == '+')) ++j;
        const size_t digits = j;
        while (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j]))) ++j;
        const size_t comma1 = j;
        // In "12,a.wav,x" the commas are at 2 and 8, so the name is substr(3, 5), "a.wav". The
        // size test keeps the search from starting past a line that ends after its number.
        const size_t comma2 = comma1 < line.size() ? line.find(',', comma1 + 1) : std::string::npos;
        if (j == digits || comma1 >= line.size() || line[comma1] != ',' ||
            comma2 == std::string::npos) {
            problem = "「番号,ファイル名,コメント」の形ではありません";
        } else {
            name = line.substr(comma1 + 1, comma2 - comma1 - 1);
            bool blank = name.empty();
            for (char c : name) blank = blank || isBlank(c);
            if (blank) {
                problem = "ファイル名が空か、空白を含んでいます";
            } else if (name.size() > maxNameBytes) {
                problem = "ファイル名が長すぎます";
            }
        }
        if (problem != nullptr) {
            list.problems.push_back(lineProblem(lineNumber, problem));
            // The emptied name is still pushed below, which keeps the numbers of later lines from
            // shifting.
            name.clear();
        }
        list.names.push_back(std::move(name));
    }
    return list;
}

bool readGameTextFile(const char* gamePath, std::string& text) {
    // The lists are a few kilobytes; a file far longer (an endless device) is no list.
    constexpr size_t kMaxListBytes = size_t{1} << 20;
    std::vector<uint8_t> bytes;
    std::string reason;
    // On failure text is left as the caller passed it, and the reason is dropped.
    if (gameFolder().readWhole(gamePath, kMaxListBytes, bytes, reason) != WholeFileRead::Ok)
        return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}
