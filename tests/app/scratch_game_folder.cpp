// Test helpers for runs of the whole program.
#include "tests/app/scratch_game_folder.h"

#include "platform/image_decoder.h"
#include "ui/glyph_codes.h"
#include "ui/sjis.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

// path_ is read from folder_, so folder_ has to be declared before it in the class. The fonts and
// the stamp are copied with the throwing form of copy_file: without them the constructor ends in
// an exception.
ScratchGameFolder::ScratchGameFolder(const std::string& name, const std::map<int, int>& overrides)
    : folder_(name), path_(folder_.path()) {
    // copy_file does not create parent folders, so these have to exist before the first copy.
    fs::create_directories(path_ / "system");
    fs::create_directories(path_ / "img");
    fs::create_directories(path_ / "shot");
    fs::create_directories(path_ / "save");
    const fs::path game = NL_GAME_DIR;
    for (const char* f : {"system/letter.bmp", "system/font_01.png", "system/font_02.png",
                          "system/font_03.png", "img/copyright.png"}) {
        fs::copy_file(game / f, path_ / f, fs::copy_options::overwrite_existing);
    }
    // The master tables as shipped: a missing table would put a line on the print log.
    fs::create_directories(path_ / "ene");
    for (const char* f :
         {"system/joker.orz", "system/filter.orz", "system/spread.orz", "system/scare.orz",
          "system/effect.txt", "system/package16.grp", "ene/party.txt", "ene/enemydef.txt"}) {
        // Passing an error code keeps copy_file from throwing. The code is not looked at, so any
        // other failed copy is passed over in the same way.
        std::error_code missing; // tables another build step has not made yet are left out
        fs::copy_file(game / f, path_ / f, fs::copy_options::overwrite_existing, missing);
    }
    writeSettings(overrides);
}

ScratchGameFolder::~ScratchGameFolder() = default;

// Each call writes the whole file anew from the defaults plus the given overrides, so overrides
// from an earlier call do not carry over. Slots outside 0 to 255 are never written.
void ScratchGameFolder::writeSettings(const std::map<int, int>& overrides) const {
    std::map<int, int> slots = {{0, 1}, {1, 1}, {4, 1}, {5, 1}, {7, 1}};
    for (const auto& [slot, value] : overrides) slots[slot] = value;
    // Binary mode keeps each "\r\n" as written, on systems that translate line ends too.
    std::ofstream out(path_ / "system/nlconfig.inf", std::ios::binary);
    out << "TEST\r\n";
    for (int i = 0; i < 256; ++i) out << (slots.count(i) ? slots[i] : 0) << "\r\n";
}

// The alpha byte is forced to full, so pictures from files with and without alpha hold the same
// value for the same colour.
Surface loadPicture(const std::string& path) {
    Surface s;
    if (!decodeImageFile(path, s)) return {};
    for (uint32_t& p : s.pixels) p |= 0xFF000000u; // compared as opaque colours
    return s;
}

Surface expectedTextPicture(const std::string& sjis, int width, int height) {
    // Loaded on the first call and kept for the rest of the process.
    static const Surface font = loadPicture(std::string(NL_GAME_DIR) + "/system/letter.bmp");
    Surface picture(width, height, 0xFF000000u);
    const std::string codes = encodeGlyphCodes(sjis);
    layoutGlyphCodes(0, 0, 50, 999, codes.c_str(), [&](int tile, int x, int y) {
        // Tiles are numbered along the rows of the font picture, 8 pixels square. Tile
        // kTilesPerRow is therefore the first of the second row, at ox 0 and oy 8.
        const int ox = (tile % glyph::kTilesPerRow) * 8;
        const int oy = (tile / glyph::kTilesPerRow) * 8;
        for (int j = 0; j < 8; ++j) {
            for (int i = 0; i < 8; ++i) {
                const uint32_t p = font.at(ox + i, oy + j);
                if ((p & 0xFFFFFF) == 0) continue; // black is transparent
                // Glyphs may hang over an edge. The check must come before the write, which goes
                // through a bare row index.
                if (x + i < 0 || y + j < 0 || x + i >= width || y + j >= height) continue;
                picture.row(y + j)[x + i] = p;
            }
        }
    });
    return picture;
}

// The sizes are compared first because the loop finds the expected pixel by division: at scale 2,
// actual (5,3) is held against expected (2,1). The scan runs row by row, so the topmost difference
// is reported, and alpha is ignored.
std::string firstDifference(const Surface& expected, const Surface& actual, int scale) {
    if (actual.width != expected.width * scale || actual.height != expected.height * scale) {
        return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height);
    }
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            const uint32_t want = expected.at(x / scale, y / scale) & 0xFFFFFF;
            const uint32_t got = actual.at(x, y) & 0xFFFFFF;
            if (want != got) {
                char text[96];
                std::snprintf(text, sizeof text, "pixel (%d,%d) is %06x, expected %06x", x, y, got,
                              want);
                return text;
            }
        }
    }
    return {};
}

// Reads 8-pixel cells from the left edge and matches each against the first ten font tiles, 0 to
// 9. It stops at the first cell that is no digit, so a line that starts with anything else gives
// an empty string. Only the width is checked here: y must leave eight rows within the frame.
std::string readDigits(const Surface& frame, int y) {
    const Surface font = loadPicture(std::string(NL_GAME_DIR) + "/system/letter.bmp");
    std::string digits;
    // A cell cut off by the right edge is not read: a width of 20 gives cells 0 and 1, as a third
    // would need 24.
    for (int cell = 0; 8 * cell + 8 <= frame.width; ++cell) {
        int found = -1;
        for (int d = 0; d < 10 && found < 0; ++d) {
            bool same = true;
            for (int j = 0; j < 8 && same; ++j) {
                for (int i = 0; i < 8 && same; ++i) {
                    // Background pixels must match too, so the frame has to be undoubled, with the
                    // digits in the font's own colours.
                    same = (font.at(8 * d + i, j) & 0xFFFFFF) ==
                           (frame.at(8 * cell + i, y + j) & 0xFFFFFF);
                }
            }
            if (same) found = d;
        }
        if (found < 0) break;
        digits.push_back(static_cast<char>('0' + found));
    }
    return digits;
}

// The text adds up: step 2 gives the first two entries, step 0 nothing, and a step above 5 the
// same as 5. The free memory figure first appears at step 4.
std::string bootTextUpTo(int step, bool frequentEncounters, const std::string& freeMemory) {
    const char* lines[5] = {
        ">NIGHTLARK.EXE\n\n",
        frequentEncounters ? "NIGHTLARK_[VERSION_1.3.0]\nエンカウント＿ひんぱん\n"
                           : "NIGHTLARK_[VERSION_1.3.0]\nエンカウント＿ふつう\n",
        "@LUMEN_CRAFT_[2009/12/05]\nおまけ_ついかばん\n",
        nullptr, // the free memory, below
        "OK\n",
    };
    std::string text;
    for (int i = 0; i < step && i < 5; ++i) {
        // The null entry marks the memory line. It is tested first because a std::string must not
        // be built from a null pointer.
        text += lines[i] != nullptr ? std::string(lines[i]) : freeMemory + "_BYTES_FREE\n";
    }
    return text;
}
