// The small comma-separated index files that name one file per line (the sound-effect list
// and the music list): "number,path,comment". A name's number is its line's position among
// the non-blank lines; the number written in the line is ignored.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct NameList {
    // One entry per line read, in order; empty for a line that could not be used.
    std::vector<std::string> names;
    // What was wrong, one readable line per problem ("3行目: ..."), for the message shown.
    std::vector<std::string> problems;
};

// Reads the text of such a file. A line must be a decimal number, a comma, a path of at most
// maxNameBytes bytes without commas or blanks, and a comma with anything after it. A line
// that breaks this keeps its number with an empty name; lines past maxLines are not used.
NameList parseNameList(const std::string& text, size_t maxLines, size_t maxNameBytes);

// Reads the whole file (game path) into text; false when it cannot be opened.
bool readGameTextFile(const char* gamePath, std::string& text);
