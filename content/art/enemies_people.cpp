// Painters for the human (and once-human) enemies: the thief, the thug, the guard, the
// mercenary, the cyborg, the mummy, the dark soldier, the psychic and the sorcerer. They share
// one standing figure, facing the party, dressed differently.
#include "enemy_art.h"

namespace art {
namespace {

enum class Hat { None, Cap, Helmet, Hood, Pointed, Mohawk, Bandana };
enum class Weapon { None, Knife, Baton, Gun, Staff, Orb };

// The defaults describe a plain bareheaded, unarmed figure, so a painter sets just the fields that
// differ.
struct Person {
    Rgb skin = 0xF4C8A0;
    // The brows take a darker shade of this too, so it matters even under a cap.
    Rgb hair = 0x3A2A22;
    Rgb top = 0x506070;
    // Colours the trousers or the robe, and in a darker shade the belt.
    Rgb bottom = 0x38404C;
    Rgb shoes = 0x2A2420;
    Hat hat = Hat::None;
    // The mouth cloth is tinted from this as well, so a masked figure needs it to suit both.
    Rgb hatColour = 0x404850;
    Weapon weapon = Weapon::None;
    Rgb weaponColour = 0xB8C0C8;
    Rgb eyes = kOutline;
    bool glowingEyes = false;
    bool mask = false; // a cloth over the mouth
    bool robe = false; // a long robe instead of trousers
};

// The figure in a 48 x 72 box: head at the top, feet at the bottom, weapon in its left hand
// (the viewer's right).
void person(Pen& p, const Person& f) {
    // The robe widens from 18 units at the chest to 32 at the hem and takes the place of legs and
    // shoes, so the shoe colour has no effect with it.
    if (f.robe) {
        p.poly({{15, 28}, {33, 28}, {40, 70}, {8, 70}}, f.bottom);
        p.line(24, 34, 24, 69, 1, shade(f.bottom, 0.7));
    } else {
        p.box(16, 46, 7.5, 20, f.bottom);
        p.box(24.5, 46, 7.5, 20, f.bottom);
        p.ellipse(19, 68, 5, 3, f.shoes);
        p.ellipse(29, 68, 5, 3, f.shoes);
    }
    // The torso comes after the legs or robe and ends at y 48, covering the trouser tops at 46 and
    // the upper part of the robe.
    p.box(14, 26, 20, 22, f.top);
    p.rect(14, 45, 20, 3, shade(f.bottom, 0.8)); // belt
    p.line(15, 29, 9, 46, 6, f.top);
    p.line(33, 29, 39, 46, 6, f.top);
    p.ball(9, 48, 3.2, 3.2, f.skin);
    p.ball(39, 48, 3.2, 3.2, f.skin);
    // Weapons are placed by hand around the fist at (39, 48) and drawn after it, so they lie over
    // the fingers. Moving the arm means moving each weapon too.
    switch (f.weapon) {
    case Weapon::Knife:
        p.line(40, 47, 44, 36, 2, f.weaponColour);
        p.line(37, 49, 42, 49, 2, 0x6A4A2A);
        break;
    case Weapon::Baton:
        p.line(38, 51, 45, 34, 3, f.weaponColour);
        break;
    case Weapon::Gun:
        p.box(34, 42, 14, 5, f.weaponColour);
        p.rect(36, 46, 3, 5, shade(f.weaponColour, 0.7));
        break;
    case Weapon::Staff:
        p.line(41, 70, 41, 12, 2.5, 0x7A5030);
        p.ball(41, 10, 4, 4, f.weaponColour);
        break;
    case Weapon::Orb:
        p.ball(39, 40, 5, 5, f.weaponColour);
        break;
    case Weapon::None:
        break;
    }
    p.rect(21, 22, 6, 5, f.skin); // neck
    p.ball(24, 15, 9, 9.5, f.skin);
    // Hood and helmet take the place of the hair. The other hats are laid over it, so some hair
    // shows below them.
    if (f.hat != Hat::Hood && f.hat != Hat::Helmet) p.ball(24, 9.5, 9.5, 5.5, f.hair);
    const Rgb hc = f.hatColour;
    switch (f.hat) {
    case Hat::Cap:
        p.ball(24, 8, 9.5, 5, hc);
        p.rect(14, 10, 20, 2.5, shade(hc, 0.75));
        break;
    case Hat::Helmet:
        p.ball(24, 10, 10.5, 7.5, hc);
        p.rect(13, 12, 22, 2.5, shade(hc, 0.75));
        break;
    case Hat::Hood:
        // The outline runs up and over the head, then back along the inside, leaving an opening
        // from about x 16 to 32 in which the face stays visible.
        p.poly(
            {{12, 24}, {13, 8}, {24, 2}, {35, 8}, {36, 24}, {32, 24}, {31, 12}, {17, 12}, {16, 24}},
            hc);
        break;
    case Hat::Pointed:
        p.poly({{12, 10}, {36, 10}, {29, -0.5}, {22, 0}}, hc);
        p.rect(10, 9, 28, 2.5, shade(hc, 0.75));
        break;
    case Hat::Mohawk:
        p.poly({{21, 8}, {24, -0.5}, {27, 8}}, hc);
        break;
    case Hat::Bandana:
        p.rect(14.5, 8, 19, 3.5, hc);
        p.tri({33, 9}, {38, 7}, {37, 13}, hc);
        break;
    case Hat::None:
        break;
    }
    // Glowing eyes also do away with the brows here and the mouth further down.
    if (f.glowingEyes) {
        p.glowEye(20.5, 15.5, 1.8, f.eyes);
        p.glowEye(27.5, 15.5, 1.8, f.eyes);
    } else {
        p.rect(19.5, 14, 2, 3, f.eyes);
        p.rect(26.5, 14, 2, 3, f.eyes);
        p.line(18.5, 12.5, 22, 13, 1, shade(f.hair, 0.8)); // stern brows
        p.line(29.5, 12.5, 26, 13, 1, shade(f.hair, 0.8));
    }
    // The cloth covers y 18 to 23, where the mouth would be, so the mouth is drawn just for
    // unmasked faces with ordinary eyes.
    if (f.mask) {
        p.rect(16, 18, 16, 5, shade(f.hatColour, 0.85));
    } else if (!f.glowingEyes) {
        p.line(22, 20.5, 26, 20.5, 1, shade(f.skin, 0.55));
    }
}

void thief(Pen& p, int) {
    Person f;
    f.top = 0x4A3A5A, f.bottom = 0x2E2A3A, f.hat = Hat::Bandana, f.hatColour = 0x3A3050;
    f.mask = true, f.weapon = Weapon::Knife;
    person(p, f);
    p.ball(10, 56, 5, 6, 0xC8A870); // the loot bag
    // The string ends at (9, 48), the middle of the right fist, so the bag hangs from that hand.
    p.line(10, 50, 9, 48, 1.5, 0x8A6A40);
}

// The thug of the town's beach, dressed as his field sprite: a pink mohawk over shaved sides,
// dark glasses, a black jacket open over a white shirt, blue jeans.
void punk(Pen& p, int) {
    Person f;
    f.skin = 0xD6A478, f.top = 0x322E38, f.bottom = 0x46507A, f.shoes = 0x28242A;
    f.hat = Hat::Mohawk, f.hatColour = 0xD83C8C, f.hair = 0xB88A64;
    f.weapon = Weapon::Baton, f.weaponColour = 0x8A8A8A;
    person(p, f);
    // The shirt starts at y 27, where the neck ends, and stops at 44, so the belt at 45 stays in
    // view.
    p.box(20, 27, 8, 17, 0xE8E8E0); // the shirt between the jacket's sides
    p.line(20, 27, 20, 44, 1, 0x1E1A22);
    p.line(28, 27, 28, 44, 1, 0x1E1A22);
    // This shape fully covers the narrower crest that the shared figure has already drawn for the
    // mohawk.
    p.poly({{19, 3}, {24, -1}, {29, 3}, {29, 9}, {19, 9}}, 0xD83C8C); // the crest, tall and wide
    p.rect(22, 1, 2, 6, 0xF070B0);
    // The lenses are centred on the eyes already drawn and hide nearly all of them; the brows
    // above stay visible.
    p.ellipse(20.5, 16, 3, 2, 0x202020); // sunglasses
    p.ellipse(27.5, 16, 3, 2, 0x202020);
    p.line(23.5, 16, 24.5, 16, 1, 0x202020);
}

void guard(Pen& p, int) {
    Person f;
    f.top = 0x3A5A9A, f.bottom = 0x2A3A6A, f.hat = Hat::Cap, f.hatColour = 0x2A3A6A;
    f.weapon = Weapon::Baton, f.weaponColour = 0x303030;
    person(p, f);
    // Details like this have to follow the call to person, or the cap and torso would cover them.
    p.ellipse(24, 7.5, 2, 1.6, 0xF0D050); // cap badge
    p.rect(17, 31, 4, 3, 0xF0D050);
}

void soldier(Pen& p, int) {
    Person f;
    f.top = 0x5A6A3A, f.bottom = 0x4A5530, f.hat = Hat::Helmet, f.hatColour = 0x56663A;
    f.weapon = Weapon::Gun, f.weaponColour = 0x404040, f.shoes = 0x3A2A1A;
    person(p, f);
    // It has the same left edge and width as the torso, 14 and 20, so it crosses the chest from
    // side to side.
    p.rect(14, 34, 20, 3, 0x3A3020); // ammunition strap
}

void cyborg(Pen& p, int) {
    Person f;
    f.top = 0x8A96A8, f.bottom = 0x5A6478, f.hair = 0x606A78, f.skin = 0xD8C0B0;
    f.weapon = Weapon::Gun, f.weaponColour = 0xB8C8D8;
    f.eyes = 0xFF3030, f.glowingEyes = true;
    person(p, f);
    // The plates stand out one unit beyond the torso on either side, which makes the chest look
    // broader.
    p.box(13, 27, 8, 8, 0xB8C4D4); // armour plates
    p.box(27, 27, 8, 8, 0xB8C4D4);
    p.rect(23, 8, 2, 14, 0x8AA0B8);
    p.ellipse(24, 38, 3, 3, 0x50E0FF);
}

void mummy(Pen& p, int) {
    Person f;
    const Rgb wrap = 0xE0D8B8;
    // Skin, hair and clothes share one colour, so the separate parts read as a single wrapped
    // body; the bands below give it form.
    f.skin = wrap, f.hair = wrap, f.top = wrap, f.bottom = wrap, f.shoes = 0xC8BC98;
    f.eyes = 0xFFD040, f.glowingEyes = true;
    person(p, f);
    const Rgb band = 0xA89C78;
    // This gives four bands, at y 8, 12, 16 and 20, each sloping down by 1.5 to the right.
    for (double y = 8; y < 23; y += 4) p.line(17, y, 31, y + 1.5, 0.8, band);
    for (double y = 29; y < 45; y += 4) p.line(15, y, 33, y + 1.5, 0.8, band);
    // Each leg gets its own short bands so that the gap between them stays clear.
    for (double y = 50; y < 65; y += 4) {
        p.line(17, y, 22.5, y + 1, 0.8, band);
        p.line(25.5, y, 31, y + 1, 0.8, band);
    }
    p.line(9, 50, 6, 62, 3, wrap); // a loose bandage
    // The eyes are painted a second time because the head band starting at y 16 runs across them.
    p.glowEye(20.5, 15.5, 1.8, 0xFFD040);
    p.glowEye(27.5, 15.5, 1.8, 0xFFD040);
}

void darksoldier(Pen& p, int) {
    Person f;
    f.top = 0x2A2238, f.bottom = 0x1E1A2A, f.hat = Hat::Helmet, f.hatColour = 0x3A2E50;
    f.weapon = Weapon::Knife, f.weaponColour = 0xA070E0;
    f.eyes = 0xC060FF, f.glowingEyes = true, f.mask = true;
    person(p, f);
    p.poly({{24, 2}, {26, -0.5}, {30, 6}}, 0x8040C0);
    // These boxes cover the points at (15, 29) and (33, 29) where the arms leave the body.
    p.box(12, 26, 8, 6, 0x4A3C68); // shoulder guards
    p.box(28, 26, 8, 6, 0x4A3C68);
}

void psychic(Pen& p, int pose) {
    Person f;
    // Any pose other than 0 picks the second set of colours; the shapes do not change. The top
    // colour must be set before the next line copies it to the hood.
    f.top = pose ? 0x602050 : 0x3A2060, f.bottom = pose ? 0x401838 : 0x2A1848;
    f.robe = true, f.hat = Hat::Hood, f.hatColour = f.top, f.skin = 0xC8B8D8;
    f.eyes = pose ? 0xFF60A0 : 0x60F0FF, f.glowingEyes = true;
    f.weapon = Weapon::Orb, f.weaponColour = pose ? 0xFF80C0 : 0x80F0FF;
    person(p, f);
    // It reuses the eye colour, so it changes with the pose as well.
    p.ellipse(24, 5, 3, 2, f.eyes); // a third eye on the hood
    p.ellipse(24, 5, 1.2, 1.2, kOutline);
}

void sorcerer(Pen& p, int pose) {
    Person f;
    // The pose recolours the clothes and the staff's knob, while skin, hair and eyes stay as they
    // are.
    f.top = pose ? 0x2A3A60 : 0x40204A, f.bottom = pose ? 0x1A2848 : 0x301838;
    f.robe = true, f.hat = Hat::Pointed, f.hatColour = f.top, f.skin = 0xA8A0B0;
    f.hair = 0xD8D8E0, f.eyes = 0xF0E040, f.glowingEyes = true;
    f.weapon = Weapon::Staff, f.weaponColour = pose ? 0x60C0FF : 0xC040FF;
    person(p, f);
    // The beard begins at y 20 and falls over the neck and chest, so it must come after the
    // figure.
    p.poly({{18, 20}, {30, 20}, {27, 32}, {24, 36}, {21, 32}}, 0xE0E0E8); // beard
    p.ellipse(24, 5, 2, 2, 0xF0E040);
}

// The shared figure is drawn for a 48 x 72 box, so the rows have the same size. A larger person
// would need a painter with its own coordinates.
constexpr EnemyDesign kDesigns[] = {
    {"thief", 48, 72, thief},
    {"punk", 48, 72, punk},
    {"guard", 48, 72, guard},
    {"soldier", 48, 72, soldier},
    {"cyborg", 48, 72, cyborg},
    {"mummy", 48, 72, mummy},
    {"darksoldier", 48, 72, darksoldier},
    {"psychic", 48, 72, psychic},
    {"sorcerer", 48, 72, sorcerer},
};

} // namespace

std::span<const EnemyDesign> peopleDesigns() {
    // This hands out a view of the static table, not a copy.
    return kDesigns;
}

} // namespace art
