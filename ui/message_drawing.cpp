// MessageSystem: loading the glyph font and drawing code strings, text and numbers with it.
#include "data/game_folder.h"
#include "platform/kit.h"
#include "ui/glyph_codes.h"
#include "ui/message_system.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

void MessageSystem::releaseFont() {
    for (int& handle : glyphs_) {
        if (handle >= 0) DxDeleteImage(handle);
        handle = -1;
    }
}

std::string MessageSystem::glyphSheetProblem(const std::string& file) {
    const int sheet = DxLoadImage(file.c_str(), 0);
    if (sheet == -1) return DxGetImageLoadError();
    int width = 0;
    int height = 0;
    DxGetImageSize(sheet, &width, &height);
    DxDeleteImage(sheet);
    // A sheet of another size would be cut into the wrong pieces: a larger one into parts of
    // its glyphs, a smaller one not at all.
    constexpr int kWidth = glyph::kTilesPerRow * glyph::kCellSize;
    constexpr int kHeight = glyph::kTileRows * glyph::kCellSize;
    if (width == kWidth && height == kHeight) return {};
    return "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
           ", a glyph set is " + std::to_string(kWidth) + " x " + std::to_string(kHeight) +
           " (26 x 8 tiles of 8 x 8)";
}

int MessageSystem::setFont(int index) {
    releaseFont();
    if (index < 0 || index >= kFontCount) index = 0;
    auto load = [this](int which) {
        const std::string file = gameFolder().nativePath(fontFile(which));
        const std::string problem = glyphSheetProblem(file);
        if (!problem.empty()) {
            std::fprintf(stderr, "nightlark: glyph set %d (%s) cannot be used: %s%s\n", which,
                         file.c_str(), problem.c_str(),
                         which > 0 ? "; using the default glyph set" : "");
            return false;
        }
        return DxLoadDivImage(file.c_str(), glyph::kTileCount, glyph::kTilesPerRow,
                              glyph::kTileRows, glyph::kCellSize, glyph::kCellSize,
                              glyphs_.data()) != -1;
    };
    if (load(index)) return index;
    glyphs_.fill(-1);
    if (index > 0 && load(0)) return 0;
    glyphs_.fill(-1);
    return -1;
}

void MessageSystem::drawCodes(int x, int y, int width, int maxLines, const char* codes) const {
    layoutGlyphCodes(x, y, width, maxLines, codes, [this](int tile, int px, int py) {
        if (tile < 0 || tile >= static_cast<int>(glyphs_.size())) return;
        const int handle = glyphs_[static_cast<size_t>(tile)];
        if (handle >= 0) DxDrawImage(px, py, handle, 1);
    });
}

void MessageSystem::drawText(int x, int y, const char* sjis) const {
    // Encoded on the stack for the usual short texts; longer ones still draw whole.
    std::array<char, kWorkAreaSize> work;
    const size_t length = std::strlen(sjis);
    if (length < work.size()) {
        encodeGlyphCodes(sjis, work.data(), work.size());
        drawCodes(x, y, 50, 999, work.data());
    } else {
        std::vector<char> codes(length + 1);
        encodeGlyphCodes(sjis, codes.data(), codes.size());
        drawCodes(x, y, 50, 999, codes.data());
    }
}

int MessageSystem::drawNumber(int x, int y, int n) const {
    const std::string codes = numberGlyphCodes(n);
    drawCodes(x, y, 50, 999, codes.c_str());
    // One cell per decimal digit, and one for every n below 10: a negative number is drawn
    // with its sign and digits but advances the caller by a single cell.
    return x + 8 * (n < 10 ? 1 : static_cast<int>(codes.size()));
}

void MessageSystem::drawNumberField(int x, int y, int value, int width, int max, int min,
                                    bool zeroPad) const {
    const NumberField field = numberField(x, value, width, max, min, zeroPad);
    drawCodes(field.x, y, 50, 1, field.codes.c_str());
}
