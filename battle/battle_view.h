// What the battle rules tell the battle screen, and the one thing they ask of it: whether hit
// animations are still running. The rules run without any screen (tests, the simulator) with
// this default, which shows nothing and finishes every animation at once.
#pragma once

#include <string>

struct BattleColour {
    int red = 0, green = 0, blue = 0; // all 0 = white
};

class BattleView {
public:
    virtual ~BattleView() = default;

    // A battle begins: the opening backdrop of this style (1 red, 2 streaks, 3 orange).
    virtual void opening(int /*style*/) {}
    // An enemy picture the battle needs, and the end of the battle (pictures may go).
    virtual void requirePicture(int /*picture*/) {}
    virtual void freePictures() {}

    // A hit animation on a fighter or a display target (12 enemies, 13 party, 14 everybody).
    virtual void startHitAnimation(int /*target*/, int /*number*/, BattleColour /*colour*/) {}
    virtual void stopHitAnimation(int /*target*/) {}
    virtual bool hitAnimationsRunning() const { return false; }
    // A number popup outside the hit animations (regeneration, poison damage).
    virtual void showPopup(int /*fighter*/, int /*amount*/, bool /*heal*/) {}
    // An enemy has chosen its action (its picture flashes).
    virtual void enemyChoseAction(int /*fighter*/) {}
    // The party teleported away (the screen hides the party sprites).
    virtual void partyFled() {}
    // A new pending message (glyph codes) for the message window.
    virtual void messageChanged(const char* /*codes*/) {}
    // A notice for the player to read before the battle goes on (Shift-JIS).
    virtual void notice(const std::string& /*sjis*/) {}
};

// Where the battle's sounds and music go (the game's sound effects and music player, or a
// recorder in tests).
class BattleAudio {
public:
    virtual ~BattleAudio() = default;
    virtual void playSound(int /*effect*/) {}
    // The battle song: -1 the default one (the field song is remembered), else that song.
    virtual void battleSongStart(int /*song*/) {}
    // Any song by number; -1 stops the music.
    virtual void playSong(int /*song*/) {}
    // The remembered field song resumes where it was.
    virtual void battleSongEnd() {}
};
