// A small world for field tests: a fresh kit on a fake window, a scratch game folder, the game
// state, flags and input, recorders for the scene links and the script seam, and the field
// itself, all installed as the game installs them. Fixture maps and tilesets are built here in
// code (fixtureTileset, openMap) and written as the game stores them, compressed.
#pragma once

#include "data/pack_codec.h"
#include "field/field_scene.h"
#include "field/field_scripts.h"
#include "field/map_file.h"
#include "party/event_flags.h"
#include "party/game_state.h"
#include "party/random_source.h"
#include "platform/kit.h"
#include "platform/kit_context.h"
#include "platform/service.h"
#include "tests/platform/fake_backend.h"
#include "tests/support/recording_scene_links.h"
#include "tests/support/temp_game_dir.h"
#include "tests/support/ui_world.h"
#include "ui/frame.h"
#include "ui/input.h"
#include "ui/sjis.h"

#include <cstring>
#include <string>
#include <vector>

// Tile kinds of the fixture tileset.
namespace fixture_tile {
constexpr int16_t kVoid = 0;
constexpr int16_t kFloor = 1;
constexpr int16_t kWall = 2; // blocked
constexpr int16_t kRock = 3; // blocked and a solid object: cannot be jumped over
constexpr int16_t kLadder = 4;
constexpr int16_t kSlide = 5;
constexpr int16_t kCounter = 6; // blocked, the player talks across it
constexpr int16_t kHazard = 7;
constexpr int16_t kWater = 8;    // blocked, not solid: a gap to jump over
constexpr int16_t kAnimated = 9; // two frames on timer 1
constexpr int16_t kRoof = 10;    // overlay
} // namespace fixture_tile

// Map numbers the fixture's map list knows.
constexpr int kFixtureMap = 1;
constexpr int kOtherFixtureMap = 2;
constexpr int kOverworldFixtureMap = 3;
constexpr int kMissingFixtureMap = 4;
constexpr int kDamagedFixtureMap = 5;

inline TilesetFile fixtureTileset() {
    using namespace fixture_tile;
    TilesetFile t;
    t.setImage("tiles_fixture.png");
    for (int k = 0; k < kTileKinds; ++k) {
        TileInfo& info = t.tiles[static_cast<size_t>(k)];
        info.frameCount = 1;
        info.frames[0] = static_cast<int16_t>(k);
    }
    auto attr = [&t](int16_t tile, int index) -> int16_t& {
        return t.tiles[static_cast<size_t>(tile)].attr[static_cast<size_t>(index)];
    };
    attr(kVoid, kAttrBlocked) = 0; // the file says walkable; the game blocks it anyway
    attr(kWall, kAttrBlocked) = 1;
    attr(kRock, kAttrBlocked) = 1;
    attr(kRock, kAttrSolidObject) = 1;
    attr(kLadder, kAttrTileKind) = kTileKindLadder;
    attr(kSlide, kAttrTileKind) = kTileKindSlide;
    attr(kCounter, kAttrBlocked) = 1;
    attr(kCounter, kAttrTileKind) = kTileKindCounter;
    attr(kHazard, kAttrHazardous) = 1;
    attr(kWater, kAttrBlocked) = 1;
    TileInfo& animated = t.tiles[kAnimated];
    animated.frameCount = 2;
    animated.frameTimer = 1;
    animated.frames = {kAnimated, 600};
    return t;
}

// A map of floor everywhere with the fixture tileset and no events.
inline MapFile openMap(const char* utf8DisplayName = "ふくろこうじ") {
    MapFile map;
    std::fill(map.layers[0].begin(), map.layers[0].end(), fixture_tile::kFloor);
    map.setTilesetName("fixture.tls");
    map.setDisplayName(toSjis(utf8DisplayName));
    map.setScriptName("fixture.scr");
    return map;
}

// A person standing at (x, y) with page 0 only, wandering nowhere unless told.
inline EventPage& placePerson(MapFile& map, int event, int x, int y, int16_t graphic = 5) {
    EventPage& p = map.events[static_cast<size_t>(event)].pages[0];
    p = EventPage{};
    p.x = static_cast<int16_t>(x);
    p.y = static_cast<int16_t>(y);
    p.graphic = graphic;
    p.speedClass = kStandingSpeedClass;
    p.animClass = 2;
    p.minX = 0;
    p.minY = 0;
    p.maxX = 255;
    p.maxY = 255;
    return p;
}

// Game buttons as the joypad bits of the default assignment.
namespace pad {
constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8, kTriangle = 16, kCircle = 32, kCross = 64,
              kSquare = 128, kL = 1024, kR = 2048;
}

class RecordingScripts : public FieldScripts {
public:
    struct Start {
        int label, subSection, actor;
        bool operator==(const Start&) const = default;
    };
    void loadScript(const std::string& file) override { loaded.push_back(file); }
    void start(int label, int subSection, int actor) override {
        starts.push_back({label, subSection, actor});
    }
    bool running() const override { return runningNow; }
    std::vector<std::string> loaded;
    std::vector<Start> starts;
    bool runningNow = false;
};

inline std::ostream& operator<<(std::ostream& out, const RecordingScripts::Start& s) {
    return out << "script(label " << s.label << ", sub " << s.subSection << ", actor " << s.actor
               << ")";
}

class FieldWorld : public UiWorld {
public:
    FieldWorld() {
        ChangeWindowMode(1);
        DxInit();
        DxSetTransparentColour(0, 0, 0);
        field.setRandom(&random);
        setMapName(kFixtureMap, "fixture.map");
        setMapName(kOtherFixtureMap, "other.map");
        setMapName(kOverworldFixtureMap, "world.map");
        setMapName(kMissingFixtureMap, "missing.map");
        setMapName(kDamagedFixtureMap, "damaged.map");
        writeTileset(fixtureTileset());
        programState.gameMode = GameMode::Field;
    }

    void setMapName(int map, const char* name) {
        auto& text = game.texts[static_cast<size_t>(map)];
        text.fill(0);
        std::strncpy(text.data(), name, text.size() - 1);
    }
    // Writes a map file as the game stores it (compressed) under map\.
    void writeMap(const std::string& name, const MapFile& map) {
        std::vector<uint8_t> packed;
        PackCodec codec;
        const std::vector<uint8_t> raw = writeMapFile(map);
        codec.compress(raw, packed);
        dir.write("map/" + name, packed);
    }
    void writeTileset(const TilesetFile& tileset, const std::string& name = "fixture.tls") {
        dir.write("map/" + name, writeTilesetFile(tileset));
    }
    // Writes the map as fixture.map and enters it.
    void enter(const MapFile& map, TilePos at, int facing = kFaceDown, int number = kFixtureMap) {
        writeMap(std::string(game.texts[static_cast<size_t>(number)].data()), map);
        field.enterMap(number, at, facing, false);
    }
    // One field frame with these buttons held (pad bits); presses are edges from the last frame.
    void frame(int held = 0) {
        const uint8_t keys[256] = {};
        input.update(keys, held);
        field.frame();
    }
    void frames(int n, int held = 0) {
        for (int i = 0; i < n; ++i) frame(held);
    }
    // Frames until the player stands still (at most `limit`); returns the frames run.
    int walkUntilIdle(int held, int limit = 64) {
        int n = 0;
        do {
            frame(n == 0 ? held : 0);
            ++n;
        } while (field.actor(0).moving && n < limit);
        return n;
    }
    FieldActor& player() { return field.actor(kPlayerActor); }
    const Surface& screen() const { return kitContext().backBuffer; }

    KitGuard kit;
    TempGameDir dir;
    EventFlags flags;
    SeededRandom random{7};
    GameState game{flags, random};
    FieldScene field;
    Input input;
    RecordingSceneLinks links;
    RecordingScripts scripts;

private:
    Service<EventFlags>::Scope flagsScope_{flags};
    Service<GameState>::Scope gameScope_{game};
    Service<FieldScene>::Scope fieldScope_{field};
    Service<FieldLink>::Scope fieldLinkScope_{field};
    Service<Input>::Scope inputScope_{input};
    Service<SceneLinks>::Scope linksScope_{links};
    Service<FieldScripts>::Scope scriptsScope_{scripts};
};
