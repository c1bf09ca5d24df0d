// Game files the game goes on without, or uses only in part: one line on stderr for each,
// naming the file and what is wrong with it, the first time only. The player sees no more than
// a missing picture or a silent person; a modder reading the log learns which file to mend.
#pragma once

#include <string>
#include <string_view>

// "nightlark: <file>: <problem>" on stderr, unless this file was reported before.
void reportFileProblem(std::string_view gamePath, std::string_view problem);
// What to say of a file that could not be used: "is missing" when it is not there at all,
// else `damaged` (what was wrong with the file that is there).
std::string missingOr(std::string_view gamePath, std::string_view damaged);
