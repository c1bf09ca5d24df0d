// A captured picture of the whole screen that its owner draws back as the backdrop of a
// window: the message window over the field, a notice, a wipe, a menu's target page. Each
// owner keeps its own, so a notice shown over a menu never overwrites the menu's backdrop.
#pragma once

class Backdrop {
public:
    Backdrop() = default;
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // Copies the screen as it stands. The picture is made at the first capture and reused
    // after, so showing a window allocates nothing.
    void capture();
    // Draws the capture over the whole screen, opaque; nothing before the first capture.
    void draw() const;

private:
    int image_ = -1;
};
