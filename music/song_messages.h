// Where the music engine reports load errors: the "Error (Load)" message boxes and the
// ORG_ERROR.TXT log. The game reports through the kit; tests and tools bring their own.
#pragma once

class SongMessages {
public:
    virtual ~SongMessages() = default;
    virtual void messageBox(const char* text, const char* title) = 0;
    // Appends one line to ORG_ERROR.TXT.
    virtual void errorLog(const char* line) = 0;
};

// The game's reporting: the kit's message box, and ORG_ERROR.TXT opened in append mode for
// each line and closed again.
class KitSongMessages : public SongMessages {
public:
    void messageBox(const char* text, const char* title) override;
    void errorLog(const char* line) override;
};

// The one KitSongMessages the game's music player uses.
SongMessages& kitSongMessages();
