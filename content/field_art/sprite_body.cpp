// The body painters of the character sheet. Everything is drawn facing right and mirrored
// for the left. Coordinates are pixels of the 16 x 32 pose: the feet stand on the bottom row,
// the head takes rows 7 to 18, the body 19 to 26 and the legs 27 to 31.
#include "sprite_body.h"

#include <cmath>

namespace field_art {

using art::mix;
using art::shade;

namespace {

constexpr Rgb kEye = 0x282838;

// Clips and mirrors each write to one 16 x 32 pose, so the painters can run past the edge without
// touching the neighbouring pose. They work in right-facing coordinates; mirroring happens at the
// moment of writing.
class Cell {
public:
    Cell(art::Image& img, int x0, int y0, bool mirror, int drop)
        : img_(img), x0_(x0), y0_(y0), mirror_(mirror), drop_(drop) {}
    // The side check comes before mirroring and the row check after the drop. With a drop of 2,
    // row 7 lands on row 9, and rows 30 and 31 fall off the bottom. A mirrored x of 11 is written
    // to column 4.
    void px(int x, int y, Rgb c) {
        if (x < 0 || x > 15) return;
        y += drop_;
        if (y < 0 || y > 31) return;
        img_.set(x0_ + (mirror_ ? 15 - x : x), y0_ + y, c);
    }
    // Pixels of the legs ignore the drop of a child, who is shorter in the legs.
    void feetPx(int x, int y, Rgb c) {
        if (x < 0 || x > 15 || y < 0 || y > 31) return;
        img_.set(x0_ + (mirror_ ? 15 - x : x), y0_ + y, c);
    }
    void rect(int x, int y, int w, int h, Rgb c) {
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) px(i, j, c);
        }
    }
    // The box is a pixel wider than the shape on each side because the cast truncates; the test on
    // pixel centres decides what is painted. With centre 8.0 and radius 6.1, column 2 gives u =
    // -0.90 and is inside, column 1 gives -1.07 and is not.
    void ellipse(double cx, double cy, double rx, double ry, Rgb c) {
        for (int y = static_cast<int>(cy - ry) - 1; y <= cy + ry + 1; ++y) {
            for (int x = static_cast<int>(cx - rx) - 1; x <= cx + rx + 1; ++x) {
                const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
                if (u * u + v * v <= 1.0) px(x, y, c);
            }
        }
    }
    // Same test as ellipse() but in undropped pose coordinates, so a painter can ask about a pixel
    // and then pass the same x and y to px().
    bool inEllipse(int x, int y, double cx, double cy, double rx, double ry) const {
        const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
        return u * u + v * v <= 1.0;
    }

private:
    art::Image& img_;
    int x0_;
    int y0_;
    bool mirror_;
    int drop_;
};

// Head geometry.
constexpr double kHeadCx = 8.0, kHeadCy = 13.0, kHeadRx = 6.1, kHeadRy = 6.0;

bool inHead(const Cell& c, int x, int y) {
    return c.inEllipse(x, y, kHeadCx, kHeadCy, kHeadRx, kHeadRy);
}

// Runs before legs and body, so whatever they paint later hides the hair where they overlap. The
// strands that must lie over the shoulders are added at the end of drawPerson.
void drawLongHairBehind(Cell& c, const PersonLook& l, int facing) {
    const Rgb h = l.hair, hd = shade(l.hair, 0.75);
    if (l.hairStyle == Hair::Long) {
        if (facing == 1) {
            c.rect(2, 12, 12, 13, h);
            for (int y = 14; y < 25; y += 3) c.rect(5, y, 1, 2, hd), c.rect(10, y + 1, 1, 2, hd);
            c.rect(3, 24, 10, 1, hd);
        } else if (facing == 0) {
            c.rect(2, 12, 12, 11, h);
        } else {
            c.rect(2, 11, 6, 14, h);
            c.rect(3, 24, 4, 1, hd);
        }
    }
    if (l.hairStyle == Hair::Ponytail) {
        if (facing == 1) c.rect(7, 16, 2, 8, h), c.rect(7, 22, 2, 1, hd);
        if (facing >= 2) c.rect(1, 11, 3, 8, h), c.rect(1, 17, 2, 2, hd);
    }
    if (l.hairStyle == Hair::Pigtails) {
        if (facing <= 1) {
            c.ellipse(2.0, 17.0, 1.6, 4.0, h);
            c.ellipse(14.0, 17.0, 1.6, 4.0, h);
        } else {
            c.ellipse(3.0, 17.0, 1.6, 4.0, h);
        }
    }
}

// Decides hair or skin for each pixel of the head ellipse, then paints style extras, face,
// glasses, beard and ribbon on top. The order matters: glasses must cover the eyes, and the beard
// covers the mouth.
void drawHead(Cell& c, const PersonLook& l, int facing) {
    const Rgb h = l.hair, hl = shade(l.hair, 1.3);
    const Rgb skin = l.skin, skinDark = shade(l.skin, 0.85);
    const bool bald = l.hairStyle == Hair::Bald || l.hairStyle == Hair::Mohawk;
    for (int y = 6; y <= 19; ++y) {
        for (int x = 1; x <= 14; ++x) {
            if (!inHead(c, x, y)) continue;
            bool hair;
            if (facing == 1) {
                // From behind the head is all hair, except that a bald or mohawk head keeps a band
                // on rows 12 to 15.
                hair = !bald || (y >= 12 && y < 16);
            } else if (facing == 0) {
                const bool face = c.inEllipse(x, y, 8.0, 14.3, 5.0, 4.7);
                hair = !face;
                // Leaves gaps of skin in the fringe: on row 11 the face spans columns 4 to 11, and
                // columns 4, 7 and 10 stay skin.
                if (y == 11 && face) hair = (x % 3 != 1); // fringe
                if (l.hairStyle == Hair::Bob || l.hairStyle == Hair::Long) {
                    // Side hair narrows the widest rows of the face from columns 3 to 12 down to 4
                    // to 11.
                    if (x <= 3 || x >= 12) hair = true;
                }
                // Comes last because it must override the fringe set above; what is left is a tuft
                // at each side.
                if (bald) hair = !face && y >= 12 && y <= 15 && (x <= 3 || x >= 12);
            } else {
                // The row limit keeps hair above the forehead, where the ellipse alone would reach
                // higher.
                const bool face = c.inEllipse(x, y, 10.6, 15.0, 3.9, 4.7) && y >= 11;
                hair = !face;
                if (y == 11 && face) hair = (x % 3 != 0);       // fringe
                if (x == 8 && y >= 15 && y <= 16) hair = false; // the ear
                if (bald) hair = !face && y >= 12 && y <= 15 && x <= 6;
            }
            Rgb k = hair ? h : skin;
            if (hair && y <= 8 && x <= 6) k = hl;
            // Darker strands on the back of the head: each row down moves the pattern two columns
            // left, for example column 8 on row 10 and column 6 on row 11.
            if (hair && facing == 1 && (x + 2 * y) % 7 == 0 && y > 9) k = shade(l.hair, 0.88);
            if (!hair && facing >= 2 && x == 8 && (y == 15 || y == 16)) k = skinDark;
            c.px(x, y, k);
        }
    }
    if (l.hairStyle == Hair::Spiky) {
        // Teeth of hair standing up from the crown and sticking out at the back.
        for (int x = 2; x <= 13; ++x) {
            // The tooth height runs 0, 1, 2, 1 over four columns. Seen from the front, column 4
            // gets height 0 and fills rows 6 and 7, while column 6 gets height 2 and fills rows 4
            // to 7. The side view shifts the pattern by one column.
            const int tooth = 3 - std::abs((x + (facing >= 2 ? 1 : 0)) % 4 - 2) - 1;
            for (int y = 7 - tooth - 1; y < 8; ++y) c.px(x, y, y < 6 ? hl : h);
        }
        if (facing >= 2) {
            c.px(1, 10, h), c.px(0, 11, h), c.px(1, 11, h), c.px(1, 14, h), c.px(0, 15, h);
        } else {
            c.px(1, 11, h), c.px(14, 11, h), c.px(0, 12, h), c.px(15, 12, h);
        }
    }
    if (l.hairStyle == Hair::Bun) {
        // The commas make each branch a single statement; with semicolons the else would no longer
        // belong to this if.
        if (facing >= 2)
            c.ellipse(4.0, 7.0, 2.6, 2.4, h), c.px(3, 6, hl);
        else
            c.ellipse(8.0, 6.0, 2.8, 2.3, h), c.px(7, 5, hl);
    }
    if (l.hairStyle == Hair::Mohawk) {
        if (facing >= 2) {
            // The comparison adds 1 at both ends, so columns 3 and 10 fill rows 5 to 8 and those
            // between fill rows 4 to 7, which rounds the crest.
            for (int x = 3; x <= 10; ++x) c.rect(x, 4 + (x == 3 || x == 10), 1, 4, h);
        } else {
            c.rect(7, 3, 2, 6, h);
            c.px(7, 3, hl);
        }
    }
    if (l.hairStyle == Hair::Bald) {
        if (facing != 1) c.px(5, 8, shade(skin, 1.15)), c.px(6, 8, shade(skin, 1.15));
    }
    // Face.
    if (facing == 0) {
        // Each eye is two pixels tall, and its upper one is then overpainted with a lighter
        // colour, so the dark shade remains on row 15.
        c.rect(5, 14, 1, 2, kEye);
        c.rect(10, 14, 1, 2, kEye);
        c.px(5, 14, 0x5A6A8A);
        c.px(10, 14, 0x5A6A8A);
        c.px(4, 16, mix(skin, 0xF07080, 0.35));
        c.px(11, 16, mix(skin, 0xF07080, 0.35));
        c.px(7, 17, shade(skin, 0.7));
        c.px(8, 17, shade(skin, 0.7));
    } else if (facing >= 2) {
        c.rect(11, 14, 1, 2, kEye);
        c.px(11, 14, 0x5A6A8A);
        c.px(10, 16, mix(skin, 0xF07080, 0.35));
        c.px(12, 17, shade(skin, 0.7));
    }
    if (l.glasses) {
        const Rgb g = l.glassesColour;
        if (facing == 0) {
            c.rect(4, 14, 3, 2, g);
            c.rect(9, 14, 3, 2, g);
            c.px(7, 14, g);
            c.px(8, 14, g);
            // The glints appear for exactly this colour, which is the default of glassesColour;
            // another dark shade gets plain lenses.
            if (g == 0x303040) c.px(4, 14, 0x8090B0), c.px(9, 14, 0x8090B0);
        } else if (facing >= 2) {
            c.rect(10, 14, 3, 2, g);
            c.rect(8, 14, 2, 1, g);
        }
    }
    if (l.beard) {
        const Rgb b = l.hair;
        if (facing == 0) {
            // These rows are not clipped to the head ellipse, so the beard is wider than the chin.
            // It also covers the mouth, which is why the mouth is painted again in a darker tone
            // below.
            for (int x = 3; x <= 12; ++x) c.px(x, 17, b), c.px(x, 18, b);
            c.rect(5, 19, 6, 2, b);
            c.rect(6, 16, 4, 1, b);
            c.px(7, 17, shade(skin, 0.6));
            c.px(8, 17, shade(skin, 0.6));
        } else if (facing >= 2) {
            c.rect(8, 17, 5, 2, b);
            c.rect(9, 19, 3, 2, b);
            c.rect(11, 16, 2, 1, b);
        }
    }
    // As with the other optional colours, 0 means absent, so pure black cannot be used for a
    // ribbon.
    if (l.ribbon) {
        const Rgb r = l.ribbon, rd = shade(l.ribbon, 0.7);
        if (facing == 0) {
            c.rect(10, 6, 2, 2, r), c.rect(13, 6, 2, 2, r), c.rect(12, 7, 1, 1, rd);
        } else if (facing == 1) {
            c.rect(3, 6, 2, 2, r), c.rect(0 + 1, 6, 2, 2, r), c.rect(3, 7, 1, 1, rd);
        } else {
            c.rect(3, 5, 2, 2, r), c.rect(6, 5, 2, 2, r), c.px(5, 6, rd);
        }
    }
}

// Painted over the finished head, so hair under the hat disappears, while hair and ribbons outside
// its shape remain visible.
void drawHat(Cell& c, const PersonLook& l, int facing) {
    const Rgb k = l.hatColour, kl = shade(l.hatColour, 1.25), kd = shade(l.hatColour, 0.7);
    switch (l.hat) {
    case Hat::None:
        break;
    case Hat::Cap:
        for (int y = 6; y <= 10; ++y) {
            for (int x = 2; x <= 13; ++x) {
                if (inHead(c, x, y) || y == 10) c.px(x, y, x < 6 ? kl : k);
            }
        }
        if (facing == 0) c.rect(3, 11, 10, 1, kd);
        // The peak covers columns 10 to 14 and so sticks out one pixel past the head, which ends
        // at column 13.
        if (facing >= 2) c.rect(10, 10, 5, 1, kd);
        break;
    case Hat::StrawHat:
        // Brim first, then the crown over it, then the band where they meet. The band takes the
        // ribbon colour when there is one.
        c.ellipse(8.0, 10.5, 7.6, 2.2, k);
        c.ellipse(8.0, 8.0, 4.2, 2.8, kl);
        c.rect(4, 9, 8, 1, l.ribbon ? l.ribbon : 0xC04030);
        break;
    case Hat::Helmet:
        for (int y = 5; y <= 12; ++y) {
            for (int x = 1; x <= 14; ++x) {
                if (c.inEllipse(x, y, 8.0, 11.0, 6.6, 6.0) && y <= 11) c.px(x, y, x < 6 ? kl : k);
            }
        }
        c.rect(2, 12, 12, 1, kd);
        if (facing == 1) c.rect(2, 12, 12, 2, kd);
        c.px(8, 5, 0xE0C040);
        break;
    case Hat::ChefHat:
        // The chef's hat uses fixed whites and ignores hatColour.
        c.ellipse(8.0, 5.0, 4.6, 3.6, 0xF8F8F8);
        c.rect(4, 6, 8, 4, 0xF0F0F0);
        c.rect(4, 9, 8, 2, 0xD8D8E0);
        break;
    case Hat::TopHat:
        c.rect(4, 1, 8, 9, k);
        c.rect(4, 7, 8, 1, 0xC03040);
        c.rect(2, 9, 12, 2, kd);
        break;
    case Hat::Bandana:
        for (int x = 2; x <= 13; ++x) c.px(x, 9, k), c.px(x, 10, kd);
        for (int y = 7; y <= 8; ++y) {
            for (int x = 2; x <= 13; ++x) {
                if (inHead(c, x, y)) c.px(x, y, k);
            }
        }
        if (facing >= 2) c.rect(0, 10, 2, 2, k);
        if (facing == 1) c.rect(7, 11, 2, 3, k);
        break;
    case Hat::Hood:
        for (int y = 6; y <= 19; ++y) {
            for (int x = 1; x <= 14; ++x) {
                // The hood's ellipse is larger than the head's, 6.8 against about 6, so it wraps
                // around it. The pixels left unpainted form the face opening and show what
                // drawHead put there; from behind there is no opening.
                if (!c.inEllipse(x, y, 8.0, 13.0, 6.8, 6.8)) continue;
                const bool face = facing == 0   ? c.inEllipse(x, y, 8.0, 14.5, 4.4, 4.2)
                                  : facing >= 2 ? (x >= 9 && y >= 11 && y <= 18)
                                                : false;
                if (!face) c.px(x, y, x < 6 ? kl : k);
            }
        }
        break;
    }
}

// Works from the torso outwards: shirt, vest or jacket, apron, belt and arms, then a skirt or coat
// over the lower part. The legs must already be painted, because the skirt and coat cover their
// tops.
void drawBody(Cell& c, const PersonLook& l, int facing, int pose) {
    const Rgb top = l.top, topD = shade(top, 0.75), topL = shade(top, 1.2);
    const Rgb jacket = l.sleeves ? l.sleeves : top;
    const Rgb jacketD = shade(jacket, 0.75);
    const Rgb skin = l.skin;
    const bool dress = l.outfit == Outfit::Dress || l.outfit == Outfit::LongDress;
    const bool coat = l.outfit == Outfit::Coat || l.outfit == Outfit::Robe;
    const Rgb lower = dress ? top : l.bottom;
    // Turns the pose into a direction: 1 for pose 0, -1 for pose 2 and 0 when standing.
    const int swing = pose == 0 ? 1 : (pose == 2 ? -1 : 0);
    if (facing <= 1) {
        // Torso and shoulders.
        c.rect(4, 19, 8, 7, top);
        c.rect(3, 19, 10, 2, top);
        if (l.vest || l.sleeves) {
            // A vest wins over a jacket for the front panels, while the arms still take the jacket
            // colour, so both can be set together.
            const Rgb v = l.vest ? l.vest : l.sleeves;
            if (facing == 0) {
                // Leaves columns 6 to 9 open so the shirt shows between the panels, with a pixel
                // of collar on each side of the top row.
                c.rect(3, 19, 3, 7, v), c.rect(10, 19, 3, 7, v);
                c.px(6, 19, v), c.px(9, 19, v);
            } else {
                c.rect(3, 19, 10, 7, v);
            }
        }
        c.rect(4, 25, 8, 1, topD);
        if (l.apron) {
            if (facing == 0) {
                c.rect(5, 21, 6, 7, l.apron);
                c.px(5, 19, l.apron), c.px(10, 19, l.apron), c.px(5, 20, l.apron),
                    c.px(10, 20, l.apron);
            } else {
                c.rect(4, 23, 8, 1, l.apron), c.rect(7, 23, 2, 2, shade(l.apron, 0.8));
            }
        }
        if (l.belt) c.rect(4, 24, 8, 1, l.belt);
        // Arms swing: in the step poses one hand is a pixel higher.
        const int la = facing == 0 ? swing : -swing;
        c.rect(2, 20, 2, 5 - (la > 0), jacket);
        c.rect(12, 20, 2, 5 - (la < 0), jacket);
        c.rect(2, 25 - (la > 0), 2, 1, skin);
        c.rect(12, 25 - (la < 0), 2, 1, skin);
        c.px(2, 20, shade(jacket, 1.2));
        c.px(13, 21, jacketD);
    } else {
        c.rect(5, 19, 6, 7, top);
        if (l.vest || l.sleeves) {
            const Rgb v = l.vest ? l.vest : l.sleeves;
            c.rect(5, 19, 3, 7, v);
            c.rect(10, 19, 1, 7, v);
        }
        if (l.apron) c.rect(9, 21, 2, 7, l.apron);
        if (l.belt) c.rect(5, 24, 6, 1, l.belt);
        c.rect(5, 25, 6, 1, topD);
        // One arm, swinging forward and back.
        const int ax = 7 + 2 * swing;
        c.rect(ax, 20, 2, 4, jacket);
        c.rect(ax + (swing > 0 ? 1 : (swing < 0 ? -1 : 0)), 23, 2, 1, jacket);
        c.rect(ax + (swing > 0 ? 1 : (swing < 0 ? -1 : 0)), 24, 2, 1, skin);
        c.px(ax, 20, shade(jacket, 1.2));
    }
    (void)topL;
    // Skirts and long coats cover the top of the legs.
    if (l.outfit == Outfit::Skirt || dress) {
        // A long dress reaches the ankles and flares a pixel more on each side.
        const int hem = l.outfit == Outfit::LongDress ? 30 : 27;
        if (facing <= 1) {
            // The height hem - 23 counts rows 24 to hem inclusive: four rows for a hem at 27,
            // seven for one at 30. The darker hem row is painted over the last of them.
            c.rect(3, 24, 10, hem - 23, lower);
            if (hem > 27) c.rect(2, 28, 12, hem - 28, lower);
            c.rect(2, hem, 12, 1, shade(lower, 0.75));
        } else {
            c.rect(4, 24, 8, hem - 23, lower);
            if (hem > 27) c.rect(3, 28, 10, hem - 28, lower);
            c.rect(3, hem, 10, 1, shade(lower, 0.75));
        }
        // The dress has just covered the apron from row 24 down, so a long dress gets it back on
        // rows 26 to 29, ending above the hem.
        if (l.apron && hem > 27) {
            if (facing == 0) c.rect(5, 26, 6, hem - 26, l.apron);
            if (facing >= 2) c.rect(9, 26, 2, hem - 26, l.apron);
        }
    }
    if (coat) {
        const int bottomRow = l.outfit == Outfit::Robe ? 30 : 28;
        // A robe is one garment in the top colour; a coat continues the jacket colour of the
        // sleeves.
        const Rgb cc = l.outfit == Outfit::Robe ? top : jacket;
        if (facing <= 1) {
            c.rect(3, 24, 10, bottomRow - 23, cc);
            if (facing == 0) c.rect(7, 24, 2, bottomRow - 23, shade(cc, 0.82));
            c.rect(3, bottomRow, 10, 1, shade(cc, 0.72));
        } else {
            c.rect(4, 24, 8, bottomRow - 23, cc);
            c.rect(4, bottomRow, 8, 1, shade(cc, 0.72));
        }
    }
}

// Uses feetPx throughout, so a child's feet stay on the bottom row although the rest of the figure
// is lowered.
void drawLegs(Cell& c, const PersonLook& l, int facing, int pose) {
    const bool bareLegs =
        l.outfit == Outfit::Skirt || l.outfit == Outfit::Dress || l.outfit == Outfit::Shorts;
    const Rgb leg = bareLegs ? l.skin : l.bottom;
    const Rgb legD = shade(leg, 0.8);
    const Rgb shoe = l.shoes, shoeL = shade(l.shoes, 1.3);
    // A child's legs start two rows lower, like the lowered body, so a standing leg has one row
    // above the shoe instead of three.
    const int top = l.child ? 29 : 27;
    const int shortsRow = l.outfit == Outfit::Shorts ? 1 : 0;
    const int sole = 31;
    // Lifting shortens the leg and raises the shoe while the top stays put. For an adult, lift 0
    // gives leg rows 27 to 29 and shoe rows 30 and 31; lift 1 gives 27 and 28, then 29 and 30. A
    // child's lifted leg has no leg rows left, just the shoe.
    auto legAt = [&](int x, int lift, bool back) {
        const Rgb lc = back ? legD : leg;
        for (int y = top; y <= sole - 2 - lift; ++y) {
            // The top row keeps the trouser colour, which is what makes bare legs read as shorts.
            const Rgb k = (shortsRow && y == top) ? l.bottom : lc;
            c.feetPx(x, y, k);
            c.feetPx(x + 1, y, k);
        }
        c.feetPx(x, sole - 1 - lift, shoe);
        c.feetPx(x + 1, sole - 1 - lift, shoe);
        c.feetPx(x, sole - lift, shade(shoe, 0.8));
        c.feetPx(x + 1, sole - lift, shade(shoe, 0.8));
        c.feetPx(x, sole - 1 - lift, shoeL);
    };
    if (l.outfit == Outfit::Robe || l.outfit == Outfit::LongDress) {
        // Only the shoes peek out under a robe or a long dress.
        const int s = pose == 0 ? 1 : (pose == 2 ? -1 : 0);
        // The shoes move apart in pose 0, to columns 4-5 and 10-11, and together in pose 2, to
        // columns 6-7 and 8-9.
        if (facing <= 1) {
            c.feetPx(5 - s, 31, shoe), c.feetPx(6 - s, 31, shoe);
            c.feetPx(9 + s, 31, shoe), c.feetPx(10 + s, 31, shoe);
        } else {
            c.feetPx(7 + 2 * s, 31, shoe), c.feetPx(8 + 2 * s, 31, shoe);
            c.feetPx(6 - 2 * s, 31, shade(shoe, 0.8));
        }
        return;
    }
    if (facing <= 1) {
        const int liftL = pose == 0 ? 1 : 0, liftR = pose == 2 ? 1 : 0;
        legAt(5, liftL, false);
        legAt(9, liftR, false);
    } else {
        if (pose == 1) {
            // The far leg is darker and painted first so that the near one lies in front; the
            // pixels at column 10 are the toe.
            legAt(6, 0, true);
            legAt(8, 0, false);
            c.feetPx(10, 30, shoe);
            c.feetPx(10, 31, shade(shoe, 0.8));
        } else {
            const bool firstForward = pose == 0;
            // The far leg stays on the ground while the near one is lifted: ahead at column 9 in
            // pose 0, behind at column 4 in pose 2. The extra toe pixel sits on row 29, the upper
            // shoe row of a leg lifted by one.
            legAt(firstForward ? 4 : 9, 0, true);
            legAt(firstForward ? 9 : 4, 1, false);
            c.feetPx(firstForward ? 11 : 6, firstForward ? 29 : 29, shoe);
        }
    }
}

} // namespace

// Paints from back to front: hair behind, legs, body, head, hat. Later parts overwrite earlier
// ones, so changing the order changes what is hidden. Facing 3 is painted as facing 2 through a
// mirrored Cell, and a child is the same figure lowered by two rows.
void drawPerson(art::Image& img, int x0, int y0, const PersonLook& look, int facing, int pose) {
    Cell c(img, x0, y0, facing == 3, look.child ? 2 : 0);
    const int f = facing == 3 ? 2 : facing;
    // A small bob: the body rises a pixel on the step poses.
    drawLongHairBehind(c, look, f);
    drawLegs(c, look, f, pose);
    drawBody(c, look, f, pose);
    drawHead(c, look, f);
    drawHat(c, look, f);
    if (f == 0 && look.hairStyle == Hair::Long) {
        // Locks falling in front of the shoulders.
        c.rect(2, 17, 2, 5, look.hair);
        c.rect(12, 17, 2, 5, look.hair);
        c.px(2, 22, shade(look.hair, 0.75));
        c.px(13, 22, shade(look.hair, 0.75));
    }
    // Must stay last, so that the outline is made from the finished figure.
    art::outlineBlock(img, x0, y0, 16, 32);
}

// Has separate layouts for side, front and back, all sharing the ears helper and the scale s.
// Large animals grow by a quarter, and body and head centres move up with s where needed so the
// feet can stay on the bottom row.
void drawAnimal(art::Image& img, int x0, int y0, const AnimalLook& a, int facing, int pose) {
    Cell c(img, x0, y0, facing == 3, 0);
    const int f = facing == 3 ? 2 : facing;
    const Rgb fur = a.fur, furD = shade(a.fur, 0.72), furL = shade(a.fur, 1.2);
    const double s = a.large ? 1.25 : 1.0;
    const int lift0 = pose == 0 ? 1 : 0, lift2 = pose == 2 ? 1 : 0;
    // Places the ears from the head's centre and radius, so they follow a large head. The side
    // view shows one ear, the other views two.
    auto ears = [&](double hx, double hy, double hr, bool side) {
        switch (a.ears) {
        case Ears::Pointed:
            for (int k = 0; k < (side ? 1 : 2); ++k) {
                const int ex = static_cast<int>(side ? hx - 1 : hx + (k ? 2 : -3));
                const int ey = static_cast<int>(hy - hr);
                c.px(ex, ey - 1, fur), c.px(ex + 1, ey - 1, fur);
                c.px(ex, ey - 2, fur), c.px(ex + 1, ey, furD);
            }
            break;
        case Ears::Floppy:
            if (side)
                c.rect(static_cast<int>(hx - 2), static_cast<int>(hy - 1), 2, 4, furD);
            else
                c.rect(static_cast<int>(hx - hr - 1), static_cast<int>(hy - 1), 2, 4, furD),
                    c.rect(static_cast<int>(hx + hr - 1), static_cast<int>(hy - 1), 2, 4, furD);
            break;
        case Ears::Long:
            for (int k = 0; k < (side ? 1 : 2); ++k) {
                const int ex = static_cast<int>(side ? hx - 1 : hx + (k ? 1 : -2));
                const int ey = static_cast<int>(hy - hr);
                c.rect(ex, ey - 6, 1, 6, fur);
                c.rect(ex + 1 - (side ? 0 : k), ey - 5, 1, 4, 0xF0B0B8);
            }
            break;
        case Ears::Round:
            if (side)
                c.ellipse(hx - 1.0, hy - hr + 0.5, 1.5, 1.5, furD);
            else
                c.ellipse(hx - hr + 1, hy - hr + 1, 1.5, 1.5, furD),
                    c.ellipse(hx + hr - 1, hy - hr + 1, 1.5, 1.5, furD);
            break;
        }
    };
    if (f == 2) {
        // For a large animal s - 1 is 0.25, so the body centre rises from 24.0 to 23.5 while its
        // half-height grows from 3.6 to 4.5.
        const double bx = 7.0, by = 24.0 - (s - 1) * 2, brx = 5.5 * s, bry = 3.6 * s;
        // Tail.
        switch (a.tail) {
        case Tail::Thin:
            c.px(2, 22, fur), c.px(1, 21, fur), c.px(1, 20, fur), c.px(0, 19, furD);
            break;
        case Tail::Bushy:
            c.ellipse(1.8, 21.0, 2.0, 3.0, fur), c.px(1, 19, furL);
            break;
        case Tail::Stub:
            c.px(1, 23, furL), c.px(1, 22, furL);
            break;
        case Tail::Curl:
            c.px(1, 22, fur), c.px(0, 21, fur), c.px(1, 20, fur), c.px(2, 21, fur);
            break;
        }
        // Legs: back and front pairs, apart on the step poses.
        const int spread = pose == 1 ? 0 : 1;
        // Starts the legs inside the body ellipse, which is painted over them afterwards, so no
        // gap shows at the joint. At normal size this is row 26.
        const int legTop = static_cast<int>(by + bry) - 1;
        auto leg = [&](int x, int lift, Rgb col) {
            for (int y = legTop; y <= 31 - lift; ++y) c.px(x, y, col);
            c.px(x + 1, 31 - lift, col);
        };
        // Diagonal pairs step together: the first and last legs lift in pose 0, the middle two in
        // pose 2. The darker legs are the far ones.
        leg(3 - spread, pose == 0 ? 1 : 0, furD);
        leg(4 + spread, lift2, fur);
        leg(9 - spread, lift2, furD);
        leg(10 + spread, lift0, fur);
        c.ellipse(bx, by, brx, bry, fur);
        c.ellipse(bx + 0.5, by + bry * 0.55, brx * 0.8, bry * 0.45, a.belly);
        c.px(static_cast<int>(bx - 2), static_cast<int>(by - bry + 1), furL);
        if (a.spots) c.px(5, 23, a.spots), c.px(8, 22, a.spots), c.px(6, 25, a.spots);
        const double hx = 11.8, hy = 19.5 - (s - 1) * 3, hr = 3.2 * s;
        c.ellipse(hx, hy, hr, hr * 0.95, fur);
        c.ellipse(hx + hr * 0.7, hy + 1.0, 1.6, 1.3, a.belly);
        c.px(static_cast<int>(hx + hr + 0.6), static_cast<int>(hy), a.nose);
        c.px(static_cast<int>(hx + 0.5), static_cast<int>(hy - 1), kEye);
        ears(hx, hy, hr, true);
        if (a.tusks) c.px(static_cast<int>(hx + hr), static_cast<int>(hy + 2), 0xF8F0E0);
        if (a.antlers) {
            c.px(10, 14, 0xB08850), c.px(10, 13, 0xB08850), c.px(9, 12, 0xB08850),
                c.px(11, 12, 0xB08850), c.px(11, 15, 0xB08850);
        }
    } else if (f == 0) {
        const double hy = 20.0 - (s - 1) * 3, hr = 3.8 * s;
        c.ellipse(8.0, 26.0, 4.5 * s, 3.2, fur);
        c.rect(5, 27, 2, 5 - lift0, furD);
        c.rect(9, 27, 2, 5 - lift2, furD);
        // The lowest row of each leg is repainted in the lighter fur as a paw, and follows the
        // lift.
        c.rect(5, 31 - lift0, 2, 1, fur);
        c.rect(9, 31 - lift2, 2, 1, fur);
        c.ellipse(8.0, 27.0, 2.4, 2.6, a.belly);
        c.ellipse(8.0, hy, hr, hr * 0.9, fur);
        c.ellipse(8.0, hy + 2.2, 2.0, 1.5, a.belly);
        c.px(7, static_cast<int>(hy + 1.5), a.nose), c.px(8, static_cast<int>(hy + 1.5), a.nose);
        c.px(6, static_cast<int>(hy - 1), kEye), c.px(9, static_cast<int>(hy - 1), kEye);
        ears(8.0, hy, hr, false);
        if (a.tusks)
            c.px(6, static_cast<int>(hy + 3), 0xF8F0E0),
                c.px(9, static_cast<int>(hy + 3), 0xF8F0E0);
        if (a.antlers) {
            for (int k = 0; k < 3; ++k)
                c.px(4 - k / 2, static_cast<int>(hy - hr - k), 0xB08850),
                    c.px(11 + k / 2, static_cast<int>(hy - hr - k), 0xB08850);
        }
    } else {
        const double hy = 19.5 - (s - 1) * 3, hr = 3.4 * s;
        // The lifts are swapped compared with the front view, so the same leg of the animal steps
        // when seen from behind.
        c.rect(5, 27, 2, 5 - lift2, furD);
        c.rect(9, 27, 2, 5 - lift0, furD);
        c.ellipse(8.0, 24.5, 4.6 * s, 4.0 * s, fur);
        c.px(6, 22, furL), c.px(7, 21, furL);
        c.ellipse(8.0, hy, hr, hr * 0.9, fur);
        ears(8.0, hy, hr, false);
        // From behind the tail is nearest to the viewer and goes on after the body; in the side
        // view it is painted first, so the body hides its root.
        switch (a.tail) {
        case Tail::Thin:
            c.rect(8, 27, 1, 4, fur);
            break;
        case Tail::Bushy:
            c.ellipse(8.0, 28.5, 2.2, 3.0, furL);
            break;
        case Tail::Stub:
            c.rect(7, 27, 2, 2, furL);
            break;
        case Tail::Curl:
            c.px(8, 27, fur), c.px(9, 28, fur), c.px(8, 29, fur);
            break;
        }
        if (a.antlers) {
            for (int k = 0; k < 3; ++k)
                c.px(4 - k / 2, static_cast<int>(hy - hr - k), 0xB08850),
                    c.px(11 + k / 2, static_cast<int>(hy - hr - k), 0xB08850);
        }
    }
    art::outlineBlock(img, x0, y0, 16, 32);
}

void drawBird(art::Image& img, int x0, int y0, const BirdLook& b, int facing, int pose) {
    Cell c(img, x0, y0, facing == 3, 0);
    const int f = facing == 3 ? 2 : facing;
    const Rgb wingD = shade(b.wing, 0.75);
    // Subtracted from the rows of all parts, feet included, so the bird moves as one piece.
    const int hop = pose == 1 ? 0 : 1; // birds hop: the whole bird is a pixel up
    auto feet = [&](int x) {
        c.px(x, 30 - hop, b.beak), c.px(x, 31 - hop, b.beak), c.px(x + 1, 31 - hop, b.beak);
    };
    const double big = b.big ? 1.3 : 1.0;
    // The owl has its own layout and returns early, so it must outline itself; the comb is not
    // used for it.
    if (b.owl) {
        feet(6), feet(9);
        c.ellipse(8.0, 23.0 - hop, 4.8 * big, 6.0 * big, b.body);
        if (f == 0) {
            c.ellipse(8.0, 20.0 - hop, 4.2, 3.0, b.wing);
            c.ellipse(6.0, 20.0 - hop, 1.6, 1.6, 0xF8F0D0),
                c.ellipse(10.0, 20.0 - hop, 1.6, 1.6, 0xF8F0D0);
            c.px(6, 20 - hop, kEye), c.px(10, 20 - hop, kEye);
            c.px(8, 22 - hop, b.beak);
            c.ellipse(8.0, 26.0 - hop, 2.6, 2.4, shade(b.body, 1.25));
        } else if (f == 2) {
            c.ellipse(6.0, 24.0 - hop, 3.0, 4.0, wingD);
            c.ellipse(11.0, 19.5 - hop, 1.6, 1.6, 0xF8F0D0);
            c.px(11, 19 - hop, kEye), c.px(13, 21 - hop, b.beak);
        } else {
            c.ellipse(8.0, 24.0 - hop, 3.6, 4.5, wingD);
        }
        c.px(4, 16 - hop, b.body), c.px(4, 15 - hop, b.body), c.px(11, 16 - hop, b.body),
            c.px(11, 15 - hop, b.body);
        art::outlineBlock(img, x0, y0, 16, 32);
        return;
    }
    if (f == 2) {
        feet(7), feet(9);
        c.ellipse(7.5, 25.0 - hop, 4.2 * big, 3.4 * big, b.body);
        c.rect(2, 23 - hop, 3, 2, wingD); // the tail
        c.ellipse(7.0, 24.5 - hop, 3.0, 2.0, b.wing);
        // A big bird's head rises by 1.2, in step with its larger body. The casts below drop the
        // fraction, so the beak is on row 20 for a small standing bird and on row 18 for a big
        // one.
        const double hy = 20.0 - hop - (big - 1) * 4;
        c.ellipse(11.0, hy, 2.6, 2.6, b.body);
        c.rect(13, static_cast<int>(hy), 2, 1, b.beak);
        c.px(11, static_cast<int>(hy - 1), kEye);
        // Two pixels on top of the head and one just below the beak, at the throat.
        if (b.comb)
            c.px(10, static_cast<int>(hy - 3), b.comb), c.px(11, static_cast<int>(hy - 3), b.comb),
                c.px(13, static_cast<int>(hy + 1), b.comb);
    } else {
        feet(5), feet(9);
        c.ellipse(8.0, 25.0 - hop, 4.2 * big, 3.8 * big, b.body);
        c.rect(3, 23 - hop, 2, 4, b.wing);
        c.rect(11, 23 - hop, 2, 4, b.wing);
        const double hy = 20.0 - hop - (big - 1) * 4;
        c.ellipse(8.0, hy, 3.0, 2.8, b.body);
        if (f == 0) {
            c.px(6, static_cast<int>(hy), kEye), c.px(9, static_cast<int>(hy), kEye);
            c.rect(7, static_cast<int>(hy + 1), 2, 1, b.beak);
        } else {
            c.rect(7, 28 - hop, 2, 2, wingD);
        }
        // The comb's lower row overlaps the top of the head, so the two stay joined: rows 16 and
        // 17 on a small standing bird.
        if (b.comb) c.rect(7, static_cast<int>(hy - 4), 2, 2, b.comb);
    }
    art::outlineBlock(img, x0, y0, 16, 32);
}

} // namespace field_art
