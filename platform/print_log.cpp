// The print log's layout and rasterising through SDL2_ttf.
#include "platform/print_log.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

// Keeps a running text, wraps it into lines that fit the frame and blends them over each picture
// handed in. Adding or clearing text only marks it dirty; drawOver has layOut rebuild the overlay
// when the text or the frame size has changed, and otherwise reuses it. layOut asks ensureFont for
// the font, so the font library starts at the first drawing with text. release undoes all of this
// and leaves the object ready to start again.
constexpr int kMargin = 2;

// Length of the UTF-8 sequence starting with byte b (1 for stray bytes, so that damaged text
// still moves forward).
size_t utf8Length(unsigned char b) {
    // Bytes from 0xF8 up fail here and get 1 from the next line. A lead byte of 0xE3 gives 3.
    if (b >= 0xF0 && b < 0xF8) return 4;
    if (b >= 0xE0) return b < 0xF0 ? 3 : 1;
    if (b >= 0xC0) return 2;
    return 1;
}

int textWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    // A failed measurement counts as width 0, so layOut simply keeps adding to the line.
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

} // namespace

std::string findPrintLogFont() {
    static const char* const kCandidates[] = {
        "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
        "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
        "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
        "/usr/share/fonts/truetype/ipafont/ipag.ttf",
        "/usr/share/fonts/ipa-gothic/ipag.ttf",
    };
    for (const char* path : kCandidates) {
        struct stat st {};
        if (stat(path, &st) == 0 && S_ISREG(st.st_mode)) return path;
    }
    return {};
}

void PrintLog::release() {
    clear();
    overlay_ = Surface();
    overlayRows_ = 0;
    // The font has to be closed before TTF_Quit, which runs only after a TTF_Init that succeeded.
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
    font_ = nullptr;
    ttfStarted_ = false;
    fontTried_ = false;
}

void PrintLog::append(std::string_view text) {
    if (text.empty()) return;
    text_.append(text);
    if (text_.size() > kMaxText) {
        // Keep the newest text, cut at a line start so no character is split.
        size_t cut = text_.size() - kMaxText;
        // With 17000 bytes and the limit of 16384, cut is 616; a newline at 700 moves it to 701,
        // leaving 16299 bytes.
        const size_t nl = text_.find('\n', cut);
        // Without a newline the cut may land inside a character, so the loop below steps over
        // continuation bytes (10xxxxxx).
        cut = nl == std::string::npos ? cut : nl + 1;
        while (cut < text_.size() && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) ++cut;
        text_.erase(0, cut);
    }
    dirty_ = true;
}

void PrintLog::clear() {
    text_.clear();
    lines_.clear();
    dirty_ = true;
}

bool PrintLog::ensureFont() {
    if (font_ || fontTried_) return font_ != nullptr;
    // Set before the attempt, so that a failure is reported once and not at every layout.
    fontTried_ = true;
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "print log: cannot start the font renderer: %s\n", TTF_GetError());
        return false;
    }
    ttfStarted_ = true;
    // From here on the destructor has something to undo, even when no font is found below.
    shutDown_ = [](PrintLog& log) { log.release(); };
    const std::string path = findPrintLogFont();
    if (path.empty()) {
        std::fprintf(stderr, "print log: no Japanese font found (install fonts-ipafont-gothic)\n");
        return false;
    }
    font_ = TTF_OpenFont(path.c_str(), kFontPixels);
    if (!font_)
        std::fprintf(stderr, "print log: cannot open %s: %s\n", path.c_str(), TTF_GetError());
    return font_ != nullptr;
}

void PrintLog::layOut(int width, int height) {
    lines_.clear();
    overlay_ = Surface(width, height, 0);
    overlayRows_ = 0;
    if (!ensureFont()) return;

    // Wrap by characters: Japanese has no spaces to break at.
    const int maxWidth = std::max(1, width - 2 * kMargin);
    std::string line;
    for (size_t i = 0; i < text_.size();) {
        if (text_[i] == '\n') {
            lines_.push_back(line);
            line.clear();
            ++i;
            continue;
        }
        // Clamped so that a sequence cut short at the end of the text does not count bytes beyond
        // it.
        const size_t len =
            std::min(utf8Length(static_cast<unsigned char>(text_[i])), text_.size() - i);
        std::string candidate = line + text_.substr(i, len);
        // An empty line takes its first character whatever the width, so a very narrow frame still
        // gets one character per line.
        if (!line.empty() && textWidth(font_, candidate) > maxWidth) {
            lines_.push_back(line);
            line = text_.substr(i, len);
        } else {
            line = std::move(candidate);
        }
        i += len;
    }
    if (!line.empty()) lines_.push_back(line);

    const int skip = std::max(1, TTF_FontLineSkip(font_));
    const int fit = std::max(1, (height - kMargin) / skip);
    // With a height of 240 and a line skip of 17, fit is 238 / 17 = 14, so of 20 lines drawing
    // starts at index 6.
    const size_t first = lines_.size() > static_cast<size_t>(fit) ? lines_.size() - fit : 0;

    // Shadow first (one pixel right and down), then the white text over it.
    for (int pass = 0; pass < 2; ++pass) {
        // The shadows of all lines are laid before any white, so no shadow darkens the text of a
        // neighbouring line.
        const int offset = pass == 0 ? 1 : 0;
        for (size_t n = first; n < lines_.size(); ++n) {
            if (lines_[n].empty()) continue;
            SDL_Surface* glyphs =
                TTF_RenderUTF8_Blended(font_, lines_[n].c_str(), SDL_Color{255, 255, 255, 255});
            if (!glyphs) continue;
            // The blending below reads alpha from the top byte of each 32-bit pixel, which this
            // format guarantees.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(glyphs);
            if (!argb) continue;
            const int top = kMargin + static_cast<int>(n - first) * skip + offset;
            const int left = kMargin + offset;
            for (int y = 0; y < argb->h && top + y < height; ++y) {
                const auto* src = reinterpret_cast<const uint32_t*>(
                    static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
                uint32_t* dst = overlay_.row(top + y);
                for (int x = 0; x < argb->w && left + x < width; ++x) {
                    const uint32_t a = src[x] >> 24;
                    if (a == 0) continue;
                    uint32_t& o = dst[left + x];
                    if (pass == 0) {
                        o = std::max(a, o >> 24) << 24; // black
                        continue;
                    }
                    // White over what the shadow left: straight-alpha "over".
                    const uint32_t oa = o >> 24, oc = o & 0xFF;
                    // White at a = 128 over a solid shadow (oa = 255, oc = 0) gives outA = 128 +
                    // 127 = 255 and outC = 128, a mid grey.
                    const uint32_t outA = a + oa * (255 - a) / 255;
                    const uint32_t outC = outA ? (255 * a + oc * oa * (255 - a) / 255) / outA : 0;
                    const uint32_t c = std::min<uint32_t>(outC, 255);
                    o = (outA << 24) | (c << 16) | (c << 8) | c;
                }
            }
            overlayRows_ = std::max(overlayRows_, std::min(height, top + argb->h));
            SDL_FreeSurface(argb);
        }
    }
}

void PrintLog::drawOver(Surface& frame) {
    if (text_.empty() || frame.empty()) return;
    // The overlay must match the frame exactly, because the loops below index both with the same x
    // and y.
    if (dirty_ || overlay_.width != frame.width || overlay_.height != frame.height) {
        layOut(frame.width, frame.height);
        dirty_ = false;
    }
    for (int y = 0; y < overlayRows_; ++y) {
        const uint32_t* o = overlay_.row(y);
        uint32_t* d = frame.row(y);
        for (int x = 0; x < frame.width; ++x) {
            const uint32_t a = o[x] >> 24;
            if (a == 0) continue;
            const uint32_t ia = 255 - a;
            uint32_t out = 0xFF000000u;
            for (int shift = 0; shift <= 16; shift += 8) {
                // Overlay 255 at a = 128 over a frame value of 100 gives 32640 + 12700 = 45340,
                // which rounds to 178.
                const uint32_t c = ((o[x] >> shift) & 0xFF) * a + ((d[x] >> shift) & 0xFF) * ia;
                out |= ((c + 127) / 255) << shift;
            }
            d[x] = out;
        }
    }
}
