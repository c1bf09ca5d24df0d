// Entering maps: reading the map file through its temporary expanded copy, the tileset and its
// pictures, which page of each event is in force, and the block map.
#include "data/game_folder.h"
#include "data/pack_codec.h"
#include "data/packed_files.h"
#include "field/field_peers.h"
#include "field/field_scene.h"
#include "field/field_scripts.h"
#include "party/event_flags.h"
#include "party/game_state.h"
#include "platform/kit.h"
#include "platform/service.h"
#include "ui/message_system.h"
#include "ui/screen_transition.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// False means only that the file could not be opened. An empty or short file still returns true,
// so callers must check the length, as the map and tileset readers do through their complete flag.
// If opening fails, the buffer is left untouched.
bool readWholeFile(const std::string& gamePath, std::vector<uint8_t>& bytes) {
    std::FILE* f = GameFolder{}.open(gamePath, "rb");
    if (f == nullptr) return false;
    bytes.clear();
    uint8_t block[65536];
    size_t n = 0;
    while ((n = std::fread(block, 1, sizeof block, f)) > 0)
        bytes.insert(bytes.end(), block, block + n);
    std::fclose(f);
    return true;
}

std::string shown(const std::string& gamePath) {
    return DxNativePath(gamePath.c_str());
}

// A page's flag conditions: +n needs flag n set, -n needs it clear; the first 0 ends the list.
bool conditionsHold(const EventPage& page, const EventFlags& flags) {
    // For example, 5, -7, 0 holds while flag 5 is set and flag 7 is clear. A list that begins with
    // 0 has no conditions and always holds.
    for (int16_t c : page.conditions) {
        if (c == 0) break;
        const int n = c > 0 ? c : -c;
        if ((flags.test(n) != 0) != (c > 0)) return false;
    }
    return true;
}

// The first page is exempt from the blank test, so an event whose first page has no conditions
// always has a page to fall back on.
bool pageHolds(const EventPage& page, int p, const EventFlags& flags) {
    // A later page left blank in the editor never takes over from the ones below it.
    if (p > 0 && page.conditions[0] == 0 && page.graphic == 0 && page.facing == 0) return false;
    return conditionsHold(page, flags);
}

} // namespace

// Loads the map if it can, then places the player in any case: when loading fails, the party is
// set down at the given tile of the map already in memory.
void FieldScene::enterMap(int mapNumber, TilePos at, int facing, bool keepFlags) {
    tint_ = {};
    GameState& game = state();
    const bool known = mapNumber >= 0 && mapNumber < static_cast<int>(game.texts.size());
    std::string name;
    if (known) {
        const auto& text = game.texts[static_cast<size_t>(mapNumber)];
        // A name may fill its whole array without an ending zero, so the length is limited to the
        // array's size.
        name.assign(text.data(), strnlen(text.data(), text.size()));
    }
    if (!known) {
        std::fprintf(stderr, "nightlark: map number %d does not exist; staying on this map\n",
                     mapNumber);
    } else if (name.empty()) {
        std::fprintf(stderr, "nightlark: map %d has no file in the map list; staying on this map\n",
                     mapNumber);
    } else {
        loadMap(name, keepFlags);
    }
    // The player's wandering bounds are the whole map, whatever was loaded.
    FieldActor& player = actors_[kPlayerActor];
    player.minX = 0;
    player.minY = 0;
    player.maxX = kMapSize - 1;
    player.maxY = kMapSize - 1;

    // This must come after loadMap, whose resetActors leaves every actor, the player included,
    // inactive, hidden and at tile 0, 0.
    player.placeAt(at);
    player.facing = static_cast<int16_t>(facing);
    player.offsetX = player.offsetY = 0;
    player.velocityX = player.velocityY = 0;
    player.stepFrames = 0;
    player.moving = 0; // a step cut short by the map change must not go on in the new map
    player.drawnAsTile = 0;
    player.active = 1;
    player.hidden = 0;
    player.animCounter = 2;
    player.graphic = game.progress[kFieldLeaderGraphic];
    // A jump under way on the old map is dropped; otherwise playerControl would carry it on here.
    jumpCounter_ = 0;
    jumpHeight_ = 0;
    jumpStepRunning_ = false;

    // Has to be set before rebuildMarks, which picks the radar marks by this number.
    game.progress[kMapId] = mapNumber;
    for (FieldEffect& e : effects_) e.counter = 0;
    if (ScreenTransition* transition = fieldPeers().transition) transition->startCatch();
    // With these two values the next step rebuilds the nearby list from the new events at once and
    // may start the entry script.
    entryScriptStarted_ = false;
    nearbyTimer_ = 0;
    rebuildMarks();
    // Comes last because the camera is set on the player's new tile.
    resetCamera();
}

// Expands the packed map into a temporary file, reads that back and checks it. Only `out` is
// written, and it may hold an incomplete map when the result is false, so the caller must then
// throw it away.
bool FieldScene::readMap(const std::string& name, MapFile& out) const {
    const std::string packed = "map\\" + name;
    const std::string temp(PackedFiles::kMapTemp);
    const PackStatus status = codec_->convertFile(packed, temp, true);
    std::vector<uint8_t> bytes;
    const bool opened = readWholeFile(temp, bytes);
    // The temporary file is deleted before any check, so that it does not stay behind when reading
    // fails.
    DxDeleteFile(temp.c_str());
    if (status != kPackOk || !opened) {
        std::fprintf(stderr,
                     "nightlark: map %s could not be %s (status %d); staying on the previous "
                     "map\n",
                     shown(packed).c_str(), status == kPackCannotOpen ? "opened" : "expanded",
                     status);
        return false;
    }
    bool complete = false;
    out = readMapFile(bytes, &complete);
    if (!complete) {
        std::fprintf(stderr,
                     "nightlark: map %s is %zu bytes, not %zu; staying on the previous map\n",
                     shown(packed).c_str(), bytes.size(), kMapFileBytes);
        return false;
    }
    return true;
}

bool FieldScene::loadMap(const std::string& name, bool keepFlags) {
    // Entering the map that is already loaded changes nothing here: the events keep their places
    // and the map's local flags are not cleared, whatever keepFlags says.
    if (name == loadedMap_) return true;
    // The whole file is read before anything changes, so a damaged map leaves the map the
    // party stands on as it was, events and flags included.
    MapFile file;
    if (!readMap(name, file)) return false;

    resetActors();
    // Must happen before activatePages, because the flags decide which pages are in force.
    if (!keepFlags) flags().clearMapLocal();
    GameState& game = state();
    game.refreshOnMenuExit();
    loadedMap_ = name;
    // From here on `file` has been moved from; later steps read the map through map_.
    map_.takeMap(std::move(file));
    if (map_.worldMap())
        game.progress[kStateBits] |= kStateJumpRegisterAllowed;
    else
        game.progress[kStateBits] &= ~kStateJumpRegisterAllowed;

    // The order of these steps matters: buildBlockMap needs the events' positions and graphics
    // from their pages, and the tile kinds from the new tileset.
    activatePages(true);
    loadTileset(map_.file.tilesetName());
    if (FieldScripts* scripts = fieldPeers().scripts) scripts->loadScript(map_.file.scriptName());
    buildBlockMap();

    const std::string display = map_.file.displayName();
    std::vector<char> codes(display.size() + 1);
    MessageSystem::encodeText(display.c_str(), codes.data());
    displayNameCodes_ = codes.data();
    return true;
}

// The tileset data and its picture are remembered separately, so two tilesets that share a picture
// do not load it twice. A failure before takeTileset leaves the old name in place, and the next
// map that names the tileset tries again.
void FieldScene::loadTileset(const std::string& name) {
    if (name == loadedTileset_) return;
    const std::string path = "map\\" + name;
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes)) {
        std::fprintf(stderr, "nightlark: tileset %s is missing; keeping the previous tiles\n",
                     shown(path).c_str());
        return;
    }
    bool complete = false;
    const TilesetFile tileset = readTilesetFile(bytes, &complete);
    if (!complete) {
        std::fprintf(stderr,
                     "nightlark: tileset %s is %zu bytes, not %zu; keeping the previous tiles\n",
                     shown(path).c_str(), bytes.size(), kTilesetFileBytes);
        return;
    }
    map_.takeTileset(tileset);
    loadedTileset_ = name;
    const std::string image = tileset.image();
    if (image != loadedImage_ && images_.loadTileImages(image)) loadedImage_ = image;
}

// Clears place, movement and visibility only. Graphics, speeds and scripts keep their old values
// until activatePage fills them in, which does no harm to the display because an inactive actor is
// not drawn.
void FieldScene::resetActors() {
    for (FieldActor& a : actors_) {
        a.active = 0;
        a.hidden = 1;
        a.x = a.y = 0;
        a.offsetX = a.offsetY = 0;
        a.velocityX = a.velocityY = 0;
        a.animCounter = a.animFrame = 0;
        a.stepFrames = 0;
        a.moving = 0;
    }
}

void FieldScene::activatePages(bool firstTime) {
    const EventFlags& eventFlags = flags();
    for (int e = 0; e < map_.eventCount; ++e) {
        const MapEvent& event = map_.file.events[static_cast<size_t>(e)];
        // An empty slot below the last event stays empty (the player's slot is never empty).
        if (e != kPlayerActor && event.pages[0].x == -1) continue;
        // The highest page whose conditions hold wins. When none holds, the actor is left alone:
        // it stays inactive after a map load, and later it keeps the page it had.
        for (int p = kEventPages - 1; p >= 0; --p) {
            if (pageHolds(event.pages[static_cast<size_t>(p)], p, eventFlags)) {
                activatePage(e, p, firstTime);
                break;
            }
        }
    }
}

// With firstTime the event is also placed and brought to rest. Otherwise only the page's
// properties change, so an event that has walked elsewhere keeps its place and facing.
void FieldScene::activatePage(int e, int p, bool firstTime) {
    FieldActor& a = actors_[static_cast<size_t>(e)];
    if (e == kPlayerActor) {
        a.graphic = state().progress[kFieldLeaderGraphic];
        return;
    }
    const MapEvent& event = map_.file.events[static_cast<size_t>(e)];
    const EventPage& page = event.pages[static_cast<size_t>(p)];
    if (firstTime) {
        // The starting place always comes from the first page, whichever page is in force.
        a.x = event.pages[0].x;
        a.y = event.pages[0].y;
        a.offsetX = a.offsetY = 0;
        a.velocityX = a.velocityY = 0;
        a.animCounter = a.animFrame = 0;
        a.active = 1;
        a.moving = 0;
        a.stepFrames = 0;
        a.facing = page.facing;
    }
    a.drawnAsTile = page.drawnAsTile;
    a.graphic = page.graphic;
    a.animDelay = static_cast<int16_t>(animDelayOfClass(page.animClass));
    a.speedClass = page.speedClass;
    a.wanderClass = page.wanderClass;
    a.passThrough = page.passThrough;
    a.minX = page.minX;
    a.minY = page.minY;
    a.maxX = page.maxX;
    a.maxY = page.maxY;
    a.hidden = page.hidden;
    a.blinking = page.blinking;
    a.translucency = page.translucency;
    a.trigger = page.trigger;
    a.scriptLabel = page.scriptLabel;
    a.stepFrames = 0;
}

// Starts from the ground and then lays the tile-drawn events over it, so an event's entry replaces
// that of the ground below. People are left out, since rebuildOccupancy follows them as they move.
void FieldScene::buildBlockMap() {
    map_.buildGroundBlocks();
    for (int e = 0; e < map_.eventCount; ++e) {
        const FieldActor& a = actors_[static_cast<size_t>(e)];
        if (!a.active || a.drawnAsTile != 1 || a.passThrough != 0 || !a.tile().insideMap())
            continue;
        map_.blockMap[static_cast<size_t>(a.y * kMapSize + a.x)] =
            map_.tileKind(a.graphic).solidObject() ? kBlockSolid : kBlockWall;
    }
}

// With the names empty, the next loadMap reads map, tileset and picture again even if they are the
// same as before.
void FieldScene::forgetMap() {
    loadedMap_.clear();
    loadedTileset_.clear();
    loadedImage_.clear();
}

void FieldScene::rebuildMarks() {
    for (RadarMark& m : marks_) m = {};
    const GameState& game = state();
    size_t n = 0;
    for (const MapMark& mark : game.mapMarks) {
        // Marks beyond the room in marks_ are dropped.
        if (n == marks_.size()) break;
        if (mark.key != game.progress[kMapId]) continue;
        // Filling from the front keeps the used marks together, as drawRadar expects; key2 becomes
        // the kind that selects the colour.
        marks_[n++] = {mark.x, mark.y, mark.key2};
    }
}

void FieldScene::resetCamera() {
    camera_.reset(actors_[kPlayerActor].tile());
}
