// NL_CONFIG without a display: the toolkit would abort in its plugin loader; the tool says that
// no display is available and ends with status 1, as the game does.
#pragma once

#include <string>

// Why no window can be opened, judged from the environment before the toolkit starts (no
// display named, and no toolkit platform chosen that needs none), or empty when one may be.
std::string missingDisplayReason();

// Around the toolkit's start-up: a platform that cannot start (a display that does not
// answer) is reported in one line and ends the program with status 1 instead of an abort.
// The toolkit's own start-up notes are held back and passed on only if it starts after all.
void catchDisplayFailure(const char* program);
void endDisplayFailureCatch();
