// The game's load-error reporting through the kit.
#include "music/song_messages.h"

#include "data/game_folder.h"
#include "platform/kit.h"

#include <cstdio>

// Sends load errors to a message box or a log file; when the log cannot be opened, the line is
// dropped without telling the caller.
void KitSongMessages::messageBox(const char* text, const char* title) {
    DxMessageBox(text, title);
}

void KitSongMessages::errorLog(const char* line) {
    FILE* f = gameFolder().open("ORG_ERROR.TXT", "a");
    if (f == nullptr) return;
    std::fprintf(f, "%s\n", line);
    std::fclose(f);
}

SongMessages& kitSongMessages() {
    static KitSongMessages messages;
    return messages;
}
