// The map compiler between Tiled and the game's files: where a compiled fixture puts each
// field, exact round trips of random and crafted files, and every refusal with its reason.
#include "tools/nlmap/tiled_convert.h"
#include "ui/sjis.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

using nlohmann::json;

// A fixture that cannot be opened leaves the text empty, and json::parse throws on empty text, so
// the test fails at the load and not later with an empty document.
json loadFixture(const std::string& name) {
    std::ifstream in(std::string(NL_TEST_FIXTURES) + "/maps/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

std::string allOf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Sets a custom property by name. An entry already there has its type and value both replaced,
// which lets a test turn a bool into a string; otherwise a new entry is appended, so a misspelt
// name can be added beside the right one. An owner without "properties" works too: indexing
// creates a null, which loops zero times and becomes an array on push_back.
json& property(json& owner, const std::string& name, const std::string& type, json value) {
    for (auto& p : owner["properties"]) {
        if (p["name"] == name) {
            p["type"] = type;
            p["value"] = std::move(value);
            return owner;
        }
    }
    owner["properties"].push_back({{"name", name}, {"type", type}, {"value", std::move(value)}});
    return owner;
}

// Returns a reference into tmj, so edits through it change the document itself. It stays valid
// while only the object's own contents change; growing the "objects" array can move the object
// away. Only the "events" layer is searched, and the first match wins.
json& objectNamed(json& tmj, const std::string& name) {
    for (auto& layer : tmj["layers"]) {
        if (layer["name"] != "events") continue;
        for (auto& o : layer["objects"]) {
            if (o["name"] == name) return o;
        }
    }
    // Throwing stops the test here when a fixture object is renamed. There is no json element that
    // a reference could stand for, and a quiet fallback would let a damage function edit nothing.
    throw std::runtime_error("no object " + name);
}

json& layerNamed(json& tmj, const std::string& name) {
    for (auto& layer : tmj["layers"]) {
        if (layer["name"] == name) return layer;
    }
    throw std::runtime_error("no layer " + name);
}

// Reads a signed little-endian 16-bit value, low byte first. The bytes D7 FF give 0xFFD7, which
// the cast turns into -41. The offset is not checked against the size, so it must leave two bytes
// to read.
int16_t at16(const std::vector<uint8_t>& bytes, size_t offset) {
    return static_cast<int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// Four layers of 256 * 256 two-byte tiles take 524288 bytes, and 260 bytes of header follow, which
// puts the first event at 524548.
constexpr size_t kEventsAt = 524548;
// An event is four pages of 66 bytes, 264 in all, so event 1 page 1 starts at 524548 + 264 + 66 =
// 524878. With slots 0 to 512 the table ends at 524548 + 513 * 264 = 659980, where the name block
// begins.
size_t pageAt(int event, int page) {
    return kEventsAt + static_cast<size_t>(event) * 264 + static_cast<size_t>(page) * 66;
}

// The offsets here are plain numbers and do not come from MapFile. A field shifted alike in the
// writer and the reader would still pass a round trip, but it fails here.
TEST(TiledMap, FixtureFieldsLandWhereTheMapFilePutsThem) {
    Findings f;
    const auto map = compileTiledMap(loadFixture("cove.tmj"), f);
    ASSERT_TRUE(map) << allOf(f.errors);
    EXPECT_TRUE(f.warnings.empty()) << allOf(f.warnings);
    const auto bytes = writeMapFile(*map);

    // Ground: the cove's walls and grass from (100, 120); gid g is tile g - 1, gid 0 tile 0.
    EXPECT_EQ(at16(bytes, 2 * (120 * 256 + 100)), 2);
    // A cell's offset is its row times 256 plus its column, doubled for two-byte tiles: (101, 121)
    // is cell 31077, at byte 62154.
    EXPECT_EQ(at16(bytes, 2 * (121 * 256 + 101)), 1);
    EXPECT_EQ(at16(bytes, 2 * (132 * 256 + 103)), 3);
    EXPECT_EQ(at16(bytes, 2 * (0 * 256 + 0)), 0);
    // One layer is 65536 * 2 = 131072 bytes, so this is the same cell as the one at (101, 121)
    // above, one layer further on.
    EXPECT_EQ(at16(bytes, 131072 + 2 * (121 * 256 + 101)), 9); // overlay roof
    EXPECT_EQ(bytes[524288], 0);                               // worldMap false
    // Header values are 32 bits wide, so byte 8 is the third one, the same place the 3 takes in
    // the header text "0,0,3" used among the refusals.
    EXPECT_EQ(at16(bytes, 524288 + 8), 3);                     // floor damage

    // The baker: page 0 and a page 1 that takes page 0's bounds.
    const size_t baker = pageAt(1, 0);
    EXPECT_EQ(at16(bytes, baker + 0), 104);
    EXPECT_EQ(at16(bytes, baker + 2), 123);
    EXPECT_EQ(at16(bytes, baker + 6), 0);  // a character
    EXPECT_EQ(at16(bytes, baker + 8), 12); // graphic
    EXPECT_EQ(at16(bytes, baker + 10), 3); // facing left
    EXPECT_EQ(at16(bytes, baker + 12), 2); // animClass
    EXPECT_EQ(at16(bytes, baker + 14), 1); // speedClass
    EXPECT_EQ(at16(bytes, baker + 16), 2); // wanderClass
    EXPECT_EQ(at16(bytes, baker + 20), 102);
    EXPECT_EQ(at16(bytes, baker + 22), 123);
    EXPECT_EQ(at16(bytes, baker + 24), 106);
    EXPECT_EQ(at16(bytes, baker + 26), 124);
    // Eight two-byte conditions fill bytes 34 to 49 of a page, so the trigger follows at 50 and
    // the script label at 52. Unused slots are 0, as byte 38 shows after the two conditions 40 and
    // -41.
    EXPECT_EQ(at16(bytes, baker + 34), 40);
    EXPECT_EQ(at16(bytes, baker + 36), -41);
    EXPECT_EQ(at16(bytes, baker + 38), 0);
    EXPECT_EQ(at16(bytes, baker + 50), 0); // talk
    EXPECT_EQ(at16(bytes, baker + 52), 10);
    const size_t baker1 = pageAt(1, 1);
    EXPECT_EQ(at16(bytes, baker1 + 0), 0); // x and y belong to page 0
    EXPECT_EQ(at16(bytes, baker1 + 8), 13);
    EXPECT_EQ(at16(bytes, baker1 + 10), 1); // up
    EXPECT_EQ(at16(bytes, baker1 + 20), 102);
    EXPECT_EQ(at16(bytes, baker1 + 26), 124);
    EXPECT_EQ(at16(bytes, baker1 + 34), 41);
    EXPECT_EQ(at16(bytes, baker1 + 52), 11);
    EXPECT_EQ(at16(bytes, pageAt(1, 2) + 8), 0); // pages without properties stay empty
    // This is maxX, and it is 0 where page 0 has 106. Page 0's bounds pass on to a page that has
    // some property of its own, such as page 1, and not to a page with none.
    EXPECT_EQ(at16(bytes, pageAt(1, 2) + 24), 0);

    // The door: a tile-drawn touch event with the default bounds (the whole map).
    const size_t door = pageAt(2, 0);
    EXPECT_EQ(at16(bytes, door + 6), 1);
    EXPECT_EQ(at16(bytes, door + 8), 8);
    EXPECT_EQ(at16(bytes, door + 50), 1);
    EXPECT_EQ(at16(bytes, door + 20), 0);
    EXPECT_EQ(at16(bytes, door + 24), 255);
    EXPECT_EQ(at16(bytes, door + 26), 255);

    // The sparkle in the last slot; every other slot is empty.
    const size_t sparkle = pageAt(512, 0);
    EXPECT_EQ(at16(bytes, sparkle + 8), 600);
    EXPECT_EQ(at16(bytes, sparkle + 18), 1);
    EXPECT_EQ(at16(bytes, sparkle + 30), 1);
    EXPECT_EQ(at16(bytes, sparkle + 32), 100);
    // An x of -1 on page 0 marks an empty slot. Zero would not do, because (0, 0) is a valid
    // position.
    EXPECT_EQ(at16(bytes, pageAt(0, 0)), -1);
    EXPECT_EQ(at16(bytes, pageAt(3, 0)), -1);

    // The name block: Shift-JIS place name, file names.
    EXPECT_EQ(map->tilesetName(), "cove.tls");
    EXPECT_EQ(map->scriptName(), "cove.scr");
    // The name block holds 256-byte slots: the place name is the second, hence the + 256.
    EXPECT_EQ(bytes[659980 + 256], 0x82); // み in Shift-JIS is 82 DD
    EXPECT_EQ(bytes[659980 + 257], 0xDD);
    // The size counts Shift-JIS bytes, not characters; a kana such as み takes two.
    EXPECT_EQ(map->displayName().size(), 14u);
}

TEST(TiledTileset, FixtureTilesLandWhereTheTilesetFilePutsThem) {
    Findings f;
    const auto set = compileTiledTileset(loadFixture("cove.tsj"), f);
    ASSERT_TRUE(set) << allOf(f.errors);
    const auto bytes = writeTilesetFile(*set);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[128])), "tiles_cove.png");
    // The file opens with 256 bytes, the image name in the second 128 of them, and then gives each
    // tile 54 bytes. Inside a tile come the frame count at 0, the timer at 2, eight frame slots at
    // 4 to 19 and the attributes from 20. Tile 3 therefore starts at 256 + 162 = 418.
    auto tile = [](int k) { return 256 + static_cast<size_t>(k) * 54; };
    EXPECT_EQ(at16(bytes, tile(1) + 0), 1); // a still tile shows its own image
    EXPECT_EQ(at16(bytes, tile(1) + 4), 1);
    EXPECT_EQ(at16(bytes, tile(3) + 0), 3); // water: three frames on timer 2
    EXPECT_EQ(at16(bytes, tile(3) + 2), 2);
    EXPECT_EQ(at16(bytes, tile(3) + 4), 3);
    // Frames may name images above 511. Those extra images exist to be animation frames and have
    // no tile entry of their own in the game's file.
    EXPECT_EQ(at16(bytes, tile(3) + 6), 515);
    EXPECT_EQ(at16(bytes, tile(3) + 8), 516);
    EXPECT_EQ(at16(bytes, tile(3) + 10), 0);
    EXPECT_EQ(at16(bytes, tile(3) + 20 + 2 * 3), 1); // hazardous
    EXPECT_EQ(at16(bytes, tile(2) + 20), 1);         // blocked
    EXPECT_EQ(at16(bytes, tile(5) + 20 + 2 * 4), 1); // ladder
    EXPECT_EQ(at16(bytes, tile(6) + 20 + 2 * 4), 2); // slide
    EXPECT_EQ(at16(bytes, tile(7) + 20 + 2 * 4), 3); // counter
    EXPECT_EQ(at16(bytes, tile(8) + 20 + 2 * 2), 1); // solid object
    // Tiles the fixture gives no animation still need an entry showing their own image, up to the
    // last one, 511.
    EXPECT_EQ(at16(bytes, tile(511) + 4), 511);
}

TEST(TiledMap, AcceptsJumpPointsAndWarnsOfOnesThatBlock) {
    json tmj = loadFixture("cove.tmj");
    json& door = objectNamed(tmj, "door");
    property(door, "p0.graphic", "int", 600); // a tile-drawn 600 is a long-jump point
    Findings f;
    EXPECT_TRUE(compileTiledMap(tmj, f)) << allOf(f.errors);
    ASSERT_EQ(f.warnings.size(), 1u);
    EXPECT_EQ(f.warnings[0], "event 2 \"door\": p0 is a tile-drawn sparkle that blocks its tile, "
                             "so the party can never stand on it (set passThrough)");
    property(door, "p0.passThrough", "bool", true);
    // A second Findings keeps the first compile's warning out of this check. The door reference is
    // still valid, since only its own properties were edited in between.
    Findings quiet;
    EXPECT_TRUE(compileTiledMap(tmj, quiet));
    EXPECT_TRUE(quiet.warnings.empty());
}

TEST(TiledMap, WarnsWhenPaintedWithAnotherTilesetThanTheGameLoads) {
    json tmj = loadFixture("cove.tmj");
    tmj["tilesets"][0]["source"] = "../sets/forest.tsj";
    Findings f;
    // The mismatch is a warning and not an error: the map still compiles, since the tileset name
    // the game loads is a separate property from the one Tiled paints with.
    EXPECT_TRUE(compileTiledMap(tmj, f));
    ASSERT_EQ(f.warnings.size(), 1u);
    EXPECT_EQ(f.warnings[0],
              "map: is painted with \"../sets/forest.tsj\" but the game loads \"cove.tls\"");
}

// ---- round trips ----

json throughText(const json& doc) {
    // Going through the text and back brings tiledJsonText into the round trip, so a value lost in
    // the writing shows up as well as one lost in the conversion.
    return json::parse(tiledJsonText(doc));
}

// Compares the written bytes, so unused fields and stray bytes count as much as those the game
// reads. A failed ASSERT leaves only this helper, and a caller's loop goes on to its next seed.
void expectMapRoundTrip(const MapFile& map) {
    Findings out;
    const json doc = throughText(decompileMap(map, "set.tsj", out));
    Findings in;
    const auto back = compileTiledMap(doc, in);
    ASSERT_TRUE(back) << allOf(in.errors);
    EXPECT_TRUE(writeMapFile(*back) == writeMapFile(map));
}

void expectTilesetRoundTrip(const TilesetFile& set) {
    Findings out;
    const json doc = throughText(decompileTileset(set, "tiles.png", out));
    Findings in;
    const auto back = compileTiledTileset(doc, in);
    ASSERT_TRUE(back) << allOf(in.errors);
    EXPECT_TRUE(writeTilesetFile(*back) == writeTilesetFile(set));
}

// A map the compiler accepts, with every field filled at random, the unused bytes too.
MapFile randomMap(unsigned seed) {
    // A seed repeats the same map with the same standard library, but uniform_int_distribution may
    // give other numbers with another one. Adding or removing a draw changes everything drawn
    // after it.
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto any16 = [&] { return static_cast<int16_t>(pick(INT16_MIN, INT16_MAX)); };
    // Keeps v about one time in three and gives 0 otherwise. The argument is evaluated before the
    // call, so its random draw is used up either way.
    auto often0 = [&](int v) { return pick(0, 2) == 0 ? v : 0; };
    MapFile map;
    for (int l = 0; l < kMapLayers; ++l) {
        // Even seeds leave layers 2 and 3 unpainted and odd seeds fill them, so both forms of the
        // document are covered.
        if (l >= 2 && seed % 2 == 0) continue;
        for (auto& t : map.layers[static_cast<size_t>(l)]) t = static_cast<int16_t>(pick(0, 511));
    }
    map.header[kHeaderWorldMap] = pick(0, 1);
    map.header[kHeaderFloorDamage] = pick(-5, 100);
    // Odd seeds overwrite the whole header, the two values above included, with arbitrary 32-bit
    // numbers. The worldMap value is then usually neither 0 nor 1, and a plain bool could not
    // bring it back.
    if (seed % 2 == 1) {
        for (auto& h : map.header) h = static_cast<int32_t>(rng());
    }
    for (int e = 0; e < kMapEvents; ++e) {
        if (pick(0, 2) == 0) continue;
        auto& ev = map.events[static_cast<size_t>(e)];
        for (int p = 0; p < kEventPages; ++p) {
            EventPage& page = ev.pages[static_cast<size_t>(p)];
            // Page 0 is always filled in full, since its x decides whether the slot is in use and
            // later pages may copy its bounds. For the others, 2 is a full page with page 0's
            // bounds and 3 a full page with bounds of its own.
            const int shape = p == 0 ? 3 : pick(0, 3);
            if (shape == 0) continue; // an empty page
            if (shape == 1) {         // only bounds, the same as page 0's
                page.minX = ev.pages[0].minX;
                page.minY = ev.pages[0].minY;
                page.maxX = ev.pages[0].maxX;
                page.maxY = ev.pages[0].maxY;
                continue;
            }
            // On page 0 this is the event's position and must lie on the map or the compiler
            // refuses it. Later pages may hold any value there, and it has to survive.
            page.x = static_cast<int16_t>(p == 0 ? pick(0, 255) : often0(any16()));
            page.y = static_cast<int16_t>(p == 0 ? pick(0, 255) : often0(any16()));
            page.unused4 = static_cast<int16_t>(often0(any16()));
            // A quarter of the pages get an arbitrary value, because any nonzero number means
            // drawn as a tile, and a 7 must not come back as 1.
            page.drawnAsTile = static_cast<int16_t>(pick(0, 3) == 0 ? any16() : pick(0, 1));
            // The valid range depends on drawnAsTile, so that field must be set first: tiles take
            // 0 to 511, characters 0 to 63, and both accept the sparkles 600 and 601.
            page.graphic = static_cast<int16_t>(pick(0, 9) == 0         ? pick(600, 601)
                                                : page.drawnAsTile != 0 ? pick(0, 511)
                                                                        : pick(0, 63));
            page.facing = static_cast<int16_t>(pick(0, 3));
            page.animClass = static_cast<int16_t>(pick(0, 5));
            page.speedClass = static_cast<int16_t>(pick(0, 5));
            page.wanderClass = static_cast<int16_t>(pick(0, 4));
            page.passThrough = static_cast<int16_t>(often0(any16()));
            page.hidden = static_cast<int16_t>(pick(0, 1));
            page.blinking = static_cast<int16_t>(often0(pick(-3, 3)));
            page.translucency = static_cast<int16_t>(often0(pick(0, 255)));
            const bool copyBounds = shape == 2 && p > 0;
            // Minimum and maximum are drawn separately, so minX can exceed maxX. The compiler
            // checks each bound only against 0 to 255.
            page.minX = copyBounds ? ev.pages[0].minX : static_cast<int16_t>(pick(0, 255));
            page.minY = copyBounds ? ev.pages[0].minY : static_cast<int16_t>(pick(0, 255));
            page.maxX = copyBounds ? ev.pages[0].maxX : static_cast<int16_t>(pick(0, 255));
            page.maxY = copyBounds ? ev.pages[0].maxY : static_cast<int16_t>(pick(0, 255));
            // Fills none to all eight slots from the front. -32768 is left out because the
            // compiler refuses it.
            const int conditions = pick(0, 8);
            for (int c = 0; c < conditions; ++c)
                page.conditions[static_cast<size_t>(c)] = static_cast<int16_t>(pick(-32767, 32767));
            page.trigger = static_cast<int16_t>(pick(0, 1));
            page.scriptLabel = static_cast<int16_t>(pick(0, 32767));
            for (auto& u : page.unused54) u = static_cast<int16_t>(often0(any16()));
        }
    }
    // Each entry must have a Shift-JIS form, as the result of toSjisExact is dereferenced
    // unchecked below, and a glyph, or the compiler refuses the name. At two bytes each, 20 kana
    // make 40 bytes, under the limit of 63.
    const char* kana[] = {"み", "な", "と", "ま", "ち", "の", "い", "り", "え", "も", "ー"};
    std::string place;
    for (int i = pick(0, 20); i > 0; --i) place += kana[pick(0, 10)];
    map.setTilesetName("set" + std::to_string(seed) + ".tls");
    map.setDisplayName(*toSjisExact(place));
    map.setScriptName(seed % 3 == 0 ? "" : "place.scr");
    if (seed % 2 == 1) { // bytes after the names, which only the raw block keeps
        // Byte 300 is 44 bytes into the place name's slot. The longest name here ends with its
        // terminator at byte 40 of the slot, so this byte never changes the name itself.
        map.names[300] = 7;
        map.names[4351] = static_cast<char>(0xFF);
    }
    return map;
}

TEST(TiledMap, RandomMapsComeBackByteForByte) {
    // Seeds 1 and 3 bring random headers, four painted layers and stray name bytes, 2 and 4 the
    // plain forms, and 3 is also the one with no script name.
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        expectMapRoundTrip(randomMap(seed));
    }
}

TEST(TiledMap, CraftedMapsComeBackByteForByte) {
    MapFile empty; // no events, no names, nothing painted
    expectMapRoundTrip(empty);

    MapFile edges;
    edges.header[kHeaderWorldMap] = 5;      // not 1: not an overworld, kept through the header
    edges.events[0].pages[0] = EventPage{}; // the player's slot at (0, 0) with all bounds 0
    edges.events[512].pages[0].x = 255;
    edges.events[512].pages[0].y = 255;
    // Zeros between the numbers must keep their places: dropping them would move the 9 and the 1
    // to other slots.
    edges.events[512].pages[0].conditions = {5, -7, 0, 9, 0, 0, 0, 1};
    edges.events[512].pages[3].facing = 2; // a page of one field, bounds taken from page 0
    edges.events[512].pages[3].minX = 0;
    edges.events[512].pages[3].maxX = 255;
    edges.events[512].pages[3].maxY = 255;
    edges.events[7].pages[0] = {.x = 3, .y = 4};
    edges.events[7].pages[2] = {.x = -1, .y = 9};                // unused x, y of a later page
    edges.events[9].pages[0] = {.x = -1, .y = 40, .graphic = 3}; // empty, yet holding bytes
    edges.events[9].pages[2].scriptLabel = 4;
    edges.setTile(0, 255, 255, 511);
    // Layer 2 stays empty beneath this tile, so a painted layer has to be found even above an
    // unpainted one.
    edges.setTile(3, 0, 0, 1);
    ASSERT_TRUE(edges.setDisplayName("\x82\xDD\x82\xC8")); // みな
    edges.names[2 * 256 + 200] = 'x';                      // after a terminator
    expectMapRoundTrip(edges);
}

TilesetFile randomTileset(unsigned seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    TilesetFile set;
    set.setImage("tiles_" + std::to_string(seed) + ".png");
    if (seed % 2 == 0) {
        for (auto& c : set.unused) c = static_cast<char>(pick(0, 255));
        // The name "tiles_2.png" ends at byte 11, so this last byte of the 128 is outside the text
        // but still part of the file.
        set.imageName[127] = 'z';
    }
    for (int k = 0; k < kTileKinds; ++k) {
        TileInfo& t = set.tiles[static_cast<size_t>(k)];
        const int shape = pick(0, 3);
        // Shape 0 is a still tile with its own image, the form an untouched tile compiles to. The
        // others take any count, including 0.
        t.frameCount = static_cast<int16_t>(shape == 0 ? 1 : pick(0, 8));
        // A count of 0 still fills one frame slot, leaving a value the game's count does not cover
        // but the round trip must keep. The explicit int is needed because frameCount is an
        // int16_t and std::max wants one type.
        for (int i = 0; i < std::max<int>(t.frameCount, 1); ++i)
            t.frames[static_cast<size_t>(i)] = static_cast<int16_t>(shape == 0 ? k : pick(0, 1023));
        // With fewer than eight frames, slot 7 lies past the count. Its value can be outside 0 to
        // 1023, so it cannot travel as an animation frame.
        if (shape == 3 && t.frameCount < 8)
            t.frames[7] = static_cast<int16_t>(pick(INT16_MIN, INT16_MAX));
        t.frameTimer = static_cast<int16_t>(pick(0, 31));
        for (auto& a : t.attr) a = static_cast<int16_t>(pick(0, 3) == 0 ? pick(-9, 9) : 0);
    }
    return set;
}

TEST(TiledTileset, RandomAndCraftedTilesetsComeBackByteForByte) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        expectTilesetRoundTrip(randomTileset(seed));
    }
    // The compiler refuses a tileset without imageName, so an empty name must still be written out
    // as a property.
    expectTilesetRoundTrip(TilesetFile{}); // all zero: no frames, no image name
    TilesetFile odd;
    // The second bytes of タ and イ are 0x5E and 0x43, which alone are ASCII characters, so the name
    // only converts correctly when bytes are read in pairs.
    odd.setImage("\x83\x5E\x83\x43\x83\x8B.png"); // タイル.png
    // One frame, but of another image than the tile's own, so it cannot be taken for the default
    // still tile and dropped.
    odd.tiles[9] = {.frameCount = 1, .frames = {700}};
    odd.tiles[10] = {.frameCount = 8, .frames = {1, 2, 3, 4, 5, 6, 7, 1023}};
    // The words ladder, slide and counter stand for 1 to 3. A 9 has no word and must come back by
    // its number.
    odd.tiles[11].attr[kAttrTileKind] = 9;
    expectTilesetRoundTrip(odd);
}

TEST(TiledMap, DecompiledMapsReadAsTiledWritesThem) {
    MapFile map;
    map.setTile(0, 1, 0, 4);
    map.events[3].pages[0] = {.x = 2, .y = 5, .facing = 3, .minX = 0, .maxX = 255, .maxY = 255};
    map.events[3].pages[1] = {.graphic = 4, .maxX = 255, .maxY = 255, .trigger = 1};
    Findings f;
    const json doc = decompileMap(map, "../tilesets/town.tsj", f);
    EXPECT_EQ(doc["tilesets"][0]["source"], "../tilesets/town.tsj");
    EXPECT_EQ(doc["layers"][0]["name"], "ground");
    EXPECT_EQ(doc["layers"][0]["data"][1], 5); // gid = tile + 1
    EXPECT_EQ(doc["layers"][0]["data"][0], 0); // tile 0 is an empty cell
    // The events come third here because layers 2 and 3 are unpainted and left out of the
    // document.
    const json& object = doc["layers"][2]["objects"][0];
    // Tiled places objects in pixels, and a tile is 16 wide: column 2 is 32 and row 5 is 80.
    EXPECT_EQ(object["x"], 32);
    EXPECT_EQ(object["y"], 80);
    std::map<std::string, json> props;
    for (const auto& p : object["properties"]) props[p["name"]] = p["value"];
    EXPECT_EQ(props["event"], 3);
    EXPECT_EQ(props["p0.facing"], "left");
    EXPECT_EQ(props["p1.trigger"], "touch");
    EXPECT_EQ(props["p1.graphic"], 4);
    EXPECT_EQ(props.count("p1.minX"), 0u); // taken from page 0
    EXPECT_EQ(props.count("p0.minX"), 0u); // the whole map
    // The exact count shows that fields at their default value, and pages 2 and 3, add no
    // properties of their own.
    EXPECT_EQ(props.size(), 4u);
    // One line per map row.
    const std::string text = tiledJsonText(doc);
    EXPECT_NE(text.find("\n    0,5,0,0"), std::string::npos);
}

// ---- refusals ----

struct Refusal {
    const char* what;
    // Makes one change to a copy of the intact fixture. It is a std::function and not a plain
    // function pointer because some cases capture local values.
    std::function<void(json&)> damage;
    std::string says; // part of the error line
};

TEST(TiledMap, RefusesWhatTheGameWouldMisread) {
    const json fixture = loadFixture("cove.tmj");
    const std::string tooLong(256, 'a');
    const Refusal cases[] = {
        {"position outside", [](json& m) { objectNamed(m, "baker")["x"] = 256 * 16; },
         "event 1 \"baker\": position (256, 123) is outside the map"},
        {"negative position", [](json& m) { objectNamed(m, "door")["y"] = -16; },
         "event 2 \"door\": position (108, -1) is outside the map"},
        {"event number too high",
         [](json& m) { property(objectNamed(m, "door"), "event", "int", 513); },
         "object \"door\" (id 2): event 513 is outside 0..512"},
        {"event number twice", [](json& m) { property(objectNamed(m, "door"), "event", "int", 1); },
         "event 1 \"door\": event 1 is given twice (also object \"baker\")"},
        {"no event number", [](json& m) { objectNamed(m, "door")["properties"].erase(0); },
         "object \"door\" (id 2): has no property 'event'"},
        {"more events than slots",
         [](json& m) {
             json& objects = layerNamed(m, "events")["objects"];
             // A copy and not a reference, because push_back can move the array's elements while
             // the loop adds to it. The fixture's three objects and these 600 make the 603 in the
             // message.
             const json one = objects[0];
             for (int i = 0; i < 600; ++i) objects.push_back(one);
         },
         "603 objects: a map holds at most 512 events"},
        {"misspelt page property",
         [](json& m) { property(objectNamed(m, "baker"), "p0.grafic", "int", 3); },
         "event 1 \"baker\": unknown property 'p0.grafic' (did you mean 'p0.graphic'?)"},
        {"page beyond 3",
         [](json& m) { property(objectNamed(m, "baker"), "p4.graphic", "int", 3); },
         "unknown property 'p4.graphic'"},
        {"misspelt map property", [](json& m) { property(m, "wordMap", "bool", true); },
         "map properties: unknown property 'wordMap' (did you mean 'worldMap'?)"},
        {"facing word",
         [](json& m) { property(objectNamed(m, "baker"), "p1.facing", "string", "north"); },
         "p1.facing \"north\" is not one of down, up, right, left"},
        {"character graphic",
         [](json& m) { property(objectNamed(m, "baker"), "p0.graphic", "int", 64); },
         "p0.graphic 64 is not a character graphic (0..63) or a sparkle (600, 601)"},
        {"tile graphic",
         [](json& m) { property(objectNamed(m, "door"), "p0.graphic", "int", 512); },
         "p0.graphic 512 is not a tile number (0..511) or a sparkle (600, 601)"},
        {"speed class",
         [](json& m) { property(objectNamed(m, "baker"), "p0.speedClass", "int", 6); },
         "p0.speedClass 6 is outside 0..5"},
        {"bounds outside",
         [](json& m) { property(objectNamed(m, "baker"), "p1.maxX", "int", 256); },
         "p1.maxX 256 is outside 0..255"},
        {"nine conditions",
         [](json& m) {
             property(objectNamed(m, "baker"), "p0.conditions", "string", "1,2,3,4,5,6,7,8,9");
         },
         "p0.conditions holds 9 numbers, at most 8 fit"},
        {"condition text",
         [](json& m) { property(objectNamed(m, "baker"), "p0.conditions", "string", "40;41"); },
         "p0.conditions \"40;41\" is not a list of whole numbers"},
        {"flag beyond the flags",
         [](json& m) { property(objectNamed(m, "baker"), "p0.conditions", "string", "-32768"); },
         "-32768 is outside -32767..32767"},
        {"trigger word",
         [](json& m) { property(objectNamed(m, "door"), "p0.trigger", "string", "step"); },
         "p0.trigger \"step\" is not one of talk, touch"},
        {"bool as text",
         [](json& m) { property(objectNamed(m, "door"), "p0.drawnAsTile", "string", "yes"); },
         "p0.drawnAsTile must be true or false"},
        {"place name too long",
         [](json& m) {
             // 32 letters and 18 kana are only 50 characters but 32 + 36 = 68 bytes, so this fails
             // only if the length is counted in Shift-JIS bytes.
             property(m, "displayName", "string",
                      std::string(32, 'a') + "みなとまちのいりえのおくのおくのおく");
         },
         "bytes in Shift-JIS; saves and jump points keep at most 63"},
        {"file name too long", [&](json& m) { property(m, "script", "string", tooLong); },
         "script \"" + tooLong.substr(0, 8)},
        {"no Shift-JIS form", [](json& m) { property(m, "displayName", "string", "みなと🐟"); },
         "displayName \"みなと🐟\": \"🐟\" has no Shift-JIS form"},
        {"no glyph", [](json& m) { property(m, "displayName", "string", "港町"); },
         "displayName: \"港\" has no glyph"},
        {"worldMap against header",
         [](json& m) {
             property(m, "worldMap", "bool", true);
             // The header's first number is the worldMap value, here 0, which contradicts the true
             // set just above.
             property(m, "header", "string", "0,0,3");
         },
         "worldMap disagrees with header"},
        {"tile number", [](json& m) { layerNamed(m, "ground")["data"][256 * 121 + 101] = 513; },
         "layer \"ground\": the tile at (101, 121) is tile number 512, outside 0..511"},
        {"flipped tile",
         [](json& m) {
             // Tiled keeps flip flags in the top bits of a gid: this is gid 2 flipped
             // horizontally. Two such tiles check that the error names the first and counts the
             // rest.
             layerNamed(m, "overlay")["data"][5] = 0x80000002LL;
             layerNamed(m, "overlay")["data"][6] = 0x80000002LL;
         },
         "the tile at (5, 0) is flipped or rotated, which the game cannot show (and 1 more tiles)"},
        {"short layer", [](json& m) { layerNamed(m, "overlay")["data"].erase(0); },
         "layer \"overlay\": must hold 65536 tiles"},
        {"narrow layer", [](json& m) { layerNamed(m, "overlay")["width"] = 128; },
         "layer \"overlay\": width must be 256 (it is 128)"},
        {"compressed layer", [](json& m) { layerNamed(m, "overlay")["encoding"] = "base64"; },
         "store the layer data as CSV"},
        {"unknown layer", [](json& m) { layerNamed(m, "overlay")["name"] = "roofs"; },
         "layer \"roofs\": is not a layer of the game"},
        {"no ground", [](json& m) { layerNamed(m, "ground")["name"] = "layer2"; },
         "map: has no tile layer \"ground\""},
        {"small map", [](json& m) { m["width"] = 64; }, "map: width must be 256 (it is 64)"},
        {"second tileset",
         [](json& m) {
             m["tilesets"].push_back({{"firstgid", 600}, {"source", "b.tsj"}});
         },
         "map: must use exactly one tileset"},
        {"first gid", [](json& m) { m["tilesets"][0]["firstgid"] = 2; },
         "tileset: firstgid must be 1"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the intact fixture, so an error can only come from its own damage.
        json tmj = fixture;
        c.damage(tmj);
        Findings f;
        EXPECT_FALSE(compileTiledMap(tmj, f));
        // Looks for the text anywhere in the joined errors, so a case may quote part of a line and
        // the damage may cause further errors.
        EXPECT_NE(allOf(f.errors).find(c.says), std::string::npos) << allOf(f.errors);
    }
}

TEST(TiledTileset, RefusesWhatTheGameWouldMisread) {
    const json fixture = loadFixture("cove.tsj");
    // Finds a tile's entry or adds an empty one, since a tileset need not list every tile. The
    // json& return type matters: without it the lambda would return a copy and the damage would be
    // lost.
    auto tile = [](json& t, int id) -> json& {
        for (auto& e : t["tiles"]) {
            if (e["id"] == id) return e;
        }
        t["tiles"].push_back({{"id", id}, {"properties", json::array()}});
        return t["tiles"].back();
    };
    const Refusal cases[] = {
        {"misspelt tile property", [&](json& t) { property(tile(t, 2), "blockd", "bool", true); },
         "tile 2: unknown property 'blockd' (did you mean 'blocked'?)"},
        {"misspelt tileset property", [&](json& t) { property(t, "imagename", "string", "x.png"); },
         "unknown property 'imagename' (did you mean 'imageName'?)"},
        {"properties on an extra image",
         [&](json& t) { property(tile(t, 600), "blocked", "bool", true); },
         "tile 600: is an extra image (512..1023)"},
        {"tile id beyond the image",
         [&](json& t) {
             t["tiles"].push_back({{"id", 1024}});
         },
         "a tile entry without an id 0..1023"},
        {"nine frames",
         [&](json& t) {
             json& a = tile(t, 3)["animation"];
             // The fixture's water already has three frames, so six more make nine, one past the
             // eight slots a tile has.
             for (int i = 0; i < 6; ++i) a.push_back({{"tileid", 517 + i}, {"duration", 200}});
         },
         "tile 3: the animation must have 1 to 8 frames (it has 9)"},
        {"frame timer", [&](json& t) { property(tile(t, 3), "frameTimer", "int", 32); },
         "tile 3: frameTimer 32 is outside 0..31"},
        {"tile kind word", [&](json& t) { property(tile(t, 5), "tileKind", "string", "ladr"); },
         "tileKind \"ladr\" is not one of ladder, slide, counter"},
        {"attr against blocked", [&](json& t) { property(tile(t, 2), "attr", "string", "0,0,0"); },
         "tile 2: blocked disagrees with attr"},
        {"image name too long",
         [&](json& t) { property(t, "imageName", "string", std::string(128, 'i')); },
         "takes 128 bytes in Shift-JIS, the game keeps at most 127"},
        {"no image name", [&](json& t) { t["properties"] = json::array(); }, "has no imageName"},
        {"columns", [&](json& t) { t["columns"] = 16; }, "tileset: columns must be 32 (it is 16)"},
        {"tile size", [&](json& t) { t["tilewidth"] = 32; }, "tilewidth must be 16"},
        {"image collection", [&](json& t) { t.erase("image"); }, "must be made of one image"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        json tsj = fixture;
        c.damage(tsj);
        Findings f;
        // A refusal means no tileset at all comes back, not a partly filled one, so a caller
        // cannot write it out by mistake.
        EXPECT_FALSE(compileTiledTileset(tsj, f));
        EXPECT_NE(allOf(f.errors).find(c.says), std::string::npos) << allOf(f.errors);
    }
}

} // namespace
