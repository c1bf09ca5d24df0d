// The kit's on-screen print log: text the game prints with DxPrintf (the key-assignment screen,
// script and table errors), drawn over the picture at every flip until it is cleared. It shows
// Japanese, so it is set in a full Japanese outline font.
#pragma once

#include "platform/render/surface.h"

#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

class PrintLog {
public:
    PrintLog() = default;
    // Lets go of the font only when one was started, through a pointer set then: a program that
    // never draws the log links no font library.
    ~PrintLog() {
        if (shutDown_ != nullptr) shutDown_(*this);
    }
    PrintLog(const PrintLog&) = delete;
    PrintLog& operator=(const PrintLog&) = delete;

    // UTF-8 text; "\n" starts a new line.
    void append(std::string_view text);
    void clear();
    // Clears the text and lets go of the font (the kit is ending).
    void release();
    bool empty() const { return text_.empty(); }
    const std::string& text() const { return text_; }

    // Draws the log in white with a dark shadow from the top-left of frame, wrapping at the
    // frame's width. When it holds more lines than fit, the newest lines are shown. Without a
    // usable font the text is kept but nothing is drawn.
    void drawOver(Surface& frame);

    // The wrapped lines as last laid out (for tests).
    const std::vector<std::string>& lines() const { return lines_; }

    static constexpr int kFontPixels = 16;
    static constexpr size_t kMaxText = 16 * 1024; // older text is dropped beyond this

private:
    bool ensureFont();
    void layOut(int width, int height);

    std::string text_;
    bool dirty_ = true;
    std::vector<std::string> lines_;
    Surface overlay_; // straight-alpha ARGB, frame-sized
    int overlayRows_ = 0;
    TTF_Font* font_ = nullptr;
    bool fontTried_ = false;
    bool ttfStarted_ = false;
    void (*shutDown_)(PrintLog&) = nullptr; // set once the font renderer has been started
};

// The first Japanese font found among the usual install places, or "" when there is none.
std::string findPrintLogFont();
