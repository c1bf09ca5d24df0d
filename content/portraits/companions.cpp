// The four companions: みなみ (short brown hair, red jacket), しば (spiky black hair, green vest),
// みさ (long pale-blue hair, white coat) and あいね (long purple hair with a ribbon, yellow
// dress), in the colours their field sprites wear.
#include "bust.h"

#include <algorithm>

namespace art {
namespace {

// The shine band across the crown of the hair, and a few strands for its flow.
void hairShine(Pen& p, const Tones& t, double y) {
    p.line(62, y + 10, 74, y + 3, 4, t.light);
    p.line(84, y, 100, y - 2, 4, t.light);
    p.line(112, y, 126, y + 5, 4, t.light);
}

// The crown of the head, drawn behind the bangs.
void crown(Pen& p, const Tones& t, double top) {
    p.ellipse(100, top + 46, 54, 48, t.base);
    p.ellipse(112, top + 60, 40, 36, t.dark); // the far side in shade
    p.ellipse(96, top + 52, 46, 40, t.base);
}

// Bangs with a zigzag lower edge through `edge`, left to right: the cap over the forehead
// down to the highest notch, then one strip under each step of the zigzag.
void bangs(Pen& p, Rgb c, std::initializer_list<Pt> edge) {
    double notch = 1e9;
    for (const Pt& e : edge) notch = std::min(notch, e.y);
    p.poly({{46, notch + 1}, {46, 60}, {60, 28}, {100, 18}, {140, 28}, {154, 60}, {154, notch + 1}},
           c);
    const Pt* prev = nullptr;
    for (const Pt& e : edge) {
        if (prev) p.poly({{prev->x, notch}, *prev, e, {e.x, notch}}, c);
        prev = &e;
    }
}

} // namespace

Image drawMinami() {
    const Tones hair = tonesOf(0x9C5A2E);
    const Tones jacket = tonesOf(0xD63A3A);
    Bust b;
    // Short hair: the back reaches just below the ears.
    b.layer([&](Pen& p) {
        p.ellipse(100, 80, 56, 56, hair.base);
        p.poly({{44, 80}, {156, 80}, {158, 130}, {138, 138}, {62, 138}, {42, 130}}, hair.dark);
        crown(p, hair, 18);
    });
    b.neck();
    b.layer([&](Pen& p) {
        Bust::shoulders(p, jacket.base);
        p.poly({{150, 160}, {172, 170}, {190, 200}, {197, 272}, {150, 272}}, jacket.dark);
        // White shirt in the open front, a zip line and the turned-up collar.
        p.poly({{80, 150}, {120, 150}, {112, 206}, {100, 226}, {88, 206}}, 0xF4F2EE);
        p.poly({{66, 148}, {84, 140}, {100, 210}, {86, 214}}, jacket.light);
        p.poly({{134, 148}, {116, 140}, {100, 210}, {114, 214}}, jacket.dark);
        p.line(100, 226, 100, 272, 2, shade(jacket.base, 0.55));
        p.line(46, 214, 40, 272, 2, jacket.dark); // the arms under the sleeves
        p.line(156, 214, 162, 272, 2, shade(jacket.dark, 0.8));
        // A gold star badge on her chest.
        p.poly({{58, 218},
                {62, 228},
                {72, 228},
                {64, 234},
                {68, 244},
                {58, 238},
                {48, 244},
                {52, 234},
                {44, 228},
                {54, 228}},
               0xF6CE46);
    });
    b.face({.iris = 0xB0602C, .look = Look::Bright});
    b.shadow(0xF8DAC0, 0xE2AC92, [](Pen& p) {
        p.poly({{50, 74}, {150, 74}, {150, 88}, {50, 88}}, 1);
    });
    b.layer([&](Pen& p) {
        p.poly({{44, 64}, {58, 62}, {66, 84}, {64, 132}, {50, 124}, {44, 96}}, hair.base);
        p.poly({{156, 64}, {142, 62}, {136, 84}, {140, 130}, {154, 122}, {158, 96}}, hair.side);
        bangs(p, hair.base,
              {{52, 96},
               {60, 70},
               {70, 86},
               {80, 66},
               {92, 84},
               {104, 64},
               {114, 82},
               {126, 66},
               {136, 84},
               {144, 74}});
        hairShine(p, hair, 38);
        p.line(86, 30, 76, 62, 1.5, hair.dark);
        p.line(116, 30, 122, 62, 1.5, hair.dark);
    });
    // A yellow hair clip.
    b.layer([](Pen& p) {
        p.rect(128, 54, 16, 5, 0xF6CE46);
        p.rect(132, 50, 5, 13, 0xF6CE46);
    });
    return b.picture();
}

Image drawShiba() {
    const Tones hair = tonesOf(0x34324A);
    const Tones vest = tonesOf(0x3C9A4C);
    Bust b;
    b.layer([&](Pen& p) {
        // Spikes all round the crown.
        p.tri({60, 64}, {30, 28}, {84, 40}, hair.base);
        p.tri({76, 44}, {70, 0}, {106, 32}, hair.base);
        p.tri({96, 34}, {126, 0}, {130, 44}, hair.base);
        p.tri({122, 40}, {168, 16}, {150, 68}, hair.dark);
        p.tri({144, 60}, {180, 62}, {152, 96}, hair.dark);
        p.tri({56, 70}, {22, 64}, {50, 98}, hair.base);
        crown(p, hair, 14);
    });
    b.neck();
    b.layer([&](Pen& p) {
        Bust::shoulders(p, 0xE8E8F0); // a white shirt
        p.poly({{86, 150}, {114, 150}, {100, 166}}, 0xC8C8D8);
        // The vest, open over the shirt.
        p.poly({{64, 150}, {88, 154}, {92, 272}, {3, 272}, {10, 200}, {28, 170}}, vest.base);
        p.poly({{136, 150}, {112, 154}, {108, 272}, {197, 272}, {190, 200}, {172, 170}}, vest.dark);
        p.rect(30, 222, 30, 20, vest.dark); // pockets
        p.rect(30, 222, 30, 4, vest.light);
        p.rect(140, 222, 30, 20, shade(vest.dark, 0.85));
        p.line(46, 200, 40, 272, 2, vest.dark);
        p.line(154, 200, 160, 272, 2, shade(vest.dark, 0.8));
    });
    b.face({.iris = 0x5A3A28, .look = Look::Grin, .blush = false, .boyish = true});
    b.shadow(0xF8DAC0, 0xE2AC92, [](Pen& p) {
        p.poly({{50, 74}, {150, 74}, {150, 86}, {50, 86}}, 1);
    });
    b.layer([&](Pen& p) {
        // Short, sharp bangs and sideburns.
        bangs(p, hair.base,
              {{50, 92},
               {58, 62},
               {68, 84},
               {78, 58},
               {90, 82},
               {100, 56},
               {112, 80},
               {124, 58},
               {134, 82},
               {144, 66}});
        p.poly({{46, 66}, {58, 64}, {60, 104}, {50, 100}}, hair.base);
        p.poly({{154, 66}, {144, 64}, {142, 100}, {152, 96}}, hair.side);
        hairShine(p, hair, 32);
    });
    return b.picture();
}

Image drawMisa() {
    const Tones hair = tonesOf(0xA4D0EC);
    const Tones coat = {0xF2F4FA, 0xFFFFFF, 0xC4CCE0, 0xDCE0EC};
    Bust b;
    // Long hair falls behind her shoulders to the bottom of the picture.
    b.layer([&](Pen& p) {
        p.ellipse(100, 78, 58, 58, hair.base);
        p.poly({{42, 80}, {158, 80}, {178, 200}, {186, 272}, {14, 272}, {22, 200}}, hair.base);
        p.poly({{130, 80}, {158, 80}, {178, 200}, {186, 272}, {150, 272}}, hair.dark);
        crown(p, hair, 16);
    });
    b.neck();
    b.layer([&](Pen& p) {
        Bust::shoulders(p, coat.base);
        p.poly({{150, 160}, {172, 170}, {190, 200}, {197, 272}, {150, 272}}, coat.dark);
        // A high collar and a row of buttons.
        p.poly({{70, 142},
                {84, 132},
                {100, 160},
                {116, 132},
                {130, 142},
                {124, 176},
                {100, 190},
                {76, 176}},
               coat.base);
        p.poly({{100, 160}, {116, 132}, {130, 142}, {124, 176}, {100, 190}}, coat.dark);
        p.line(100, 190, 100, 272, 2, coat.dark);
        for (double y : {206.0, 234.0, 262.0}) p.ellipse(108, y, 4, 4, 0x7CA8D8);
        p.line(46, 206, 40, 272, 2, coat.dark);
        p.line(156, 206, 162, 272, 2, coat.dark);
    });
    b.face({.iris = 0x3C78C0, .look = Look::Calm});
    b.shadow(0xF8DAC0, 0xE2AC92, [](Pen& p) {
        p.poly({{50, 76}, {150, 76}, {150, 88}, {50, 88}}, 1);
    });
    b.layer([&](Pen& p) {
        // Straight bangs parted a little off the middle, long locks in front of the ears.
        bangs(p, hair.base,
              {{50, 100},
               {58, 76},
               {72, 84},
               {84, 74},
               {96, 86},
               {106, 70},
               {120, 84},
               {134, 76},
               {144, 90}});
        p.poly({{44, 70}, {60, 70}, {66, 140}, {62, 190}, {48, 200}, {42, 150}}, hair.base);
        p.poly({{156, 70}, {140, 70}, {136, 140}, {142, 186}, {156, 196}, {160, 150}}, hair.side);
        hairShine(p, hair, 36);
        p.line(54, 110, 56, 180, 1.5, hair.dark);
        p.line(148, 110, 148, 178, 1.5, shade(hair.dark, 0.85));
    });
    return b.picture();
}

Image drawAine() {
    const Tones hair = tonesOf(0x8E56BE);
    const Tones dress = tonesOf(0xF2CA44);
    const Tones ribbon = tonesOf(0xF2587E);
    Bust b;
    // Long hair with a soft wave at the ends.
    b.layer([&](Pen& p) {
        p.ellipse(100, 78, 58, 58, hair.base);
        p.poly({{42, 80},
                {158, 80},
                {182, 190},
                {176, 230},
                {188, 272},
                {12, 272},
                {24, 230},
                {18, 190}},
               hair.base);
        p.poly({{130, 80}, {158, 80}, {182, 190}, {176, 230}, {188, 272}, {150, 272}}, hair.dark);
        crown(p, hair, 16);
    });
    b.neck();
    b.layer([&](Pen& p) {
        Bust::shoulders(p, dress.base);
        p.poly({{150, 160}, {172, 170}, {190, 200}, {197, 272}, {150, 272}}, dress.dark);
        // Puffed sleeves.
        p.ellipse(30, 196, 26, 28, dress.base);
        p.ellipse(170, 196, 26, 28, dress.dark);
        p.ellipse(24, 186, 10, 8, dress.light);
        // A round white collar with a red bow at the throat.
        p.ellipse(80, 160, 24, 14, 0xF8F6F0);
        p.ellipse(120, 160, 24, 14, 0xE4E2EE);
        p.tri({100, 170}, {86, 162}, {86, 180}, ribbon.base);
        p.tri({100, 170}, {114, 162}, {114, 180}, ribbon.dark);
        p.ellipse(100, 170, 4, 4, ribbon.light);
        p.line(100, 190, 100, 272, 1.5, dress.dark);
    });
    b.face({.iris = 0x8A44C0, .look = Look::Gentle});
    b.shadow(0xF8DAC0, 0xE2AC92, [](Pen& p) {
        p.poly({{50, 74}, {150, 74}, {150, 88}, {50, 88}}, 1);
    });
    b.layer([&](Pen& p) {
        bangs(p, hair.base,
              {{50, 98},
               {58, 72},
               {70, 86},
               {82, 70},
               {94, 84},
               {104, 66},
               {116, 82},
               {128, 70},
               {138, 86},
               {146, 78}});
        p.poly({{44, 70}, {60, 70}, {64, 140}, {58, 196}, {44, 206}, {40, 150}}, hair.base);
        p.poly({{156, 70}, {140, 70}, {138, 140}, {144, 192}, {158, 200}, {160, 150}}, hair.side);
        hairShine(p, hair, 36);
    });
    // The big ribbon on the top of her head.
    b.layer([&](Pen& p) {
        p.tri({122, 30}, {100, 6}, {104, 40}, ribbon.base);
        p.tri({122, 30}, {150, 4}, {152, 38}, ribbon.dark);
        p.ellipse(124, 28, 7, 7, ribbon.light);
        p.tri({118, 32}, {108, 54}, {120, 50}, ribbon.base);
        p.tri({128, 32}, {140, 54}, {130, 52}, ribbon.dark);
    });
    return b.picture();
}

} // namespace art
