// MessageSystem: draws all of the game's text from the 8 x 8 glyph font and keeps the message
// buffer in which scripts, shops and battle assemble the text of the next message window.
#pragma once

#include <array>
#include <cstddef>
#include <string>

class MessageSystem {
public:
    static constexpr size_t kMessageCapacity = 812; // terminator included
    static constexpr size_t kWorkAreaSize = 256;    // the encoding area of drawText/appendText
    static constexpr int kFontCount = 10;

    MessageSystem();
    virtual ~MessageSystem();
    MessageSystem(const MessageSystem&) = delete;
    MessageSystem& operator=(const MessageSystem&) = delete;

    // Loads glyph set `index` (0 = system\letter.bmp, 1..9 = system\font_0N.png); a set that
    // fails to load, or an index outside 0..9, falls back to letter.bmp. Returns the index of
    // the set in use, or -1 when not even letter.bmp loaded (text then draws nothing).
    // A set that cannot be used is named on stderr with the reason.
    int setFont(int index);
    static std::string fontFile(int index);
    // Why a glyph sheet file cannot be used (missing, damaged, or not 208 x 64), or empty.
    static std::string glyphSheetProblem(const std::string& file);

    // Shift-JIS → zero-terminated glyph codes; out must hold strlen(sjis) + 1 bytes.
    static void encodeText(const char* sjis, char* out);

    void drawCodes(int x, int y, int width, int maxLines, const char* codes) const;
    void drawText(int x, int y, const char* sjis) const;
    // Returns x + 8 x the number of cells drawn.
    int drawNumber(int x, int y, int n) const;
    void drawNumberField(int x, int y, int value, int width, int max, int min, bool zeroPad) const;

    // Where drawNumberField puts its digits: the glyph codes and the x of the first cell.
    struct NumberField {
        std::string codes;
        int x;
    };
    static NumberField numberField(int x, int value, int width, int max, int min, bool zeroPad);

    void clearMessage();
    void appendText(const char* sjis);
    void appendCodes(const char* codes);
    void appendNumber(int n);
    // Copies the message with its terminator to out (at most outCapacity bytes, cut short and
    // still terminated when it does not fit); returns the message length + 1.
    int takeMessage(char* out, size_t outCapacity = kMessageCapacity) const;
    const char* message() const { return message_.data(); }

private:
    void appendRaw(const char* codes);
    void releaseFont();

    std::array<int, 256> glyphs_; // tiles of the current font; -1 = nothing drawn
    std::array<char, kMessageCapacity> message_{};
    size_t messageLength_ = 0;
};
