// The field's default content: the pictures have the sizes the field cuts them into, the
// character sheet is packed and holds the four companions, and the first places can be walked
// the way the story needs (doors, exits and shops reachable; the ravine only by a long jump).
#include "data/pack_codec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <array>
#include <deque>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

const std::string kGame = NL_GAME_DIR;
const std::string kMaps = std::string(NL_SOURCE_DIR) + "/content/maps/";
constexpr int kSize = 256;

struct Surface {
    SDL_Surface* s = nullptr;
    explicit Surface(SDL_Surface* loaded) {
        if (loaded) s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface() { SDL_FreeSurface(s); }
    uint32_t rgb(int x, int y) const {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    }
    bool inkIn(int x0, int y0, int w, int h) const {
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                if (rgb(x, y) != 0) return true;
            }
        }
        return false;
    }
};

TEST(FieldPictures, HaveTheSizesTheFieldCutsThemInto) {
    const struct {
        const char* file;
        int w, h;
    } cases[] = {
        {"img/tiles_town.png", 512, 512},   {"img/tiles_island.png", 512, 512},
        {"img/tiles_forest.png", 512, 512}, {"img/black.png", 512, 512},
        {"img/edge_l1.png", 40, 240},       {"img/edge_r1.png", 40, 240},
        {"img/wakka.bmp", 96, 16},          {"img/fldbreak.png", 768, 96},
        {"system/telep.png", 192, 16},      {"img/lader.png", 160, 80},
        {"img/camera.png", 128, 16},        {"system/system0.png", 16, 16},
    };
    for (const auto& c : cases) {
        Surface img(IMG_Load((kGame + "/" + c.file).c_str()));
        ASSERT_NE(img.s, nullptr) << c.file;
        EXPECT_EQ(img.s->w, c.w) << c.file;
        EXPECT_EQ(img.s->h, c.h) << c.file;
    }
    // The ground of tile 0 is drawn opaque: no pixel of it may be the transparent black.
    Surface zero(IMG_Load((kGame + "/system/system0.png").c_str()));
    ASSERT_NE(zero.s, nullptr);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) EXPECT_NE(zero.rgb(x, y), 0u) << x << "," << y;
    }
}

// The character sheet as the field expands it (no picture when it is not stored compressed).
Surface loadCharacterSheet() {
    std::ifstream in(kGame + "/system/chargrp.png", std::ios::binary);
    const std::vector<uint8_t> packed((std::istreambuf_iterator<char>(in)), {});
    PackCodec codec;
    std::vector<uint8_t> png;
    if (packed.empty() || codec.expand(packed, png) != kPackOk) return Surface(nullptr);
    return Surface(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
}

TEST(CharacterSheet, IsPackedAndHoldsEveryPoseOfTheCompanions) {
    const Surface sheet = loadCharacterSheet();
    ASSERT_NE(sheet.s, nullptr) << "the sheet must be stored compressed";
    EXPECT_EQ(sheet.s->w, 48 * 16);
    EXPECT_EQ(sheet.s->h, 16 * 32);
    auto poseHasInk = [&](int image) {
        return sheet.inkIn((image % 48) * 16, (image / 48) * 32, 16, 32);
    };
    // Graphics 34-37 are the companions a new game walks with; 1 and 16 a townsman and the thug.
    for (int g : {1, 16, 34, 35, 36, 37, 40}) {
        for (int pose = 0; pose < 12; ++pose)
            EXPECT_TRUE(poseHasInk(12 * g + pose)) << g << "/" << pose;
        // A walking step differs from standing, and each facing differs from the others.
        for (int f = 0; f < 4; ++f) {
            const int stand = 12 * g + 3 * f + 1, step = stand - 1;
            bool differs = false;
            for (int y = 0; y < 32 && !differs; ++y) {
                for (int x = 0; x < 16 && !differs; ++x) {
                    differs = sheet.rgb((stand % 48) * 16 + x, (stand / 48) * 32 + y) !=
                              sheet.rgb((step % 48) * 16 + x, (step / 48) * 32 + y);
                }
            }
            EXPECT_TRUE(differs) << "graphic " << g << " facing " << f << " does not step";
        }
    }
    // Graphic 0 means "not drawn": its poses stay empty.
    for (int pose = 0; pose < 12; ++pose) EXPECT_FALSE(poseHasInk(pose));
}

// A tileset's walking attributes as the .tsj gives them.
struct TileAttributes {
    std::set<int> blocked;
    std::set<int> counters;
    std::set<int> solid;
};

json readJson(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    return json::parse(in, nullptr, false);
}

TileAttributes readTileset(const std::string& name) {
    TileAttributes a;
    const json ts = readJson(kMaps + name + ".tsj");
    for (const json& tile : ts["tiles"]) {
        for (const json& p : tile.value("properties", json::array())) {
            if (p["name"] == "blocked" && p["value"] == true)
                a.blocked.insert(tile["id"].get<int>());
            if (p["name"] == "solidObject" && p["value"] == true)
                a.solid.insert(tile["id"].get<int>());
            if (p["name"] == "tileKind" && p["value"] == "counter")
                a.counters.insert(tile["id"].get<int>());
        }
    }
    a.blocked.insert(0); // tile 0 always blocks
    return a;
}

struct EventInfo {
    int number = 0;
    std::string name;
    int x = 0, y = 0;
    std::map<std::string, json> props;
    bool flag(const std::string& key) const {
        auto it = props.find(key);
        return it != props.end() && it->second == true;
    }
};

// A map as the field sees it for walking: ground tiles, and the tiles blocked by events that
// are drawn as tiles.
struct Place {
    std::string name;
    TileAttributes tiles;
    std::vector<int> ground;
    std::vector<int> overlay;
    std::vector<EventInfo> events;

    int tileAt(int x, int y) const { return ground[y * kSize + x]; }
    bool walkable(int x, int y) const {
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) return false;
        if (tiles.blocked.count(tileAt(x, y))) return false;
        for (const EventInfo& e : events) {
            if (e.x == x && e.y == y && e.flag("p0.drawnAsTile") && !e.flag("p0.passThrough"))
                return false;
        }
        return true;
    }
    // Every tile a walk from (x, y) reaches.
    std::vector<char> reach(int x, int y) const {
        std::vector<char> seen(kSize * kSize, 0);
        std::deque<std::pair<int, int>> todo{{x, y}};
        seen[y * kSize + x] = 1;
        while (!todo.empty()) {
            auto [cx, cy] = todo.front();
            todo.pop_front();
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = cx + dx, ny = cy + dy;
                if (!walkable(nx, ny) || seen[ny * kSize + nx]) continue;
                seen[ny * kSize + nx] = 1;
                todo.push_back({nx, ny});
            }
        }
        return seen;
    }
    const EventInfo& event(const std::string& eventName) const {
        for (const EventInfo& e : events) {
            if (e.name == eventName) return e;
        }
        ADD_FAILURE() << name << " has no event " << eventName;
        static EventInfo none;
        return none;
    }
};

Place readPlace(const std::string& name) {
    Place p;
    p.name = name;
    const json map = readJson(kMaps + name + ".tmj");
    EXPECT_EQ(map["width"], kSize);
    EXPECT_EQ(map["height"], kSize);
    const std::string tileset = map["tilesets"][0]["source"];
    p.tiles = readTileset(tileset.substr(0, tileset.size() - 4));
    for (const json& layer : map["layers"]) {
        if (layer["name"] == "ground" || layer["name"] == "overlay") {
            std::vector<int> tiles;
            for (int gid : layer["data"]) tiles.push_back(gid > 0 ? gid - 1 : 0);
            (layer["name"] == "ground" ? p.ground : p.overlay) = tiles;
        }
        if (layer["name"] == "events") {
            for (const json& o : layer["objects"]) {
                EventInfo e;
                e.name = o["name"];
                e.x = o["x"].get<int>() / 16;
                e.y = o["y"].get<int>() / 16;
                for (const json& prop : o["properties"]) e.props[prop["name"]] = prop["value"];
                e.number = e.props["event"].get<int>();
                p.events.push_back(e);
            }
        }
    }
    EXPECT_EQ(p.ground.size(), static_cast<size_t>(kSize * kSize)) << name;
    EXPECT_EQ(p.overlay.size(), static_cast<size_t>(kSize * kSize)) << name;
    return p;
}

class FirstPlace : public ::testing::TestWithParam<const char*> {};

// What every place must hold for the field to read it the way it was drawn.
TEST_P(FirstPlace, EventsAndTilesAreWhereTheFieldCanUseThem) {
    const Place p = readPlace(GetParam());
    for (int t : p.ground) ASSERT_LT(t, 512) << "ground paints only tile kinds";
    for (int t : p.overlay) ASSERT_LT(t, 512) << "the overlay paints only tile kinds";
    std::set<int> numbers;
    for (const EventInfo& e : p.events) {
        SCOPED_TRACE(std::string(GetParam()) + ": " + e.name);
        EXPECT_TRUE(numbers.insert(e.number).second) << "event number used twice";
        EXPECT_GE(e.number, 1);
        EXPECT_LE(e.number, 512);
        const bool sprite = !e.flag("p0.drawnAsTile") && e.props.count("p0.graphic");
        if (sprite) {
            // People and animals start on a tile they can stand on, inside their bounds.
            EXPECT_TRUE(p.walkable(e.x, e.y)) << "starts on a blocked tile";
            if (e.props.count("p0.minX")) {
                EXPECT_GE(e.x, e.props.at("p0.minX").get<int>());
                EXPECT_LE(e.x, e.props.at("p0.maxX").get<int>());
                EXPECT_GE(e.y, e.props.at("p0.minY").get<int>());
                EXPECT_LE(e.y, e.props.at("p0.maxY").get<int>());
            }
        }
        if (e.props.count("p0.trigger") && e.props.at("p0.trigger") == "touch") {
            EXPECT_TRUE(p.walkable(e.x, e.y)) << "a step trigger the party cannot step on";
        }
    }
}

// Every person or animal a page of a place shows is drawn on the character sheet: a graphic
// left empty would make that event invisible.
TEST_P(FirstPlace, EveryCharacterGraphicItUsesIsDrawn) {
    const Place p = readPlace(GetParam());
    const Surface sheet = loadCharacterSheet();
    ASSERT_NE(sheet.s, nullptr);
    for (const EventInfo& e : p.events) {
        for (int page = 0; page < 4; ++page) {
            const std::string key = "p" + std::to_string(page) + ".";
            if (!e.props.count(key + "graphic") || e.flag(key + "drawnAsTile")) continue;
            const int g = e.props.at(key + "graphic").get<int>();
            if (g <= 0 || g >= 64) continue; // 0 is not drawn, 600 and 601 are sparkles
            const int standing = 12 * g + 1;
            EXPECT_TRUE(sheet.inkIn((standing % 48) * 16, (standing / 48) * 32, 16, 32))
                << GetParam() << ": " << e.name << " (page " << page << ") shows graphic " << g
                << ", which the sheet leaves empty";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, FirstPlace,
                         ::testing::Values("town", "townhouse", "island", "forest"));

TEST(Town, FromTheStartEveryDoorAndTheRoadOutCanBeReached) {
    const Place town = readPlace("town");
    ASSERT_TRUE(town.walkable(115, 132)) << "a new game starts here";
    const auto seen = town.reach(115, 132);
    for (const EventInfo& e : town.events) {
        if (e.props.count("p0.trigger") && e.props.at("p0.trigger") == "touch") {
            EXPECT_TRUE(seen[e.y * kSize + e.x]) << e.name;
        }
    }
    // The pier's end lies beyond a one-tile gap: only a long jump gets there.
    const EventInfo& chest = town.event("pier chest");
    EXPECT_FALSE(seen[(chest.y - 1) * kSize + chest.x]);
    EXPECT_TRUE(seen[(chest.y - 6) * kSize + chest.x]);
}

TEST(Townhouse, EveryShopkeeperIsReachedAcrossTheCounter) {
    const Place house = readPlace("townhouse");
    for (const char* keeper : {"shopkeeper", "healer", "blacksmith", "crafter", "record keeper"}) {
        const EventInfo& k = house.event(keeper);
        // The player talks from two tiles below, over a counter tile.
        EXPECT_TRUE(house.tiles.counters.count(house.tileAt(k.x, k.y + 1))) << keeper;
        ASSERT_TRUE(house.walkable(k.x, k.y + 2)) << keeper;
        bool fromTheMat = false;
        for (const EventInfo& mat : house.events) {
            if (mat.name.find("mat") == std::string::npos) continue;
            fromTheMat = fromTheMat || house.reach(mat.x, mat.y)[(k.y + 2) * kSize + k.x];
        }
        EXPECT_TRUE(fromTheMat) << keeper << " cannot be reached from a door mat";
    }
}

TEST(Forest, TheRavineNeedsALongJumpAndTheGladeABrokenBoulder) {
    const Place forest = readPlace("forest");
    const EventInfo& out = forest.event("way out");
    const auto seen = forest.reach(out.x, out.y);
    auto reachable = [&](const char* name) {
        const EventInfo& e = forest.event(name);
        bool near = false;
        for (auto [dx, dy] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
            near = near || seen[(e.y + dy) * kSize + e.x + dx];
        }
        return near;
    };
    EXPECT_TRUE(reachable("ledge chest")) << "up the vine ladder";
    EXPECT_TRUE(reachable("しば"));
    EXPECT_TRUE(reachable("boulder"));
    EXPECT_FALSE(reachable("ravine chest")) << "the far side must need a jump";
    EXPECT_FALSE(reachable("glade chest")) << "the boulder must close the glade";
    // The narrow place: blocked, not solid, one tile wide, free ground on both sides.
    EXPECT_TRUE(forest.walkable(145, 110));
    EXPECT_FALSE(forest.walkable(145, 112));
    EXPECT_FALSE(forest.tiles.solid.count(forest.tileAt(145, 112)));
    EXPECT_TRUE(forest.walkable(145, 113));
}

TEST(Island, EveryPlaceMarkerCanBeReachedFromTheTown) {
    const Place island = readPlace("island");
    const EventInfo& town = island.event("town");
    const auto seen = island.reach(town.x, town.y);
    for (const char* place :
         {"whispering forest", "ice cave", "old factory", "old ruins", "night tower"}) {
        const EventInfo& e = island.event(place);
        EXPECT_TRUE(seen[e.y * kSize + e.x]) << place;
    }
}

} // namespace
