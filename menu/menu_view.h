// What the camp menu's rules ask of the world around them: sounds, notices, the backdrop of
// the target page and the way out. The menu runs without any screen (tests) with these
// defaults, which do nothing.
#pragma once

#include <string>

class MenuAudio {
public:
    virtual ~MenuAudio() = default;
    virtual void playSound(int /*effect*/) {}
};

class MenuView {
public:
    virtual ~MenuView() = default;
    // A rule refused with words (UTF-8): the notice box over the current picture.
    virtual void notice(const std::string& /*utf8*/) {}
    // Held buttons fire again only when pressed anew (after a change of list).
    virtual void forgetRepeats() {}
    // The picture as it is now becomes the backdrop of the target page.
    virtual void captureBackdrop() {}
    // The area map is needed (shown until the player closes it), and no longer needed.
    virtual void openAreaMap() {}
    virtual void closeAreaMap() {}
};

// The walking sprites of the characters, from the sheet the field loads: the image handle of
// graphic g facing down in walking frame 0..3, or -1.
class WalkingSprites {
public:
    virtual ~WalkingSprites() = default;
    virtual int sprite(int /*graphic*/, int /*walkFrame*/) const { return -1; }
};
