// PromptBox: text in a framed box that waits for the player. The message window at the
// bottom of the screen carries the conversations of scripts (with the speakers' portraits
// behind it); the centred notice box carries one-line notices and refusals of menus, shops
// and game rules.
#pragma once

#include "ui/backdrop.h"
#include "ui/notifier.h"

#include <array>
#include <cstddef>
#include <string>

class PromptBox : public Notifier {
public:
    static constexpr size_t kTextCapacity = 160; // 159 glyph codes and the terminator
    // The message window: 4 lines of 26 cells (27 with closing punctuation), laid out by
    // layoutGlyphCodes with this width and line count.
    static constexpr int kTextWidth = 25;
    static constexpr int kTextLines = 4;
    static constexpr int kWindowX = 48;
    static constexpr int kWindowY = 160;
    static constexpr int kWindowWidth = 224;
    static constexpr int kWindowHeight = 74;
    static constexpr int kTextX = 54;
    static constexpr int kTextY = 170;
    static constexpr int kSlideInFrames = 3;
    static constexpr int kInsideOpacity = 225; // the window's inside over the portraits
    // The notice box, centred.
    static constexpr int kNoticeX1 = 38;
    static constexpr int kNoticeY1 = 100;
    static constexpr int kNoticeX2 = 282;
    static constexpr int kNoticeY2 = 132;
    static constexpr int kNoticeCycle = 17; // 9 frames of style 0, then 8 of style 1

    PromptBox();
    ~PromptBox() override;
    PromptBox(const PromptBox&) = delete;
    PromptBox& operator=(const PromptBox&) = delete;

    // The glyph codes of the next message; a longer text keeps its first 159 codes.
    void setText(const char* codes);
    const char* text() const { return text_.data(); }

    // stay != 0: draws the window with its text once and returns. stay == 0: the message
    // window slides in over the current picture and waits for a new ○ or × press; then the
    // field redraws itself under it. Returns at once, without that redraw, when the program
    // is quitting.
    void show(int stay);

    // The notice box over the current picture until a new ○ or × press (or the program
    // quits); the picture under it is put back afterwards. sjis: Shift-JIS text.
    void notify(const char* sjis);
    void notify(const std::string& sjis) override { notify(sjis.c_str()); }

    // The y of the text in each slide-in frame: 170 minus the truncation of -1.5 x 3, 2, 1.
    static int slideInTextY(int frame) {
        return kTextY - static_cast<int>(-1.5 * (kSlideInFrames - frame));
    }

private:
    void drawWindowPicture() const;

    std::array<char, kTextCapacity> text_{};
    // The picture under the message window, and under a notice, each its own.
    Backdrop backdrop_;
    Backdrop noticeBackdrop_;
};
