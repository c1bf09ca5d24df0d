// The body painters of the character sheet: a person and a four-legged animal, each drawn
// from a description of their look in any facing and walking pose.
#pragma once

#include "content/art/image.h"

namespace field_art {

using art::Rgb;

enum class Hair { Short, Bob, Spiky, Long, Ponytail, Pigtails, Bun, Bald, Mohawk };
enum class Hat { None, Cap, StrawHat, Helmet, ChefHat, TopHat, Bandana, Hood };
enum class Outfit { Pants, Shorts, Skirt, Dress, LongDress, Coat, Robe };

struct PersonLook {
    Rgb skin = 0xF2C8A0;
    Rgb hair = 0x5A3A22;
    Hair hairStyle = Hair::Short;
    Hat hat = Hat::None;
    Rgb hatColour = 0;
    Rgb top = 0x4070C0;    // shirt or dress
    Rgb sleeves = 0;       // jacket colour over the shirt (0: same as top)
    Rgb vest = 0;          // an open vest over the shirt
    Rgb bottom = 0x404860; // trousers or skirt
    Rgb shoes = 0x5A3A28;
    Outfit outfit = Outfit::Pants;
    Rgb apron = 0;
    Rgb ribbon = 0;
    bool beard = false;
    bool glasses = false; // dark glasses too when glassesColour is dark
    Rgb glassesColour = 0x303040;
    bool child = false; // two pixels shorter
    Rgb belt = 0;
};

enum class Ears { Pointed, Floppy, Long, Round };
enum class Tail { Thin, Bushy, Stub, Curl };

struct AnimalLook {
    Rgb fur = 0xC08040;
    Rgb belly = 0xF0D8B0;
    Rgb nose = 0x402828;
    Ears ears = Ears::Pointed;
    Tail tail = Tail::Thin;
    bool large = false; // a big animal (bear, boar)
    Rgb spots = 0;
    bool tusks = false;
    bool antlers = false;
};

struct BirdLook {
    Rgb body = 0xF0F0F0;
    Rgb wing = 0xB0B8C0;
    Rgb beak = 0xF0A030;
    Rgb comb = 0;     // a chicken's comb
    bool owl = false; // round face, ear tufts
    bool big = false;
};

// facing 0 down, 1 up, 2 right, 3 left; pose 0, 1 (standing), 2.
void drawPerson(art::Image& img, int x0, int y0, const PersonLook& look, int facing, int pose);
void drawAnimal(art::Image& img, int x0, int y0, const AnimalLook& look, int facing, int pose);
void drawBird(art::Image& img, int x0, int y0, const BirdLook& look, int facing, int pose);

} // namespace field_art
