// The twenty material icons of system\fruit.png, 16 x 16 each in material order: twelve
// fruits and nuts, five chemicals from the factory, then dark matter, the crystal and the
// smiley. Each icon is drawn on a 16 x 16 design box and outlined afterwards.
#include "fruit_icons.h"

#include "pen.h"

namespace art {
namespace {

// Paints a strip of small icons, one painter per material, some shared between materials that
// differ only in colour. drawMaterialIcons gives each icon its own Pen, lets drawIcon choose the
// painter by index, and outlines the cell afterwards. Later shapes cover earlier ones, so the
// order of calls inside a painter decides what lies in front.
constexpr Rgb kLeaf = 0x4CA83C;
constexpr Rgb kStem = 0x6B4A2A;
constexpr Rgb kGlass = 0xD8ECF4;

void leaf(Pen& p, double x, double y) {
    // Thickness 1 on a whole coordinate paints two columns: at x = 8 the pixel centres 7.5 and 8.5
    // are both exactly 0.5 away, which still counts as inside.
    p.line(x, y + 2, x, y - 1, 1, kStem);
    p.poly({{x, y}, {x + 4, y - 3}, {x + 5, y - 1}, {x + 1, y + 1}}, kLeaf);
}

void roundFruit(Pen& p, Rgb c) {
    p.ball(8, 9.5, 5.5, 5.2, c);
    leaf(p, 8, 4);
}

void berryCluster(Pen& p, Rgb c) {
    p.ball(5.5, 10.5, 3.2, 3.2, c);
    p.ball(10.5, 10.5, 3.2, 3.2, c);
    // The top berry comes last and overlaps the two below it, so it appears to sit in front.
    p.ball(8, 6.5, 3.2, 3.2, c);
    p.line(8, 3.5, 9.5, 1.5, 1, kStem);
}

void grapes(Pen& p, Rgb c) {
    const double pos[][2] = {{5, 5}, {8, 5}, {11, 5}, {6.5, 8}, {9.5, 8}, {8, 11}};
    // Centres are 3 apart but each grape is 4.4 wide, so neighbours overlap and the lowest grape,
    // painted last, stays whole.
    for (const auto& g : pos) p.ball(g[0], g[1] + 1, 2.2, 2.2, c);
    p.line(8, 3.5, 8, 1.5, 1, kStem);
    p.poly({{8, 2}, {12, 0.5}, {13, 2.5}}, kLeaf);
}

void pear(Pen& p, Rgb c) {
    p.ball(8, 11, 5, 4.2, c);
    // The narrower upper ball overlaps the lower one, and together they make the pear's neck and
    // belly.
    p.ball(8, 6.5, 3.2, 3.5, c);
    leaf(p, 8, 3);
}

void melon(Pen& p) {
    p.ball(8, 9, 6, 5.5, 0x8CD05A);
    // Stripes sit on half coordinates, which are pixel centres, so each is one column wide: 5.5
    // paints column 5 and the next centre, 1 away, is beyond the 0.55 radius.
    for (double x : {5.5, 8.5, 11.5}) p.line(x, 4.5, x, 13.5, 1.1, 0x3E8A34);
    p.line(8, 3.5, 8, 2, 1, kStem);
}

void peach(Pen& p) {
    p.ball(6, 9.5, 4.5, 4.8, 0xF5A3B0);
    p.ball(10, 9.5, 4.5, 4.8, 0xF5A3B0);
    // Fills the notch between the two lobes and draws them down to a point; the crease must
    // follow, since it runs over this patch.
    p.poly({{4, 11}, {12, 11}, {8, 15}}, 0xEE8C9C);
    p.line(8, 6, 8, 12, 0.8, 0xD0707E);
    leaf(p, 8, 4.5);
}

void cherries(Pen& p) {
    p.line(5, 10, 9, 2, 1, kStem);
    p.line(11, 11, 9, 2, 1, kStem);
    // The fruits are painted after the stalks to hide the stalks' lower ends.
    p.ball(5, 11.5, 3, 3, 0xD8283A);
    p.ball(11, 12, 3, 3, 0xD8283A);
    p.poly({{9, 2}, {13, 1}, {12, 3}}, kLeaf);
}

void strawberry(Pen& p) {
    p.poly({{2.5, 6}, {13.5, 6}, {11, 12}, {8, 15}, {5, 12}}, 0xE23A3A);
    p.ellipse(8, 7, 5.5, 2.5, 0xE23A3A);
    p.rect(4, 7, 2, 4, 0xF06060);
    for (double x = 5; x < 12; x += 3) {
        // Each pass sets one seed in the upper row and one in the lower row, shifted by 1.5 so
        // that the rows are staggered.
        p.dot(x, 8, 0xFFE9A0);
        p.dot(x + 1.5, 11, 0xFFE9A0);
    }
    p.poly({{4, 5}, {8, 3}, {12, 5}, {10, 6.5}, {8, 5.5}, {6, 6.5}}, kLeaf);
}

void acorn(Pen& p) {
    p.ball(8, 10, 4.5, 5, 0xC08040);
    p.ellipse(8, 6, 5.5, 2.6, 0x7A5430);
    for (double x = 4; x < 12; x += 2) p.dot(x, 5.5, 0x5C3E22);
    p.line(8, 3.5, 9, 1.5, 1.2, kStem);
}

void chestnut(Pen& p) {
    p.poly({{8, 2}, {13.5, 9}, {12.5, 14}, {3.5, 14}, {2.5, 9}}, 0x7A4226);
    p.ellipse(8, 13, 5, 1.8, 0xD8B080);
    p.line(5, 6.5, 6.5, 5, 1, 0xA66A46);
}

void lychee(Pen& p) {
    p.ball(8, 9, 5.5, 5.5, 0xF0C8D8);
    for (double y = 5; y < 14; y += 3) {
        // Odd rows start one unit further right: y = 5 and 11 give dots at x = 6 and 9, while y =
        // 8 gives 5, 8 and 11.
        for (double x = 5 + (static_cast<int>(y) % 2); x < 12; x += 3) p.dot(x, y, 0xC8789A);
    }
    leaf(p, 8, 3.5);
}

void flask(Pen& p, Rgb liquid) {
    p.rect(6.5, 1.5, 3, 4, kGlass);
    p.ball(8, 10, 5.5, 5, kGlass);
    // Smaller than the glass ball behind it, so a rim of glass stays visible around the liquid.
    p.ellipse(8, 11, 4.5, 3.6, liquid);
    p.rect(5, 10, 1.5, 2, shade(liquid, 1.4));
    p.rect(6, 1, 4, 1.5, 0xA07850);
}

void bottle(Pen& p, Rgb liquid) {
    p.rect(6.5, 1, 3, 3, 0xE0E0E0);
    p.box(4, 4, 8, 11, kGlass);
    // Fits just inside the bevel of the box: pixel centres 5.5 to 10.5 fall within 4.8 to 11.2,
    // leaving the lit column 4 and the shadowed column 11 uncovered.
    p.rect(4.8, 7, 6.4, 7.2, liquid);
    p.rect(5.2, 7.5, 1, 5, shade(liquid, 1.4));
}

void coneFlask(Pen& p, Rgb liquid) {
    p.rect(6.5, 1, 3, 4.5, kGlass);
    p.poly({{6.5, 5}, {9.5, 5}, {14, 15}, {2, 15}}, kGlass);
    // Follows the slope of the glass with a small inset: at y = 9 the glass begins at 6.5 - 4.5 *
    // 0.4 = 4.7 and the liquid at 5.2.
    p.poly({{5.2, 9}, {10.8, 9}, {13, 14.2}, {3, 14.2}}, liquid);
    p.rect(6, 0.5, 4, 1.2, 0x9C9C9C);
}

void tablets(Pen& p) {
    p.ball(10.5, 11.5, 4, 3.4, 0xF2F2EE);
    p.line(8.5, 11.5, 12.5, 11.5, 1, 0xA8A8B8);
    // outlineBlock colours only empty pixels, so it cannot draw a line where the tablets overlap.
    // This ellipse, one unit larger than the front tablet, has to come between the two balls.
    p.ellipse(5.5, 5.5, 5, 4.4, kOutline); // keeps the two tablets apart
    p.ball(5.5, 5.5, 4, 3.4, 0xF2F2EE);
    p.line(3.5, 5.5, 7.5, 5.5, 1, 0xA8A8B8);
}

void capsule(Pen& p) {
    p.line(3.5, 12, 8, 7.5, 5, 0xE86A3A);
    // Starts where the first half ends; its round end overlaps that half and forms the curved
    // seam.
    p.line(8, 7.5, 12.5, 3.5, 5, 0xF4F0E6);
    p.line(4, 10.5, 6.5, 8, 1, 0xF8A07A);
}

void darkMatter(Pen& p) {
    p.ellipse(8, 8, 7, 7, 0x2A1240);
    p.ellipse(8, 8, 5.5, 5.5, 0x3C1A5E);
    p.line(4, 6, 8, 4, 1.3, 0x8A4CD0);
    p.line(8, 4, 11.5, 7, 1.3, 0x8A4CD0);
    p.line(11.5, 9.5, 8, 12, 1.3, 0x6A38A8);
    p.line(8, 12, 5, 10, 1.3, 0x6A38A8);
    p.ellipse(8, 8, 1.6, 1.6, 0xE8C8FF);
    p.dot(3, 3, 0xB890F0);
    p.dot(13, 12, 0xB890F0);
}

void crystal(Pen& p) {
    p.poly({{8, 1}, {12, 5}, {10.5, 15}, {5.5, 15}, {4, 5}}, 0x7CE0F4);
    // Reuses the right-hand corners of the full crystal and cuts it at x = 8, which leaves the
    // left half as the lit facet.
    p.poly({{8, 1}, {12, 5}, {10.5, 15}, {8, 15}}, 0x48B0D8);
    p.poly({{3, 7}, {5, 9}, {5, 15}, {2, 15}}, 0xA8ECFA);
    p.poly({{13, 8}, {14.5, 10}, {14, 15}, {11.5, 15}}, 0x48B0D8);
    p.line(6, 4, 6, 11, 0.9, 0xE8FCFF);
}

void smiley(Pen& p) {
    p.ball(8, 8, 7, 7, 0xFFD83A);
    // The face details use kOutline because Pen skips colour 0, so pure black would leave the
    // yellow untouched. Each eye covers one column and three rows; here that is column 5, rows 5
    // to 7.
    p.ellipse(5.5, 6.3, 1, 1.6, kOutline);
    p.ellipse(10.5, 6.3, 1, 1.6, kOutline);
    p.line(4.5, 10, 6.5, 12, 1, kOutline);
    p.line(6.5, 12, 9.5, 12, 1, kOutline);
    p.line(9.5, 12, 11.5, 10, 1, kOutline);
    p.ellipse(3.8, 9.5, 1.2, 0.8, 0xF59A6A);
    p.ellipse(12.2, 9.5, 1.2, 0.8, 0xF59A6A);
}

// The case number is the icon's position in the strip, so reordering cases moves pictures to other
// materials. The last index, 19, reaches the smiley through default, as would an index outside the
// range.
void drawIcon(Pen& p, int m) {
    switch (m) {
    case 0:
        roundFruit(p, 0xE0403A);
        break; // やむのみ: a red apple-like berry
    case 1:
        berryCluster(p, 0x4A6CE0);
        break; // るくのみ: blue berries
    case 2:
        roundFruit(p, 0xF59A2A);
        break; // あえのみ: an orange
    case 3:
        grapes(p, 0x8A4CC0);
        break; // えくのみ: purple grapes
    case 4:
        pear(p, 0xE8D048);
        break; // ういのみ: a yellow pear
    case 5:
        melon(p);
        break; // きえのみ: a striped green melon
    case 6:
        peach(p);
        break; // さとのみ: a peach
    case 7:
        cherries(p);
        break; // ゆかのみ: twin cherries
    case 8:
        strawberry(p);
        break; // まいのみ
    case 9:
        acorn(p);
        break; // よしのみ
    case 10:
        chestnut(p);
        break; // しいのみ
    case 11:
        lychee(p);
        break; // まくのみ
    case 12:
        flask(p, 0xF06CA8);
        break; // フェノール
    case 13:
        bottle(p, 0x6CC8F0);
        break; // アセトン
    case 14:
        coneFlask(p, 0x70D860);
        break; // モルホリン
    case 15:
        tablets(p);
        break; // アスピリン
    case 16:
        capsule(p);
        break; // コカイン
    case 17:
        darkMatter(p);
        break;
    case 18:
        crystal(p);
        break;
    default:
        smiley(p);
        break;
    }
}

} // namespace

Image drawMaterialIcons() {
    Image img(kMaterialCount * kIconSize, kIconSize);
    for (int m = 0; m < kMaterialCount; ++m) {
        // Tile and design box have the same size, so one design unit is one pixel here. Icon 3,
        // for example, starts at x = 48, and its Pen cannot paint outside columns 48 to 63.
        Pen pen(img, m * kIconSize, 0, kIconSize, kIconSize, kIconSize, kIconSize);
        drawIcon(pen, m);
        outlineBlock(img, m * kIconSize, 0, kIconSize, kIconSize);
    }
    return img;
}

} // namespace art
