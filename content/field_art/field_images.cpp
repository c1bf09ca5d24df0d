// The fixed field pictures. Strips of equal pictures are laid out side by side, one row.
#include "field_images.h"

#include "content/art/image.h"
#include "content/art/light.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace field_art {

using art::Image;
using art::Light;
using art::rgb;
using art::Rgb;

namespace {

// Computes the field's fixed pictures and writes them below the game folder. Each picture has a
// helper that returns a finished Image, and drawFieldImages saves them one after another and
// gathers the results. Solid pictures set pixels directly, where a later write covers an earlier
// one, so the drawing order matters. Glowing ones first collect their strokes in a Light the size
// of one cell and paste it into the strip. Random details come from Dice with constant seeds, and
// no state is shared between helpers.
constexpr double kPi = 3.14159265358979;

// The sparkle picture is a bitmap file; SDL writes it (24-bit, no alpha: black is clear).
bool saveBmp(const Image& img, const std::filesystem::path& path) {
    // The error code overload keeps a failure here from throwing; a folder that could not be made
    // shows up when SDL_SaveBMP fails.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, img.width(), img.height(), 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    for (int y = 0; y < img.height(); ++y) {
        // Rows are stepped by pitch because SDL may pad them beyond 3 * width bytes. RGB24 stores
        // red, green, blue in that byte order, which the three writes below rely on.
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < img.width(); ++x) {
            const Rgb c = img.at(x, y);
            row[3 * x] = static_cast<uint8_t>(art::red(c));
            row[3 * x + 1] = static_cast<uint8_t>(art::green(c));
            row[3 * x + 2] = static_cast<uint8_t>(art::blue(c));
        }
    }
    const bool ok = SDL_SaveBMP(s, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "nl_field_art: cannot write %s\n", path.c_str());
    // Reached after a good or a failed save, so the surface is released either way.
    SDL_FreeSurface(s);
    return ok;
}

// The ground of tile 0: a deep night colour with a faint weave, never pure black.
Image voidTile() {
    Image img(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Both diagonals repeat every 8 pixels, which divides 16, so the weave runs on across
            // tile borders. Adding 16 keeps x - y positive.
            img.set(x, y,
                    ((x + y) % 8 == 0 || (x - y + 16) % 8 == 0) ? rgb(30, 28, 46)
                                                                : rgb(20, 18, 32));
        }
    }
    return img;
}

// The panels left and right of the 240-pixel field view: night sky, stars, a gold rule on the
// inner side; the left one has the moon, the right one a lark in flight.
Image edgePanel(bool left) {
    Image img(40, 240);
    for (int y = 0; y < 240; ++y) {
        // Dividing by 239 rather than 240 lets the last row reach the second colour exactly.
        const double t = y / 239.0;
        for (int x = 0; x < 40; ++x) img.set(x, y, art::mix(rgb(18, 22, 52), rgb(44, 30, 72), t));
    }
    // Different seeds give the two panels different skies.
    art::Dice dice(left ? 5 : 9);
    for (int k = 0; k < 34; ++k) {
        // Stars keep to columns 3 to 36, so the side arms of the bright ones stay within the 40
        // columns. Those are k = 0, 7, 14, 21 and 28.
        const int x = 3 + static_cast<int>(dice.range(0, 33)),
                  y = static_cast<int>(dice.range(0, 238));
        const int b = 150 + static_cast<int>(dice.range(0, 105));
        img.set(x, y, rgb(b, b, std::min(255, b + 30)));
        if (k % 7 == 0) {
            img.set(x + 1, y, rgb(b / 2, b / 2, b / 2 + 20));
            img.set(x - 1, y, rgb(b / 2, b / 2, b / 2 + 20));
            img.set(x, y + 1, rgb(b / 2, b / 2, b / 2 + 20));
            img.set(x, y - 1, rgb(b / 2, b / 2, b / 2 + 20));
        }
    }
    if (left) {
        // A crescent moon.
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                const double a = std::hypot(x - 12.0, y - 12.0), b = std::hypot(x - 17.0, y - 9.0);
                // The crescent is a disc of radius 9 minus a disc of radius 8 whose centre lies 5
                // to the right and 3 up, so it opens to the upper right. Beyond 7.5 the outer rim
                // turns a darker gold.
                if (a <= 9.0 && b > 8.0)
                    img.set(6 + x, 14 + y, a > 7.5 ? rgb(220, 200, 120) : rgb(250, 236, 170));
            }
        }
    } else {
        // A lark with spread wings.
        const int cx = 20, cy = 200;
        for (int x = -11; x <= 11; ++x) {
            // The wing climbs 0.55 a pixel up to 6 from the body, then the second term bends it
            // down: the offset is 0 at x = 0, -3 at x = 6 and -2 at the tip x = 11.
            const int wy = static_cast<int>(
                std::round(-std::abs(x) * 0.55 + (std::abs(x) > 6 ? (std::abs(x) - 6) * 0.9 : 0)));
            img.set(cx + x, cy + wy, rgb(210, 200, 240));
            if (std::abs(x) < 9) img.set(cx + x, cy + wy + 1, rgb(150, 140, 200));
        }
        for (int y = -2; y <= 4; ++y) img.set(cx, cy + y, rgb(210, 200, 240));
        img.set(cx - 1, cy + 4, rgb(210, 200, 240));
        img.set(cx + 1, cy + 4, rgb(210, 200, 240));
    }
    // The rule facing the field.
    const int gold = left ? 38 : 1, dark = left ? 39 : 0;
    for (int y = 0; y < 240; ++y) {
        img.set(gold, y, (y / 2) % 2 ? rgb(200, 170, 90) : rgb(236, 206, 120));
        img.set(dark, y, rgb(12, 12, 28));
        img.set(left ? 36 : 3, y, rgb(110, 90, 60));
    }
    return img;
}

// Sparkles of a warp point: image 0 the glow on the ground, image 1 the rising twinkle.
Image sparkles() {
    Image img(96, 16);
    Light glow(48, 16);
    for (int x = 0; x < 48; ++x) {
        for (int y = 0; y < 16; ++y) {
            // Radii of 22 and 6.5 around (24, 8) keep the glow inside its 48 x 16 cell.
            const double u = (x + 0.5 - 24) / 22.0, v = (y + 0.5 - 8) / 6.5;
            const double d = u * u + v * v;
            // Strength falls from 0.9 at the centre to 0 at the rim; the next line adds a brighter
            // ring where d lies between 0.58 and 0.82.
            if (d < 1.0) glow.add(x, y, {0.45, 0.85, 1.0}, (1.0 - d) * 0.9);
            if (std::fabs(d - 0.7) < 0.12) glow.add(x, y, {0.8, 1.0, 1.0}, 0.7);
        }
    }
    glow.paste(img, 0, 0);
    Light twinkle(48, 16);
    twinkle.glow(24, 8, 7, {0.6, 0.9, 1.0}, 0.9);
    twinkle.twinkle(24, 8, 7, {1.0, 1.0, 1.0}, 1.0);
    twinkle.paste(img, 48, 0);
    return img;
}

// The break burst: a flash, a shock ring and stone chips flying out over 8 frames.
Image breakBurst() {
    Image img(96 * 8, 96);
    art::Dice dice(17);
    struct Chip {
        double angle, speed, size;
    };
    Chip chips[14];
    // The chips are rolled once, before the frame loop, so that each keeps its heading and speed
    // through the burst. A braced list is evaluated left to right, which fixes the order of the
    // rolls as angle, speed, size.
    for (Chip& c : chips) c = {dice.range(0, 2 * kPi), dice.range(3.0, 5.5), dice.range(1.5, 3.0)};
    for (int f = 0; f < 8; ++f) {
        Light l(96, 96);
        // t grows from 0.125 to 1 and fade sinks from 1 to 0.125, so the ring widens from radius
        // 14.5 to 46, just inside the 48 pixel half cell, while it dims.
        const double t = (f + 1) / 8.0, fade = 1.0 - f / 8.0;
        if (f < 3) l.glow(48, 48, 18 + 8 * f, {1.0, 0.95, 0.7}, 1.0 - f * 0.3);
        l.ring(48, 48, 10 + 36 * t, 2.5, {1.0, 0.8, 0.5}, fade);
        for (const Chip& c : chips) {
            const double r = c.speed * (f + 1) * 1.6;
            // Distance grows evenly with the frame, while the f * f term pulls the chips down by 0
            // at first and 19.6 pixels in frame 7, bending their paths into arcs.
            const double x = 48 + std::cos(c.angle) * r,
                         y = 48 + std::sin(c.angle) * r + f * f * 0.4;
            l.disc(x, y, c.size, {0.8 * fade + 0.1, 0.7 * fade + 0.1, 0.55 * fade + 0.1}, 1.0);
        }
        l.paste(img, 96 * f, 0);
    }
    return img;
}

// The telepathy ring over the player's head: four frames of a turning halo of thoughts,
// drawn in solid pixels because the ring may be drawn opaque.
Image telepathyRing() {
    Image img(48 * 4, 16);
    for (int f = 0; f < 4; ++f) {
        const int ox = 48 * f;
        for (int k = 0; k < 360; ++k) {
            const double a = k * kPi / 180;
            const int x = static_cast<int>(std::lround(24 + std::cos(a) * 18));
            const int y = static_cast<int>(std::lround(8 + std::sin(a) * 5));
            // Splits the ellipse into 18 arcs of 20 degrees with one light arc in three; adding f
            // moves the pattern on by one arc per frame.
            img.set(ox + x, y, (k / 20 + f) % 3 ? rgb(170, 110, 220) : rgb(230, 190, 250));
        }
        for (int n = 0; n < 6; ++n) {
            // Beads sit 60 degrees apart and turn 15 degrees a frame, so after four frames each
            // stands where its neighbour began and the loop closes smoothly.
            const double a = f * kPi / 12 + n * kPi / 3;
            const double cx = 24 + std::cos(a) * 18, cy = 8 + std::sin(a) * 5;
            for (int y = 0; y < 16; ++y) {
                for (int x = 0; x < 48; ++x) {
                    const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                    if (d < 2.3)
                        img.set(ox + x, y, d < 1.1 ? rgb(255, 240, 250) : rgb(240, 110, 190));
                }
            }
        }
    }
    return img;
}

// Radar: image 0 the panel (drawn half transparent), image 1 the frame with its grid.
Image radar() {
    Image img(160, 80);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            // Later tests overwrite earlier ones: base colour, then the inner field, then the 2
            // pixel edge.
            Rgb c = rgb(20, 70, 60);
            if (x >= 8 && x < 72 && y >= 8 && y < 72) c = rgb(30, 100, 86);
            if (x < 2 || y < 2 || x > 77 || y > 77) c = rgb(60, 150, 130);
            img.set(x, y, c);
        }
    }
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            const bool border = (x >= 4 && x < 7) || (x > 72 && x <= 75) || (y >= 4 && y < 7) ||
                                (y > 72 && y <= 75);
            const bool inside = x >= 4 && x <= 75 && y >= 4 && y <= 75;
            Rgb c = 0;
            if (inside && border) c = (x + y) % 4 < 2 ? rgb(170, 230, 210) : rgb(110, 190, 170);
            // Grid lines fall on 8, 24, 40, 56 and 72, within the frame band that covers 4 to 6
            // and 73 to 75.
            if (inside && !border && ((x - 8) % 16 == 0 || (y - 8) % 16 == 0))
                c = rgb(70, 140, 120);
            // Comes after the grid so that every second pixel of the centre lines at 40 is
            // brightened.
            if (inside && !border && (x == 40 || y == 40) && (x + y) % 2 == 0)
                c = rgb(120, 200, 180);
            img.set(80 + x, y, c);
        }
    }
    // North marker on the frame.
    for (int k = 0; k < 4; ++k) {
        // Widens from 1 to 7 pixels over rows 0 to 3, an arrowhead pointing up that ends just
        // above the frame at row 4.
        for (int x = 40 - k; x <= 40 + k; ++x) img.set(80 + x, k, rgb(250, 230, 120));
    }
    return img;
}

// A 3 x 5 pixel font for the indicator's short words.
void smallText(Image& img, int x, int y, const char* text, Rgb c) {
    // Holds just the capitals listed; a new label may need its letters added here.
    static const struct {
        char ch;
        const char* rows[5];
    } kFont[] = {
        {'A', {"010", "101", "111", "101", "101"}}, {'C', {"011", "100", "100", "100", "011"}},
        {'D', {"110", "101", "101", "101", "110"}}, {'E', {"111", "100", "110", "100", "111"}},
        {'F', {"111", "100", "110", "100", "100"}}, {'H', {"101", "101", "111", "101", "101"}},
        {'K', {"101", "110", "100", "110", "101"}}, {'L', {"100", "100", "100", "100", "111"}},
        {'N', {"101", "111", "111", "111", "101"}}, {'O', {"010", "101", "101", "101", "010"}},
        {'R', {"110", "101", "110", "101", "101"}}, {'T', {"111", "010", "010", "010", "010"}},
        {'W', {"101", "101", "111", "111", "101"}}, {'S', {"011", "100", "010", "001", "110"}},
        {'I', {"111", "010", "010", "010", "111"}}, {'X', {"101", "101", "010", "101", "101"}},
    };
    // Advances 4 pixels per character, 3 for the glyph and 1 for the gap. A character missing from
    // the table draws nothing but still takes its place, which also serves as a space.
    for (; *text; ++text, x += 4) {
        for (const auto& g : kFont) {
            if (g.ch != *text) continue;
            for (int r = 0; r < 5; ++r) {
                for (int col = 0; col < 3; ++col) {
                    if (g.rows[r][col] == '1') img.set(x + col, y + r, c);
                }
            }
        }
    }
}

// Camera-mode indicator: image 0 shows the fast follow, image 1 the look-ahead follow.
Image cameraIndicator() {
    Image img(128, 16);
    for (int k = 0; k < 2; ++k) {
        const int ox = 64 * k;
        for (int y = 1; y < 15; ++y) {
            for (int x = 1; x < 63; ++x) {
                const bool edge = y == 1 || y == 14 || x == 1 || x == 62;
                img.set(ox + x, y, edge ? rgb(200, 190, 230) : rgb(40, 40, 80));
            }
        }
        // A little camera.
        for (int y = 5; y < 12; ++y) {
            for (int x = 5; x < 16; ++x) img.set(ox + x, y, rgb(210, 210, 220));
        }
        for (int x = 7; x < 10; ++x) img.set(ox + x, 4, rgb(210, 210, 220));
        for (int y = 6; y < 11; ++y) {
            for (int x = 8; x < 13; ++x) {
                // The lens: radius 2.3 around (10, 8), inside the camera body.
                if (std::hypot(x - 10.0, y - 8.0) < 2.3) img.set(ox + x, y, rgb(60, 90, 160));
            }
        }
        if (k == 0) {
            smallText(img, ox + 20, 5, "CENTER", rgb(250, 230, 140));
        } else {
            smallText(img, ox + 20, 5, "AHEAD", rgb(160, 230, 250));
            // Two strokes run from rows 6 and 10 and meet at row 8 for i = 2, forming an arrowhead
            // to the right. It starts at column 42, clear of AHEAD, which ends at 38. The comma
            // joins both calls into the one loop statement.
            for (int i = 0; i < 3; ++i)
                img.set(ox + 42 + i, 6 + i, rgb(160, 230, 250)),
                    img.set(ox + 42 + i, 10 - i, rgb(160, 230, 250));
        }
    }
    return img;
}

} // namespace

// Every save stands to the left of && ok, so it runs even after an earlier one failed: the
// remaining pictures are still written, and the result is false if any of them could not be saved.
bool drawFieldImages(const std::filesystem::path& game) {
    bool ok = Image(512, 512).savePng(game / "img" / "black.png");
    ok = voidTile().savePng(game / "system" / "system0.png") && ok;
    ok = edgePanel(true).savePng(game / "img" / "edge_l1.png") && ok;
    ok = edgePanel(false).savePng(game / "img" / "edge_r1.png") && ok;
    ok = saveBmp(sparkles(), game / "img" / "wakka.bmp") && ok;
    ok = breakBurst().savePng(game / "img" / "fldbreak.png") && ok;
    ok = telepathyRing().savePng(game / "system" / "telep.png") && ok;
    ok = radar().savePng(game / "img" / "lader.png") && ok;
    ok = cameraIndicator().savePng(game / "img" / "camera.png") && ok;
    return ok;
}

} // namespace field_art
