// The character sheet: who each graphic number is and how they look.
#include "characters.h"

#include "sprite_body.h"

#include <functional>
#include <variant>

namespace field_art {

using art::rgb;

namespace {

using Look = std::variant<PersonLook, AnimalLook, BirdLook>;

// One row of the table that both public functions read. graphicNames() takes the number and the
// name, while drawCharacterSheet() takes the number and the look and passes the look to the
// painter for its kind, so a character added once turns up in both. The number alone decides where
// the pictures land: changing it moves the character to other cells of the sheet, while moving a
// row within the table only changes the order of the names.
struct Entry {
    int graphic;
    // This has to point at a string literal. graphicNames() copies the pointer and keeps it after
    // the Entry is gone, so a name built at run time would be left dangling.
    const char* name;
    // Holds exactly one kind of look. The type written in the row is what later picks the painter.
    Look look;
};

// Starts from a default PersonLook and lets tweak overwrite some of it, so a row states only what
// sets its character apart. The young man, for instance, gives hair, top and bottom, and all his
// other fields keep the struct's defaults. tweak must hold a function, since calling an empty
// std::function throws.
PersonLook person(std::function<void(PersonLook&)> tweak) {
    PersonLook l;
    tweak(l);
    return l;
}

const Rgb kSkin = rgb(244, 204, 164);
const Rgb kTan = rgb(214, 164, 120);
// The hair of the old man, the old woman, the mayor and the hermit; a change here reaches all
// four.
const Rgb kGrey = rgb(190, 190, 196);
// Serves for cloth, hair and feathers alike, so a new value changes the sailor's cap, the old
// fisherman's hair, the chicken and the seagull together.
const Rgb kWhite = rgb(244, 244, 240);

// Builds the whole table anew and returns it by value, so a caller owns its copy. Each graphic
// number must appear once: two rows with the same number would be painted into the same twelve
// cells, one after the other, and both would be listed by name. Numbers may be skipped. 30 to 33,
// 38, 39 and 54 to 58 have no row, so nothing is drawn in their cells and they have no name.
std::vector<Entry> entries() {
    std::vector<Entry> e;
    // The townspeople of みなとまち.
    e.push_back({1, "old man", person([](PersonLook& l) {
                     // The commas here are comma operators: each assignment is finished before the
                     // next begins, just as with semicolons. The lambda needs no capture because
                     // kGrey and rgb live at namespace scope.
                     l.hair = kGrey, l.hairStyle = Hair::Bald, l.beard = true;
                     l.top = rgb(140, 100, 70), l.outfit = Outfit::Robe, l.shoes = rgb(90, 60, 40);
                 })});
    e.push_back({2, "old woman", person([](PersonLook& l) {
                     l.hair = kGrey, l.hairStyle = Hair::Bun, l.top = rgb(130, 90, 150);
                     l.outfit = Outfit::Dress, l.apron = rgb(230, 226, 210);
                 })});
    e.push_back({3, "boy", person([](PersonLook& l) {
                     l.hair = rgb(90, 60, 40), l.hat = Hat::Cap, l.hatColour = rgb(220, 60, 50);
                     l.top = rgb(70, 130, 210), l.outfit = Outfit::Shorts,
                     l.bottom = rgb(60, 70, 100);
                     // A child is an ordinary PersonLook with this flag set, so hair, hat and
                     // outfit are chosen just as for a grown-up. The girl and the little child set
                     // it too.
                     l.child = true;
                 })});
    e.push_back({4, "girl", person([](PersonLook& l) {
                     l.hair = rgb(170, 90, 50), l.hairStyle = Hair::Pigtails;
                     l.top = rgb(240, 140, 170), l.outfit = Outfit::Dress, l.child = true;
                 })});
    e.push_back({5, "fisherman", person([](PersonLook& l) {
                     l.skin = kTan, l.hair = rgb(60, 50, 40), l.hat = Hat::StrawHat;
                     l.hatColour = rgb(226, 200, 120), l.top = rgb(230, 230, 220);
                     // Vest and bottom carry the same blue, so they read as one garment over the
                     // pale top. The farmer's green pair works the same way; change both values
                     // together.
                     l.vest = rgb(60, 90, 150), l.bottom = rgb(60, 90, 150);
                 })});
    e.push_back({6, "sailor", person([](PersonLook& l) {
                     l.skin = kTan, l.hair = rgb(40, 40, 50), l.hat = Hat::Cap,
                     l.hatColour = kWhite;
                     l.top = rgb(240, 240, 250), l.belt = rgb(40, 60, 120),
                     l.bottom = rgb(40, 60, 120);
                 })});
    // Long hair with a hair band, a dress with a waist and a flared skirt: at 16 x 32 the
    // outline of the hair and the skirt is what tells a young woman from a young man.
    e.push_back({7, "young woman", person([](PersonLook& l) {
                     l.hair = rgb(150, 84, 46), l.hairStyle = Hair::Long;
                     l.ribbon = rgb(250, 246, 236), l.top = rgb(232, 116, 140);
                     l.outfit = Outfit::Dress, l.belt = rgb(250, 246, 236);
                     l.shoes = rgb(170, 60, 70);
                 })});
    e.push_back({8, "young man", person([](PersonLook& l) {
                     l.hair = rgb(40, 36, 40), l.top = rgb(230, 140, 60),
                     l.bottom = rgb(80, 70, 60);
                 })});
    e.push_back({9, "shopkeeper", person([](PersonLook& l) {
                     l.hair = rgb(80, 50, 30), l.hat = Hat::Bandana, l.hatColour = rgb(60, 140, 90);
                     l.top = rgb(200, 190, 170), l.apron = rgb(60, 140, 90),
                     l.bottom = rgb(90, 70, 50);
                 })});
    e.push_back({10, "innkeeper", person([](PersonLook& l) {
                     l.hair = rgb(110, 70, 40), l.hairStyle = Hair::Bun, l.top = rgb(180, 70, 70);
                     l.outfit = Outfit::Dress, l.apron = kWhite;
                 })});
    e.push_back({11, "healer", person([](PersonLook& l) {
                     l.hair = rgb(230, 200, 120), l.hairStyle = Hair::Bob, l.hat = Hat::Cap;
                     l.hatColour = kWhite, l.top = kWhite, l.outfit = Outfit::Dress;
                     l.apron = rgb(240, 120, 140);
                 })});
    e.push_back({12, "blacksmith", person([](PersonLook& l) {
                     l.skin = kTan, l.hair = rgb(50, 40, 36), l.hairStyle = Hair::Bald;
                     l.beard = true, l.top = rgb(160, 60, 40), l.apron = rgb(110, 80, 60);
                     l.bottom = rgb(60, 56, 60);
                 })});
    e.push_back({13, "crafter", person([](PersonLook& l) {
                     l.hair = rgb(200, 100, 60), l.hairStyle = Hair::Spiky, l.glasses = true;
                     l.glassesColour = rgb(120, 200, 220), l.top = rgb(120, 90, 170);
                     l.outfit = Outfit::Coat, l.sleeves = rgb(120, 90, 170),
                     l.bottom = rgb(60, 50, 70);
                 })});
    e.push_back({14, "record keeper", person([](PersonLook& l) {
                     l.hair = rgb(150, 150, 160), l.hairStyle = Hair::Short, l.glasses = true;
                     l.glassesColour = rgb(200, 180, 100), l.top = rgb(120, 130, 150);
                     l.outfit = Outfit::Robe;
                 })});
    e.push_back({15, "guard", person([](PersonLook& l) {
                     l.hair = rgb(60, 50, 40), l.hat = Hat::Helmet,
                     l.hatColour = rgb(170, 176, 190);
                     l.top = rgb(50, 80, 160), l.belt = rgb(140, 100, 50),
                     l.bottom = rgb(50, 60, 90);
                     l.shoes = rgb(60, 50, 40);
                 })});
    e.push_back({16, "thug", person([](PersonLook& l) {
                     l.skin = kTan, l.hair = rgb(200, 60, 140), l.hairStyle = Hair::Mohawk;
                     // No glassesColour is given, so the thug's glasses keep the default colour,
                     // unlike those of the crafter, the record keeper and the robot.
                     l.glasses = true, l.top = rgb(200, 200, 190), l.sleeves = rgb(50, 46, 56);
                     l.bottom = rgb(70, 80, 120), l.shoes = rgb(40, 36, 40);
                 })});
    e.push_back({17, "thug's mate", person([](PersonLook& l) {
                     l.hair = rgb(40, 36, 40), l.hat = Hat::Bandana, l.hatColour = rgb(200, 50, 50);
                     l.top = rgb(60, 60, 70), l.vest = rgb(110, 80, 50), l.bottom = rgb(60, 60, 70);
                 })});
    e.push_back({18, "mayor", person([](PersonLook& l) {
                     l.hair = kGrey, l.hat = Hat::TopHat, l.hatColour = rgb(50, 46, 56);
                     l.beard = true, l.top = rgb(70, 60, 110), l.outfit = Outfit::Coat;
                     l.sleeves = rgb(70, 60, 110), l.bottom = rgb(50, 46, 56);
                 })});
    e.push_back({19, "baker", person([](PersonLook& l) {
                     l.hair = rgb(140, 90, 50), l.hat = Hat::ChefHat, l.top = kWhite;
                     l.apron = rgb(240, 220, 180), l.bottom = rgb(120, 110, 100);
                 })});
    e.push_back({20, "farmer", person([](PersonLook& l) {
                     l.skin = kTan, l.hair = rgb(100, 70, 40), l.hat = Hat::StrawHat;
                     l.hatColour = rgb(236, 210, 130), l.top = rgb(220, 120, 90);
                     l.vest = rgb(80, 130, 80), l.bottom = rgb(80, 130, 80);
                 })});
    e.push_back({21, "little child", person([](PersonLook& l) {
                     l.hair = rgb(240, 200, 110), l.hairStyle = Hair::Bob,
                     l.top = rgb(120, 200, 230);
                     l.outfit = Outfit::Shorts, l.bottom = rgb(240, 200, 90), l.child = true;
                 })});
    e.push_back({22, "travelling merchant", person([](PersonLook& l) {
                     // The hood repeats the colour of the robe set on the next line, so that the
                     // two look like one piece of cloth.
                     l.hair = rgb(60, 40, 30), l.hat = Hat::Hood, l.hatColour = rgb(150, 120, 80);
                     l.top = rgb(150, 120, 80), l.outfit = Outfit::Robe;
                 })});
    e.push_back({23, "singer", person([](PersonLook& l) {
                     l.hair = rgb(250, 220, 140), l.hairStyle = Hair::Long,
                     l.top = rgb(80, 160, 200);
                     l.outfit = Outfit::Dress, l.ribbon = rgb(250, 250, 250);
                 })});
    e.push_back({24, "student", person([](PersonLook& l) {
                     l.hair = rgb(230, 190, 90), l.hairStyle = Hair::Spiky,
                     l.top = rgb(240, 240, 240);
                     l.sleeves = rgb(40, 60, 100), l.bottom = rgb(40, 60, 100);
                 })});
    e.push_back({25, "red-haired woman", person([](PersonLook& l) {
                     l.hair = rgb(200, 70, 50), l.hairStyle = Hair::Bob, l.top = rgb(240, 230, 200);
                     l.outfit = Outfit::Skirt, l.bottom = rgb(70, 80, 140);
                 })});
    e.push_back({26, "grandpa fisherman", person([](PersonLook& l) {
                     l.skin = kTan, l.hair = kWhite, l.hairStyle = Hair::Short, l.beard = true;
                     l.top = rgb(60, 100, 150), l.outfit = Outfit::Coat,
                     l.sleeves = rgb(220, 180, 60);
                     l.bottom = rgb(70, 70, 80), l.shoes = rgb(40, 40, 50);
                 })});
    e.push_back({27, "lighthouse keeper", person([](PersonLook& l) {
                     l.hair = rgb(70, 60, 50), l.hat = Hat::Cap, l.hatColour = rgb(40, 50, 90);
                     l.top = rgb(240, 240, 240), l.sleeves = rgb(40, 50, 90),
                     l.bottom = rgb(40, 50, 90);
                 })});
    e.push_back({28, "forest hermit", person([](PersonLook& l) {
                     l.hair = kGrey, l.hairStyle = Hair::Long, l.beard = true;
                     l.top = rgb(90, 120, 70), l.outfit = Outfit::Robe;
                 })});
    // みなみ's mother: her daughter's brown hair put up in a bun, a long house dress and an
    // apron.
    e.push_back({29, "mother", person([](PersonLook& l) {
                     // The same brown is typed out again for みなみ in row 34. Nothing ties the two
                     // values together, so the likeness lasts only if both are changed at once.
                     l.hair = rgb(130, 78, 40), l.hairStyle = Hair::Bun;
                     l.top = rgb(96, 138, 186), l.outfit = Outfit::LongDress;
                     l.apron = rgb(246, 238, 214), l.shoes = rgb(110, 70, 50);
                 })});

    // The four companions (a new game gives them graphics 34 to 37).
    e.push_back({34, "みなみ", person([](PersonLook& l) {
                     // The four companions are also drawn for battle in hero_sprites.cpp, from a
                     // separate table with its own, slightly different colours: this hair is
                     // 0x824E28, and there it is 0x7A4A26. A change of hair or clothes has to be
                     // made in both places for the field and battle figures to go on matching.
                     l.hair = rgb(130, 78, 40), l.hairStyle = Hair::Bob, l.top = rgb(248, 244, 236);
                     // The red jacket is given by the sleeves, while top, on the line before, is
                     // the pale shirt. In the battle table top means the jacket and under the
                     // shirt, so colours can't be copied across by field name.
                     l.sleeves = rgb(214, 48, 48), l.outfit = Outfit::Skirt;
                     l.bottom = rgb(50, 60, 110), l.shoes = rgb(110, 60, 40);
                 })});
    e.push_back({35, "しば", person([](PersonLook& l) {
                     l.skin = rgb(236, 190, 146), l.hair = rgb(34, 30, 36),
                     l.hairStyle = Hair::Spiky;
                     // Here too top is the shirt, and the green that the battle table calls top
                     // goes into vest.
                     l.top = rgb(232, 220, 190), l.vest = rgb(60, 150, 70);
                     l.bottom = rgb(120, 90, 60), l.shoes = rgb(70, 50, 40);
                 })});
    e.push_back({36, "みさ", person([](PersonLook& l) {
                     l.skin = rgb(250, 220, 200), l.hair = rgb(170, 210, 240);
                     l.hairStyle = Hair::Long, l.top = rgb(130, 180, 220);
                     // The white of the coat sits in sleeves and the blue in top, whereas the
                     // battle table has the white in top.
                     l.sleeves = rgb(246, 246, 250), l.outfit = Outfit::Coat;
                     l.bottom = rgb(90, 110, 150), l.shoes = rgb(200, 210, 230);
                 })});
    e.push_back({37, "あいね", person([](PersonLook& l) {
                     l.hair = rgb(140, 80, 180), l.hairStyle = Hair::Long;
                     l.ribbon = rgb(240, 90, 150), l.top = rgb(250, 214, 70);
                     l.outfit = Outfit::Dress, l.shoes = rgb(200, 90, 60);
                 })});

    // Animals of the forest and the town.
    e.push_back({40, "dog",
                 AnimalLook{rgb(196, 140, 80), rgb(240, 220, 180), rgb(50, 34, 30), Ears::Floppy,
                            Tail::Curl}});
    // AnimalLook is filled by position: three colours, ears, tail, then further values that may be
    // left off from the end and so keep their defaults. A value in the middle can't be left out,
    // which is why the cat writes false before its extra colour.
    e.push_back({41, "cat",
                 AnimalLook{rgb(236, 150, 70), rgb(250, 230, 200), rgb(220, 110, 120),
                            Ears::Pointed, Tail::Thin, false, rgb(200, 110, 50)}});
    e.push_back({42, "rabbit",
                 AnimalLook{rgb(240, 240, 236), rgb(250, 250, 250), rgb(220, 120, 140), Ears::Long,
                            Tail::Stub}});
    e.push_back({43, "squirrel",
                 AnimalLook{rgb(190, 100, 50), rgb(240, 210, 170), rgb(60, 40, 30), Ears::Pointed,
                            Tail::Bushy}});
    e.push_back({44, "fox",
                 AnimalLook{rgb(230, 120, 50), rgb(250, 240, 230), rgb(40, 30, 30), Ears::Pointed,
                            Tail::Bushy}});
    // This is the longest animal row, with nine values. The false is there only to hold its place,
    // so that the last true reaches the ninth member.
    e.push_back({45, "deer",
                 AnimalLook{rgb(170, 120, 70), rgb(236, 220, 190), rgb(40, 30, 30), Ears::Pointed,
                            Tail::Stub, true, rgb(240, 230, 210), false, true}});
    e.push_back({46, "bear cub",
                 AnimalLook{rgb(120, 80, 50), rgb(200, 160, 110), rgb(40, 30, 30), Ears::Round,
                            Tail::Stub, true}});
    // The 0 fills the place where the cat and the deer give an extra colour. Without it the last
    // true would land on the colour instead of on the flag after it.
    e.push_back({47, "boar",
                 AnimalLook{rgb(110, 90, 80), rgb(150, 130, 110), rgb(60, 40, 40), Ears::Pointed,
                            Tail::Thin, true, 0, true}});
    e.push_back({48, "hedgehog",
                 AnimalLook{rgb(140, 110, 90), rgb(230, 200, 170), rgb(40, 30, 30), Ears::Round,
                            Tail::Stub, false, rgb(90, 70, 60)}});
    e.push_back({49, "black cat",
                 AnimalLook{rgb(60, 56, 70), rgb(90, 86, 100), rgb(220, 110, 120), Ears::Pointed,
                            Tail::Thin}});
    // BirdLook is filled by position too. The chicken gives a fourth colour, while the seagull and
    // the bluebird stop after three and leave the rest at the defaults.
    e.push_back(
        {50, "chicken", BirdLook{kWhite, rgb(220, 220, 210), rgb(240, 170, 50), rgb(220, 40, 40)}});
    e.push_back({51, "seagull", BirdLook{kWhite, rgb(150, 160, 176), rgb(240, 190, 60)}});
    // The owl needs the flag in fifth place, so it has to write a 0 for the fourth colour first.
    e.push_back(
        {52, "owl", BirdLook{rgb(150, 110, 70), rgb(200, 170, 120), rgb(230, 180, 60), 0, true}});
    e.push_back({53, "bluebird", BirdLook{rgb(80, 140, 230), rgb(50, 90, 180), rgb(240, 180, 60)}});

    // Graphics 59 and 60 never turn toward the player who talks to them.
    e.push_back({59, "stone statue", person([](PersonLook& l) {
                     // A statue is a person painted in greys. Skin, hair, top and shoes are all
                     // named, because a part left out would fall back to the default colour meant
                     // for living people.
                     l.skin = rgb(170, 170, 176), l.hair = rgb(140, 140, 148);
                     l.hairStyle = Hair::Long, l.top = rgb(160, 160, 168), l.outfit = Outfit::Robe;
                     l.shoes = rgb(130, 130, 138);
                 })});
    e.push_back({60, "scarecrow", person([](PersonLook& l) {
                     l.skin = rgb(230, 210, 150), l.hair = rgb(230, 200, 90), l.hat = Hat::StrawHat;
                     l.hatColour = rgb(220, 190, 110), l.top = rgb(170, 80, 60);
                     l.vest = rgb(120, 100, 70), l.outfit = Outfit::Robe;
                     l.shoes = rgb(140, 100, 60);
                 })});
    // The wisp borrows the bird's shape, since a Look can only be a person, an animal or a bird.
    e.push_back({61, "wisp",
                 BirdLook{rgb(190, 230, 250), rgb(150, 200, 240), rgb(250, 250, 255), 0, false}});
    // The only bird row that goes on to a sixth value; the 0 and the false before it hold the
    // fourth and fifth places.
    e.push_back({62, "night lark",
                 BirdLook{rgb(60, 50, 90), rgb(40, 30, 70), rgb(240, 200, 80), 0, false, true}});
    // The robot is put together from the same parts as the townspeople, so drawPerson gives it the
    // usual four facings and three poses with no code of its own.
    e.push_back({63, "robot", person([](PersonLook& l) {
                     l.skin = rgb(170, 180, 190), l.hair = rgb(120, 130, 140),
                     l.hairStyle = Hair::Bald;
                     l.hat = Hat::Helmet, l.hatColour = rgb(150, 160, 170), l.glasses = true;
                     l.glassesColour = rgb(80, 220, 240), l.top = rgb(150, 160, 170);
                     l.bottom = rgb(110, 120, 130), l.shoes = rgb(90, 96, 104),
                     l.belt = rgb(230, 180, 50);
                 })});
    return e;
}

} // namespace

// Gives the names in table order, so a position in the list is not a graphic number: after 29
// townspeople at positions 0 to 28, position 29 holds graphic 34. Look entries up by their number.
const std::vector<GraphicName>& graphicNames() {
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls don't build the table again. C++ guarantees that the filling runs once
    // even if several threads make the first call together.
    static const std::vector<GraphicName> names = [] {
        std::vector<GraphicName> out;
        for (const Entry& e : entries()) out.push_back({e.graphic, e.name});
        return out;
    }();
    return names;
}

art::Image drawCharacterSheet() {
    // The sum runs from left to right in whole numbers, so kGraphics * 12 should divide evenly by
    // kPosesPerRow, or the last, partly filled row would get no height. kGraphics must also be
    // greater than the highest graphic in the table: 63 ends at image 767, which takes 64 graphics
    // of 12 images.
    art::Image sheet(kPosesPerRow * kPoseW, kGraphics * 12 / kPosesPerRow * kPoseH);
    for (const Entry& e : entries()) {
        for (int facing = 0; facing < 4; ++facing) {
            for (int pose = 0; pose < 3; ++pose) {
                // Each graphic owns twelve images in a row, three poses for each of four facings.
                // Graphic 5 has images 60 to 71: facing 2 with pose 1 is 60 + 6 + 1 = 67. Code
                // that picks a picture out of the sheet has to use the same order.
                const int image = 12 * e.graphic + 3 * facing + pose;
                // The remainder gives the column and the quotient the row, so a graphic's twelve
                // images simply run on along the sheet.
                const int x = (image % kPosesPerRow) * kPoseW, y = (image / kPosesPerRow) * kPoseH;
                // get_if gives null for a kind the look doesn't hold, so just one of these three
                // tests passes for each entry. A fourth kind added to Look would still compile
                // here but leave its cells undrawn until it gets a test of its own.
                if (const auto* p = std::get_if<PersonLook>(&e.look))
                    drawPerson(sheet, x, y, *p, facing, pose);
                if (const auto* a = std::get_if<AnimalLook>(&e.look))
                    drawAnimal(sheet, x, y, *a, facing, pose);
                if (const auto* b = std::get_if<BirdLook>(&e.look))
                    drawBird(sheet, x, y, *b, facing, pose);
            }
        }
    }
    return sheet;
}

} // namespace field_art
