// Reading the enemy picture definitions and the effect sheet list as token streams.
#include "definitions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>

namespace art {
namespace {

// The tokens after the first "---"; nullopt when the file cannot be opened.
std::optional<std::vector<std::string>> recordTokens(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "nl_art: cannot read %s\n", file.c_str());
        return std::nullopt;
    }
    std::vector<std::string> tokens;
    bool body = false;
    // Extraction splits on any whitespace, so line breaks carry no meaning. A file without "---"
    // yields an empty list, which the caller turns into zero records rather than an error.
    for (std::string t; in >> t;) {
        if (body) {
            tokens.push_back(t);
        } else if (t == "---") {
            body = true;
        }
    }
    return tokens;
}

// The whole token has to be a number: "12" passes, while "12x" fails the end check and "+5", an
// empty string or a value too big for int fails in from_chars.
bool toInt(const std::string& s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Splits the tokens into records of `ints` numbers, a file token and a comment.
template <typename Record, typename Fill>
std::optional<std::vector<Record>> readRecords(const std::filesystem::path& file, size_t ints,
                                               Fill fillRecord) {
    const auto tokens = recordTokens(file);
    if (!tokens) return std::nullopt;
    // The two extra tokens are the file and the comment: 6 tokens per enemy picture, 7 per effect
    // sheet. A comment of two words would shift each record after it.
    const size_t size = ints + 2;
    if (tokens->size() % size != 0) {
        std::fprintf(stderr, "nl_art: %s: the last record is incomplete\n", file.c_str());
        return std::nullopt;
    }
    std::vector<Record> records;
    for (size_t at = 0; at < tokens->size(); at += size) {
        std::vector<int> v(ints);
        for (size_t i = 0; i < ints; ++i) {
            if (!toInt((*tokens)[at + i], v[i])) {
                std::fprintf(stderr, "nl_art: %s: record %zu: '%s' is not a number\n", file.c_str(),
                             records.size() + 1, (*tokens)[at + i].c_str());
                return std::nullopt;
            }
        }
        Record r;
        // The callback both fills the record and judges it. The comment token at index ints + 1 is
        // stepped over unread.
        if (!fillRecord(r, v, (*tokens)[at + ints])) {
            std::fprintf(stderr, "nl_art: %s: record %zu has impossible sizes\n", file.c_str(),
                         records.size() + 1);
            return std::nullopt;
        }
        records.push_back(r);
    }
    return records;
}

// The upper bound also keeps sheet sizes well inside int: 16 tiles of 4096 make 65536 pixels.
bool sensibleSize(int w, int h) {
    return w > 0 && h > 0 && w <= 4096 && h <= 4096;
}

} // namespace

std::optional<std::vector<EnemyPicture>> readEnemyPictures(const std::filesystem::path& file) {
    return readRecords<EnemyPicture>(
        file, 4, [](EnemyPicture& p, const std::vector<int>& v, const std::string& path) {
            // The braces fill the members in declaration order, so the struct's order has to match
            // the table's columns.
            p = {v[0], v[1], v[2], v[3], path};
            return sensibleSize(p.width, p.height) && p.extraTiles >= 0 && p.extraTiles <= 8;
        });
}

std::optional<std::vector<EffectSheet>> readEffectSheets(const std::filesystem::path& file) {
    return readRecords<EffectSheet>(
        file, 5, [](EffectSheet& s, const std::vector<int>& v, const std::string& name) {
            s = {v[0], v[1], v[2], v[3], v[4], name};
            // rows > 0 is tested before the remainder, so zero never divides. 8 tiles in 2 rows
            // pass, 8 in 3 are refused.
            return sensibleSize(s.tileWidth, s.tileHeight) && s.tileCount > 0 &&
                   s.tileCount <= 16 && s.rows > 0 && s.tileCount % s.rows == 0;
        });
}

std::filesystem::path nativePath(const std::string& gamePath) {
    std::string p = gamePath;
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

std::string pictureStem(const std::string& gamePath) {
    // The separators are converted first because elsewhere than on Windows a backslash is an
    // ordinary character and stem() would keep the folder: ene\Cat.png gives "cat".
    std::string stem = nativePath(gamePath).stem().string();
    // tolower is undefined for negative values, hence the step through unsigned char.
    for (char& c : stem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return stem;
}

} // namespace art
