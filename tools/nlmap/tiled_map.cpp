// Tiled maps (.tmj) into map files and back: the ground and overlay layers, the events as
// objects whose properties carry the four pages, and the map properties.
#include "tools/nlmap/event_names.h"
#include "tools/nlmap/tiled_convert.h"
#include "ui/glyph_codes.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

using nlohmann::json;

// Tiled gives object positions in pixels; objectTile divides by this and eventObjects multiplies
// by it.
constexpr int kTilePixels = 16;
constexpr int kLastTile = 511; // tile numbers a map paints
// The position in this list is the layer's index in MapFile::layers, for reading as well as
// writing, so reordering the names would swap the layers of a map.
const char* const kLayerNames[kMapLayers] = {"ground", "overlay", "layer2", "layer3"};
// Entries must stand in the order of their values, because addPage picks the word with the facing
// value as the index: facing 2 writes "right".
constexpr Keyword kFacings[] = {{"down", 0}, {"up", 1}, {"right", 2}, {"left", 3}};
constexpr Keyword kTriggers[] = {{"talk", 0}, {"touch", 1}};
// unused4 and the six 16-bit values of unused54 make 7; x and y in front make 9 for the later
// pages. compilePage and addPage must keep this order, or the values land in other fields after a
// round trip.
constexpr size_t kPage0Unused = 7; // offset 4 and the 12 bytes at 54
constexpr size_t kPageUnused = 9;  // pages 1..3 also leave x and y unused

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

// Reads 256 and 256.0 alike; a missing key, a fraction such as 256.5 or a value that is not a
// number gives an empty result. The limit of 1e12 keeps the cast from double within the range of
// int64_t.
std::optional<int64_t> wholeNumber(const json& j, const char* key) {
    if (!j.contains(key)) return std::nullopt;
    const json& v = j[key];
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_float() && std::floor(v.get<double>()) == v.get<double>() &&
        std::fabs(v.get<double>()) < 1e12) {
        return static_cast<int64_t>(v.get<double>());
    }
    return std::nullopt;
}

// A size Tiled writes: must be there (when required) and have the one value the game knows.
void expect(const json& j, const char* key, int64_t want, const std::string& where, Findings& f,
            bool required = true) {
    const auto v = wholeNumber(j, key);
    // An absent optional key passes. A key that is present but holds no whole number goes on to
    // the error, which then has no value to quote.
    if (!v && !required && !j.contains(key)) return;
    if (!v || *v != want) {
        f.error(where, std::string(key) + " must be " + std::to_string(want) +
                           (v ? " (it is " + std::to_string(*v) + ")" : ""));
    }
}

void readTileLayer(const json& layer, const std::string& where, std::vector<int16_t>& out,
                   Findings& f) {
    // A wrong size is recorded without stopping, so the checks below can still report their own
    // problems. `out` is later written by index and must already hold kMapLayerTiles numbers.
    expect(layer, "width", kMapSize, where, f);
    expect(layer, "height", kMapSize, where, f);
    // Tested before the data array, since an infinite map keeps its tiles in chunks and would
    // otherwise get the less helpful message about 65536 tiles.
    if (layer.contains("chunks")) {
        f.error(where, "is stored in chunks: the map must not be infinite");
        return;
    }
    // A layer without an encoding passes: its tiles are then a plain JSON array, the form the loop
    // below reads.
    if (layer.contains("encoding") && layer["encoding"] != "csv") {
        f.error(where, "store the layer data as CSV (Tiled: Map Properties, Tile Layer Format)");
        return;
    }
    if (!layer.contains("data") || !layer["data"].is_array() ||
        layer["data"].size() != static_cast<size_t>(kMapLayerTiles)) {
        f.error(where, "must hold 65536 tiles (256 x 256)");
        return;
    }
    const json& data = layer["data"];
    size_t bad = 0;
    std::string first;
    for (int i = 0; i < kMapLayerTiles; ++i) {
        const json& v = data[static_cast<size_t>(i)];
        // Anything but an integer becomes -1, which the range test below reports as not a tile.
        const int64_t gid = v.is_number_integer() ? v.get<int64_t>() : -1;
        std::string problem;
        if (gid < 0 || gid > 0xFFFFFFFFLL) {
            problem = "is not a tile";
        } else if ((gid & 0xF0000000LL) != 0) {
            // Tiled keeps its flip and rotation flags in the top four bits. They are tested before
            // the tile range, because 0x80000006 is tile 5 mirrored and would otherwise be
            // reported as a huge tile number.
            problem = "is flipped or rotated, which the game cannot show";
        } else if (gid > kLastTile + 1) {
            problem = "is tile number " + std::to_string(gid - 1) + ", outside 0..511";
        } else {
            // With firstgid 1, a gid is the tile number plus one: gid 6 is tile 5 and gid 512 is
            // tile 511. The empty cell (gid 0) and gid 1 both become tile 0.
            out[static_cast<size_t>(i)] = static_cast<int16_t>(gid == 0 ? 0 : gid - 1);
            continue;
        }
        if (bad++ == 0) {
            // Only the first bad tile is described, so a layer full of them doesn't flood the
            // output. Index 259 is column 3 of row 1.
            first = "the tile at (" + std::to_string(i % kMapSize) + ", " +
                    std::to_string(i / kMapSize) + ") " + problem;
        }
    }
    // The layer gives a single error however many tiles are bad; three bad tiles read as the first
    // one "and 2 more tiles".
    if (bad == 1) f.error(where, first);
    if (bad > 1) f.error(where, first + " (and " + std::to_string(bad - 1) + " more tiles)");
}

// A page's four bounds as one value, so that a default for absent bounds can be chosen in one
// step. compilePage and addPage must choose the same default, or bounds left out on writing come
// back different.
struct Bounds {
    int16_t minX, minY, maxX, maxY;
};

Bounds boundsOf(const EventPage& p) {
    return {p.minX, p.minY, p.maxX, p.maxY};
}

constexpr Bounds kWholeMap = {0, 0, kMapSize - 1, kMapSize - 1};

// The sparkles: 600 on the ground (a tile-drawn 600 is a long-jump point), 601 raised.
bool isSparkle(int64_t g) {
    return g == 600 || g == 601;
}

// One page from the properties p<n>.<field>. Pages 1..3 without any property stay empty.
void compilePage(PropertyBag& bag, int p, const EventPage& page0, EventPage& page) {
    const std::string k = "p" + std::to_string(p) + ".";
    // The reset makes absent properties read as the page's defaults, and it also wipes x and y;
    // readEvents therefore sets page 0's position after this call.
    page = EventPage{};
    // Going on for an unmentioned page would give it page 0's bounds, and it would no longer equal
    // an empty page. Page 0 has no such exit, as its absent bounds mean the whole map.
    if (p > 0 && !bag.hasPrefix(k)) return;
    auto i16 = [](int64_t v) { return static_cast<int16_t>(v); };

    // Read before the graphic, whose allowed range depends on it: graphic 100 is accepted for a
    // page drawn as a tile and refused for one drawn as a character.
    page.drawnAsTile = i16(bag.flag(k + "drawnAsTile").value_or(0));
    if (const auto g = bag.integer(k + "graphic", INT16_MIN, INT16_MAX)) {
        if (page.drawnAsTile != 0 && (*g < 0 || *g > kLastTile) && !isSparkle(*g)) {
            bag.error(k + "graphic " + std::to_string(*g) +
                      " is not a tile number (0..511) or a sparkle (600, 601), and " + k +
                      "drawnAsTile is set");
        } else if (page.drawnAsTile == 0 && (*g < 0 || *g > 63) && !isSparkle(*g)) {
            bag.error(k + "graphic " + std::to_string(*g) +
                      " is not a character graphic (0..63) or a sparkle (600, 601)");
        }
        page.graphic = i16(*g);
    }
    page.facing = i16(bag.keyword(k + "facing", kFacings, 0, 3).value_or(0));
    page.animClass = i16(bag.integer(k + "animClass", 0, 5).value_or(0));
    page.speedClass = i16(bag.integer(k + "speedClass", 0, 5).value_or(0));
    page.wanderClass = i16(bag.integer(k + "wanderClass", 0, 4).value_or(0));
    page.passThrough = i16(bag.flag(k + "passThrough").value_or(0));
    page.hidden = i16(bag.flag(k + "hidden").value_or(0));
    page.blinking = i16(bag.flag(k + "blinking").value_or(0));
    page.translucency = i16(bag.integer(k + "translucency", 0, 255).value_or(0));

    // Absent bounds: the whole map on page 0, page 0's bounds on the other pages.
    const Bounds fallback = p == 0 ? kWholeMap : boundsOf(page0);
    // For page 0, `page0` and `page` are the same object, already reset, which is why its fallback
    // is the whole map. For the other pages, page 0 must have been compiled first. If page 0 has
    // maxX 100 and page 1 gives no maxX, page 1 gets 100.
    page.minX = i16(bag.integer(k + "minX", 0, kMapSize - 1).value_or(fallback.minX));
    page.minY = i16(bag.integer(k + "minY", 0, kMapSize - 1).value_or(fallback.minY));
    page.maxX = i16(bag.integer(k + "maxX", 0, kMapSize - 1).value_or(fallback.maxX));
    page.maxY = i16(bag.integer(k + "maxY", 0, kMapSize - 1).value_or(fallback.maxY));

    // Flag numbers 1..32767, negative for "must be clear"; a 0 ends the list for the game.
    if (const auto c = bag.list(k + "conditions", 8, -32767, 32767)) {
        // A list shorter than eight leaves the remaining conditions at the zeros of the reset: 12
        // and -30 are followed by six zeros, and the first of those ends the list.
        for (size_t i = 0; i < c->size(); ++i) page.conditions[i] = i16((*c)[i]);
    }
    page.trigger = i16(bag.keyword(k + "trigger", kTriggers, 0, 1).value_or(0));
    page.scriptLabel = i16(bag.integer(k + "scriptLabel", 0, INT16_MAX).value_or(0));

    const size_t unusedCount = p == 0 ? kPage0Unused : kPageUnused;
    // Filled with zeros to the full count, since addPage trims the list it writes and a shorter
    // one must still supply a number for each field read below.
    std::vector<int64_t> u(unusedCount, 0);
    if (const auto list = bag.list(k + "unused", unusedCount, INT16_MIN, INT16_MAX))
        std::copy(list->begin(), list->end(), u.begin());
    size_t at = 0;
    // The later pages carry x and y as the first two unused numbers. Page 0 has no such entries,
    // because its x and y come from the object's position.
    if (p > 0) {
        page.x = i16(u[at++]);
        page.y = i16(u[at++]);
    }
    page.unused4 = i16(u[at++]);
    for (auto& v : page.unused54) v = i16(u[at++]);

    if (page.drawnAsTile != 0 && isSparkle(page.graphic) && page.passThrough == 0) {
        bag.warning("p" + std::to_string(p) +
                    " is a tile-drawn sparkle that blocks its tile, so the party can never stand "
                    "on it (set passThrough)");
    }
    if (p > 0 && page.conditions[0] == 0 && page.graphic == 0 && page.facing == 0) {
        bag.warning("p" + std::to_string(p) +
                    " has no conditions, graphic or facing: the game never uses such a page");
    }
}

// Where an event object stands, in tiles. A tile object is anchored at its bottom.
std::optional<std::pair<int64_t, int64_t>> objectTile(const json& obj) {
    if (!obj.contains("x") || !obj.contains("y") || !obj["x"].is_number() ||
        !obj["y"].is_number()) {
        return std::nullopt;
    }
    const double x = obj["x"].get<double>();
    double y = obj["y"].get<double>();
    // An object with a gid has its y at the bottom edge: y 48 with height 16 means the tile whose
    // top is at 32, which is row 2. Without the subtraction it would land one row too low.
    if (obj.contains("gid") && obj.contains("height") && obj["height"].is_number())
        y -= obj["height"].get<double>();
    // Rounds down instead of towards zero, so that an object at x -1 falls in column -1 and is
    // refused; a plain cast would move it into column 0. An object at x 40 stands in column 2.
    return std::pair{static_cast<int64_t>(std::floor(x / kTilePixels)),
                     static_cast<int64_t>(std::floor(y / kTilePixels))};
}

// Reads each object into a fresh MapEvent and copies it to the slot its 'event' property names, so
// slots without an object keep what the map held. Problems are recorded and reading goes on, which
// lets one run report the faults of many objects.
void readEvents(const json& layer, MapFile& map, Findings& f) {
    const std::string where = "layer \"events\"";
    if (!layer.contains("objects") || !layer["objects"].is_array()) {
        f.error(where, "holds no list of objects");
        return;
    }
    const json& objects = layer["objects"];
    if (objects.size() > static_cast<size_t>(kMapEvents)) {
        f.error(where, std::to_string(objects.size()) +
                           " objects: a map holds at most 512 events (1..512) and the "
                           "player's slot 0");
    }
    // `taken` marks the slots already filled, and `owner` keeps the object names so that a
    // duplicate can be reported together with the object that came first.
    std::array<std::string, kMapEvents> owner;
    std::array<bool, kMapEvents> taken{};
    for (const json& obj : objects) {
        if (!obj.is_object()) continue;
        const std::string name = obj.value("name", std::string());
        const std::string id = obj.contains("id") ? obj["id"].dump() : std::string("?");
        PropertyBag bag(obj.contains("properties") ? &obj["properties"] : nullptr,
                        "object " + inQuotes(name) + " (id " + id + ")", f);
        // Presence is asked separately from the value, so an event number that is there but
        // unusable is not also reported as missing.
        const bool numbered = bag.has("event");
        const auto number = bag.integer("event", 0, kMapEvents - 1);
        if (!numbered) bag.error("has no property 'event' (the event number 1..512)");
        // -1 stands for no usable number. Such an object still goes through the checks below and
        // is dropped just before it would be stored.
        const int n = number ? static_cast<int>(*number) : -1;
        // From here on, messages name the object by its event number, which is easier to find than
        // the Tiled id.
        if (number) bag.rename("event " + std::to_string(n) + " " + inQuotes(name));

        MapEvent event;
        // A slot marked empty that still holds bytes (only decompiled files have one): it keeps
        // them, and its x stays -1.
        const bool emptySlot = bag.flag("emptySlot").value_or(0) != 0;
        const auto tile = objectTile(obj);
        if (!tile) {
            bag.error("has no position");
        } else if (emptySlot) {
            // The column is not checked, since -1 is stored in its place. The row is kept as it is
            // and has to fit 16 bits, though it may lie outside the map.
            if (tile->second < INT16_MIN || tile->second > INT16_MAX)
                bag.error("row " + std::to_string(tile->second) + " does not fit the map file");
        } else if (tile->first < 0 || tile->first >= kMapSize || tile->second < 0 ||
                   tile->second >= kMapSize) {
            bag.error("position (" + std::to_string(tile->first) + ", " +
                      std::to_string(tile->second) + ") is outside the map (0..255)");
        }
        // Runs upward from page 0, because the later pages take their absent bounds from the
        // finished page 0.
        for (int p = 0; p < kEventPages; ++p) compilePage(bag, p, event.pages[0], event.pages[p]);
        if (tile) {
            // Must come after the pages are compiled: compilePage resets page 0 and would erase a
            // position set earlier.
            event.pages[0].x = static_cast<int16_t>(emptySlot ? -1 : tile->first);
            event.pages[0].y = static_cast<int16_t>(tile->second);
        }
        bag.finish();
        if (n < 0) continue;
        // The first object keeps the slot; a later one with the same number is reported and not
        // stored.
        if (taken[static_cast<size_t>(n)]) {
            bag.error("event " + std::to_string(n) + " is given twice (also object " +
                      inQuotes(owner[static_cast<size_t>(n)]) + ")");
            continue;
        }
        taken[static_cast<size_t>(n)] = true;
        owner[static_cast<size_t>(n)] = name;
        map.events[static_cast<size_t>(n)] = event;
    }
}

void checkPlaceName(const std::string& sjis, Findings& f) {
    const std::string where = "map properties";
    // The name's field in the map file is wider than this limit, so a name can fit the file and
    // still be too long for a save.
    if (sjis.size() > kMaxPlaceNameBytes) {
        f.error(where, "displayName takes " + std::to_string(sjis.size()) +
                           " bytes in Shift-JIS; saves and jump points keep at most 63");
    }
    for (size_t i = 0; i < sjis.size();) {
        const auto c = static_cast<unsigned char>(sjis[i]);
        // In Shift-JIS a byte in 0x81..0x9F or 0xE0..0xFC opens a two-byte character. The bytes 82
        // A0 41 are thus tested as two characters, 82 A0 and 41; a byte-wise test would look up
        // halves of characters.
        const size_t width = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
        const std::string ch = sjis.substr(i, width);
        i += width;
        if (encodeGlyphCodes(ch).empty()) {
            f.error(where, "displayName: \"" + utf8Name(ch).value_or("?") +
                               "\" has no glyph in the game's font");
        }
    }
}

void readMapProperties(const json& tmj, MapFile& map, Findings& f) {
    PropertyBag bag(tmj.contains("properties") ? &tmj["properties"] : nullptr, "map properties", f);
    const auto header = bag.list("header", kMapHeaderInts, INT32_MIN, INT32_MAX);
    // A list shorter than the header fills its front and leaves the rest as it was. It is copied
    // before worldMap and floorDamage are read, so that both can be compared with it.
    if (header) std::copy(header->begin(), header->end(), map.header.begin());
    if (const auto world = bag.flag("worldMap")) {
        if (*world != 0 && *world != 1) {
            bag.error("worldMap must be true or false");
        } else if (header && (map.header[kHeaderWorldMap] == 1) != (*world == 1)) {
            // Both sides are reduced to "is 1 or not", as mapProperties writes them. A header
            // value of 5 therefore agrees with worldMap false, and the 5 from the header is what
            // stays in the map.
            bag.error("worldMap disagrees with header");
        } else if (!header) {
            map.header[kHeaderWorldMap] = *world;
        }
    }
    if (const auto damage = bag.integer("floorDamage", INT32_MIN, INT32_MAX)) {
        if (header && map.header[kHeaderFloorDamage] != *damage) {
            bag.error("floorDamage disagrees with header");
        }
        // Supplies the value when no header is given; when the header agrees, this writes the same
        // number again.
        map.header[kHeaderFloorDamage] = static_cast<int32_t>(*damage);
    }

    const auto tileset = bag.sjisText("tileset", kMaxFileNameBytes);
    const auto place = bag.sjisText("displayName", kMaxFileNameBytes);
    const auto script = bag.sjisText("script", kMaxFileNameBytes);
    if (const auto raw = bag.bytes("rawNames", kMapNameBlockBytes)) {
        // The block is taken whole because it can hold bytes the three names do not show, such as
        // leftovers behind a terminator. The names given as text then serve as a cross-check and
        // are not stored themselves.
        std::copy(raw->begin(), raw->end(), map.names.begin());
        auto agree = [&](const std::optional<std::string>& given, const std::string& stored,
                         const char* name) {
            // A name that was not given is not compared: mapProperties leaves a name out when it
            // has no UTF-8 form, and rawNames alone carries it then.
            if (given && *given != stored)
                bag.error(std::string(name) + " disagrees with rawNames");
        };
        agree(tileset, map.tilesetName(), "tileset");
        agree(place, map.displayName(), "displayName");
        agree(script, map.scriptName(), "script");
    } else {
        if (tileset) map.setTilesetName(*tileset);
        if (place) map.setDisplayName(*place);
        if (script) map.setScriptName(*script);
    }
    // Checks the name as stored in the map, which covers both a displayName property and a name
    // that came in through rawNames.
    checkPlaceName(map.displayName(), f);
    if (map.tilesetName().empty())
        bag.warning("no tileset: the game keeps the tiles of the map before");
    if (map.scriptName().empty())
        bag.warning("no script: the game keeps the script of the map before");
    bag.finish();
}

// The tileset the map is painted with in Tiled should be the one the game loads.
void warnOfOtherTileset(const json& tmj, const MapFile& map, Findings& f) {
    if (!tmj.contains("tilesets") || !tmj["tilesets"].is_array() || tmj["tilesets"].empty()) return;
    const json& used = tmj["tilesets"][0];
    if (!used.is_object() || !used.contains("source") || !used["source"].is_string()) return;
    std::string stored = map.tilesetName();
    // The game's names may use backslashes, which std::filesystem does not treat as separators on
    // every platform. Without the change the stem could include the folder.
    std::replace(stored.begin(), stored.end(), '\\', '/');
    const std::string painted = used["source"].get<std::string>();
    // Folder and extension are left out of the comparison: "../tiles/town.tsj" and "town.tls" both
    // give "town". The comparison is case-sensitive.
    const auto a = std::filesystem::path(painted).stem(), b = std::filesystem::path(stored).stem();
    if (!stored.empty() && a != b) {
        f.warning("map", "is painted with " + inQuotes(painted) + " but the game loads " +
                             inQuotes(map.tilesetName()));
    }
}

// ---- decompiling ----

json tileLayer(const std::vector<int16_t>& tiles, int id, const char* name, Findings& f) {
    std::vector<int64_t> gids(tiles.size());
    size_t bad = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Tile 0 is Tiled's empty cell; a negative number stays negative, so that it is refused.
        gids[i] = tiles[i] <= 0 ? tiles[i] : int64_t{tiles[i]} + 1;
        // Such tiles are written all the same, so nothing is hidden: tile 600 becomes gid 601,
        // which readTileLayer turns back into 600 and refuses.
        if (tiles[i] < 0 || tiles[i] > kLastTile) ++bad;
    }
    if (bad > 0) {
        f.warning("layer " + inQuotes(name), std::to_string(bad) +
                                                 " tiles hold numbers outside 0..511, which the "
                                                 "compiler refuses");
    }
    return {{"data", gids},    {"height", kMapSize}, {"id", id},
            {"name", name},    {"opacity", 1},       {"type", "tilelayer"},
            {"visible", true}, {"width", kMapSize},  {"x", 0},
            {"y", 0}};
}

void addPage(PropertyList& props, int p, const EventPage& page, const EventPage& page0) {
    // Matches the early exit in compilePage, where a page without properties reads back as an
    // empty one. Page 0 is not skipped, because its absent bounds mean the whole map: an all-zero
    // page 0 must have its zero bounds written.
    if (p > 0 && page == EventPage{}) return;
    const std::string k = "p" + std::to_string(p) + ".";
    // Remembered so that the bounds step at the end can tell whether any other property was
    // written for this page.
    const size_t before = props.size();
    auto addNonZero = [&](const char* field, int v) {
        if (v != 0) props.add(k + field, v);
    };
    if (page.drawnAsTile != 0) props.addFlag(k + "drawnAsTile", page.drawnAsTile);
    addNonZero("graphic", page.graphic);
    // Facing 0 is the default and gets no property, 1..3 are written as words, and another value
    // is written as a number so that it stays visible in the file.
    if (page.facing >= 1 && page.facing <= 3) {
        props.add(k + "facing", kFacings[page.facing].word);
    } else {
        addNonZero("facing", page.facing);
    }
    addNonZero("animClass", page.animClass);
    addNonZero("speedClass", page.speedClass);
    addNonZero("wanderClass", page.wanderClass);
    if (page.passThrough != 0) props.addFlag(k + "passThrough", page.passThrough);
    if (page.hidden != 0) props.addFlag(k + "hidden", page.hidden);
    if (page.blinking != 0) props.addFlag(k + "blinking", page.blinking);
    addNonZero("translucency", page.translucency);
    const auto conditions = trimmed(page.conditions);
    // When trimming leaves nothing, no property is written, and compilePage keeps the conditions
    // at zero.
    if (!conditions.empty()) props.add(k + "conditions", joinNumbers(conditions));
    if (page.trigger == 1) {
        props.add(k + "trigger", "touch");
    } else {
        addNonZero("trigger", page.trigger);
    }
    addNonZero("scriptLabel", page.scriptLabel);
    std::vector<int64_t> unused;
    // Page 0's x and y travel as the object's position; for the later pages this list is the one
    // place where they are kept.
    if (p > 0) unused = {page.x, page.y};
    unused.push_back(page.unused4);
    unused.insert(unused.end(), page.unused54.begin(), page.unused54.end());
    unused = trimmed(unused);
    if (!unused.empty()) props.add(k + "unused", joinNumbers(unused));

    // Bounds are written where they differ from what an absent bound means; a page that holds
    // nothing else still needs them written, or it would read as empty.
    const Bounds fallback = p == 0 ? kWholeMap : boundsOf(page0);
    const bool onlyBounds = props.size() == before;
    const Bounds b = boundsOf(page);
    // With page 0 bounded by 0..255 both ways, a page 1 that has a graphic and maxX 100 writes
    // maxX alone. If page 1 has page 0's exact bounds and nothing else, all four are written, and
    // that is what keeps compilePage from taking it for empty.
    if (onlyBounds || b.minX != fallback.minX) props.add(k + "minX", b.minX);
    if (onlyBounds || b.minY != fallback.minY) props.add(k + "minY", b.minY);
    if (onlyBounds || b.maxX != fallback.maxX) props.add(k + "maxX", b.maxX);
    if (onlyBounds || b.maxY != fallback.maxY) props.add(k + "maxY", b.maxY);
}

json eventObjects(const MapFile& map, const std::map<int, std::string>& names) {
    json objects = json::array();
    // The pattern of an unused slot: default pages with x -1 on page 0. Slots equal to it get no
    // object, while one that differs in any field is written, with emptySlot set if its x is still
    // -1.
    MapEvent empty;
    empty.pages[0].x = -1;
    for (int e = 0; e < kMapEvents; ++e) {
        const MapEvent& event = map.events[static_cast<size_t>(e)];
        const EventPage& page0 = event.pages[0];
        if (event == empty) continue;
        PropertyList props;
        props.add("event", e);
        if (page0.x == -1) props.add("emptySlot", true); // empty for the game, yet not all zero
        for (int p = 0; p < kEventPages; ++p)
            addPage(props, p, event.pages[static_cast<size_t>(p)], page0);
        objects.push_back({{"height", kTilePixels},
                           {"id", objects.size() + 1},
                           {"name", eventName(event, e, names)},
                           {"properties", props.json()},
                           {"rotation", 0},
                           {"type", ""},
                           {"visible", true},
                           {"width", kTilePixels},
                           {"x", page0.x * kTilePixels},
                           {"y", page0.y * kTilePixels}});
    }
    return objects;
}

PropertyList mapProperties(const MapFile& map) {
    PropertyList props;
    const auto& h = map.header;
    props.add("worldMap", h[kHeaderWorldMap] == 1);
    props.add("floorDamage", int64_t{h[kHeaderFloorDamage]});
    // The header is plain when worldMap and floorDamage alone can restore it. A world map value of
    // 5, or a non-zero number in another place, makes the full list necessary.
    bool plainHeader = h[kHeaderWorldMap] == 0 || h[kHeaderWorldMap] == 1;
    for (int i = 0; i < kMapHeaderInts; ++i) {
        if (i != kHeaderWorldMap && i != kHeaderFloorDamage && h[static_cast<size_t>(i)] != 0)
            plainHeader = false;
    }
    if (!plainHeader) props.add("header", joinNumbers(trimmed(h, kMapHeaderInts)));

    // The names as text; the whole block in hexadecimal when it holds anything more.
    const std::string names[] = {map.tilesetName(), map.displayName(), map.scriptName()};
    // Must stay in the order of `names` above, since the loop pairs the two by index.
    const char* keys[] = {"tileset", "displayName", "script"};
    bool exact = true;
    for (int i = 0; i < 3; ++i) {
        if (const auto text = utf8Name(names[i])) {
            props.add(keys[i], *text);
        } else {
            // A name without a UTF-8 form gets no text property, so the raw block has to be
            // written to carry it.
            exact = false;
        }
    }
    // The block as the three names alone fill it (a name that does not fit with its terminator
    // is not stored), without a whole map's layers around it.
    std::array<char, kMapNameBlockBytes> plain{};
    for (size_t i = 0; i < 3; ++i) {
        if (names[i].size() < kMapNameFieldBytes)
            std::copy(names[i].begin(), names[i].end(), plain.begin() + i * kMapNameFieldBytes);
    }
    // The comparison also catches bytes left over behind a terminator and a name that fills its
    // whole field: neither is in `plain`, so the block is written in full.
    if (!exact || plain != map.names) {
        props.add("rawNames",
                  toHex(reinterpret_cast<const uint8_t*>(map.names.data()), map.names.size()));
    }
    return props;
}

} // namespace

json decompileEventLayer(const MapFile& map, int id,
                         const std::map<int, std::string>& sectionNames) {
    return {{"draworder", "topdown"},
            {"id", id},
            {"name", "events"},
            {"objects", eventObjects(map, sectionNames)},
            {"opacity", 1},
            {"type", "objectgroup"},
            {"visible", true},
            {"x", 0},
            {"y", 0}};
}

json decompileMapProperties(const MapFile& map) {
    return mapProperties(map).json();
}

void compileEventLayer(const json& layer, MapFile& map, Findings& f) {
    readEvents(layer, map, f);
}

void compileMapProperties(const json& tmj, MapFile& map, Findings& f) {
    readMapProperties(tmj, map, f);
}

json decompileTileLayer(const MapFile& map, int layer, int id, Findings& f) {
    return tileLayer(map.layers[static_cast<size_t>(layer)], id, kLayerNames[layer], f);
}

void compileTileLayer(const json& tileLayer, MapFile& map, int layer, Findings& f) {
    readTileLayer(tileLayer, "layer " + inQuotes(kLayerNames[layer]),
                  map.layers[static_cast<size_t>(layer)], f);
}

std::optional<MapFile> compileTiledMap(const json& tmj, Findings& f) {
    // Counting from here lets the caller pass findings that already hold errors; what matters for
    // the result is whether this call adds any.
    const size_t errorsBefore = f.errors.size();
    if (!tmj.is_object()) {
        // The one problem that ends the work at once, as nothing below could be read. The other
        // errors are collected, so that a modder sees them together.
        f.error("map", "is not a Tiled map (a JSON object)");
        return std::nullopt;
    }
    MapFile map;
    if (tmj.contains("type") && tmj["type"] != "map") f.error("map", "is not a Tiled map");
    if (tmj.contains("orientation") && tmj["orientation"] != "orthogonal")
        f.error("map", "must be orthogonal");
    if (tmj.value("infinite", false) == true) f.error("map", "must not be infinite");
    expect(tmj, "width", kMapSize, "map", f);
    expect(tmj, "height", kMapSize, "map", f);
    expect(tmj, "tilewidth", kTilePixels, "map", f);
    expect(tmj, "tileheight", kTilePixels, "map", f);

    if (!tmj.contains("tilesets") || !tmj["tilesets"].is_array() || tmj["tilesets"].size() != 1) {
        f.error("map", "must use exactly one tileset");
    } else {
        // readTileLayer takes gid minus one as the tile number, which holds only when the single
        // tileset starts at 1.
        expect(tmj["tilesets"][0], "firstgid", 1, "tileset", f);
    }

    std::array<bool, kMapLayers> seen{};
    bool events = false;
    const json noLayers = json::array();
    // A missing or malformed list counts as no layers, and the check for the ground layer after
    // the loop then reports it.
    const json& layers =
        tmj.contains("layers") && tmj["layers"].is_array() ? tmj["layers"] : noLayers;
    for (const json& layer : layers) {
        const std::string name = layer.value("name", std::string());
        const std::string type = layer.value("type", std::string());
        const std::string where = "layer " + inQuotes(name);
        if (type == "tilelayer") {
            const auto* it = std::find(std::begin(kLayerNames), std::end(kLayerNames), name);
            if (it == std::end(kLayerNames)) {
                f.error(where, "is not a layer of the game (ground, overlay, layer2, layer3)");
                continue;
            }
            // The place of the name in kLayerNames decides which map layer is filled; the order of
            // the layers in the Tiled file does not matter.
            const auto index = static_cast<size_t>(it - std::begin(kLayerNames));
            // The second layer is still read, over the first one, so that its own problems show up
            // too. The error recorded here keeps the mixed result from being returned.
            if (seen[index]) f.error(where, "is given twice");
            seen[index] = true;
            readTileLayer(layer, where, map.layers[index], f);
        } else if (type == "objectgroup") {
            if (name != "events") {
                f.error(where, "is not a layer of the game (the objects go in \"events\")");
                continue;
            }
            if (events) f.error(where, "is given twice");
            events = true;
            compileEventLayer(layer, map, f);
        } else {
            f.error(where, "is a " + (type.empty() ? std::string("layer") : type) +
                               ", which the game has none of (layer groups and image layers "
                               "are not used)");
        }
    }
    // The ground layer is the one that must be there. Other layers may be absent and then keep
    // what a new MapFile holds.
    if (!seen[0]) f.error("map", "has no tile layer \"ground\"");
    compileMapProperties(tmj, map, f);
    // Has to follow the map properties, because it compares against the tileset name they have
    // just stored.
    warnOfOtherTileset(tmj, map, f);
    if (f.errors.size() != errorsBefore) return std::nullopt;
    return map;
}

json decompileMap(const MapFile& map, const std::string& tilesetSource, Findings& f,
                  const std::map<int, std::string>& sectionNames) {
    json layers = json::array();
    int id = 0;
    for (int l = 0; l < kMapLayers; ++l) {
        // Counts up for layers that are left out as well, so ids stay fixed: ground 1, overlay 2,
        // layer2 3, layer3 4, events 5.
        ++id;
        const auto& tiles = map.layers[static_cast<size_t>(l)];
        const bool used = std::any_of(tiles.begin(), tiles.end(), [](int16_t t) { return t != 0; });
        // Ground and overlay are written even when blank, so that they are there to paint on; the
        // other two appear if they hold a non-zero tile.
        if (l < 2 || used) layers.push_back(tileLayer(tiles, id, kLayerNames[l], f));
    }
    layers.push_back(decompileEventLayer(map, ++id, sectionNames));
    // Taken before `layers` is moved into the result below, after which it can no longer be
    // counted. With 40 objects, nextobjectid becomes 41.
    const size_t objectCount = layers.back()["objects"].size();
    return {{"compressionlevel", -1},
            {"height", kMapSize},
            {"infinite", false},
            {"layers", std::move(layers)},
            {"nextlayerid", id + 1},
            {"nextobjectid", objectCount + 1},
            {"orientation", "orthogonal"},
            {"properties", decompileMapProperties(map)},
            {"renderorder", "right-down"},
            {"tiledversion", "1.10.2"},
            {"tileheight", kTilePixels},
            {"tilesets", json::array({{{"firstgid", 1}, {"source", tilesetSource}}})},
            {"tilewidth", kTilePixels},
            {"type", "map"},
            {"version", "1.10"},
            {"width", kMapSize}};
}
