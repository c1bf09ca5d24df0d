// The map draft and its Tiled map text.
#include "map_draft.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace layout {

using nlohmann::ordered_json;

// Optional fields are tested for being set, not for their value: graphic 0, facing kDown or a talk
// trigger (touch = false) each make the page count as used. toTmj writes no properties for a page
// where this is false.
bool Page::used() const {
    return graphic || drawnAsTile || facing || animClass || speedClass || wanderClass ||
           passThrough || hidden || blinking || translucency || bounds || !conditions.empty() ||
           touch || scriptLabel;
}

// Sets a talk trigger and leaves passThrough off. The box goes into bounds as minX, minY, maxX,
// maxY, so the smaller corner has to come first.
Page walker(int graphic, int label, int x0, int y0, int x1, int y1, int wander) {
    Page p;
    p.graphic = graphic;
    p.facing = kDown;
    p.animClass = 2;
    p.speedClass = 2;
    p.wanderClass = wander;
    p.bounds = std::array<int, 4>{x0, y0, x1, y1};
    p.touch = false;
    p.scriptLabel = label;
    return p;
}

namespace {

// A page that stays where it is and starts its script when spoken to.
Page still(int label) {
    Page p;
    p.animClass = 5;
    p.speedClass = 5;
    p.touch = false;
    p.scriptLabel = label;
    return p;
}

} // namespace

Page stander(int graphic, int label, Facing facing) {
    Page p = still(label);
    p.graphic = graphic;
    p.facing = facing;
    return p;
}

// The number goes into the same field as a walker's graphic; drawnAsTile is what marks it as a map
// tile.
Page tileThing(int tile, int label) {
    Page p = still(label);
    p.graphic = tile;
    p.drawnAsTile = true;
    return p;
}

Page tileThingInvisible(int label) {
    Page p = still(label);
    p.passThrough = true;
    return p;
}

// Differs from tileThingInvisible only in its trigger, touch instead of talk.
Page stepSpot(int label) {
    Page p = tileThingInvisible(label);
    p.touch = true;
    return p;
}

// Overlay tile 0 means empty and is written as 0 in the map text.
MapDraft::MapDraft(std::string tileset, int fill)
    : tileset_(std::move(tileset)), ground_(kMapSize * kMapSize, fill),
      overlay_(kMapSize * kMapSize, 0) {}

// Gives -1 outside the map, so callers can look at neighbours of edge tiles without checking the
// range first.
int MapDraft::ground(int x, int y) const {
    if (x < 0 || y < 0 || x >= kMapSize || y >= kMapSize) return -1;
    return ground_[y * kMapSize + x];
}

// Writes outside the map are dropped, so shapes may run over its edge.
void MapDraft::setGround(int x, int y, int tile) {
    if (x < 0 || y < 0 || x >= kMapSize || y >= kMapSize) return;
    ground_[y * kMapSize + x] = tile;
}

void MapDraft::setOverlay(int x, int y, int tile) {
    if (x < 0 || y < 0 || x >= kMapSize || y >= kMapSize) return;
    overlay_[y * kMapSize + x] = tile;
}

// Both corners are included: 136..141 covers six columns. If x1 < x0 or y1 < y0, nothing is drawn.
void MapDraft::fill(int x0, int y0, int x1, int y1, int tile) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) setGround(x, y, tile);
    }
}

void MapDraft::fillOverlay(int x0, int y0, int x1, int y1, int tile) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) setOverlay(x, y, tile);
    }
}

// Picks the piece from the four straight neighbours; land that touches only at a corner does not
// count. Land to the north and east gives open + kNE, while land to the north and south gives open
// + kN, because edgeSide tests north first. Call it once the coast is final, since land laid later
// does not update the pieces around it.
void MapDraft::shoreUp(int open) {
    auto isWater = [&](int x, int y) {
        const int t = ground(x, y);
        // Outside the map (-1) counts as water, so no shore forms along the map's edge. Shore
        // pieces already laid count as water too.
        return t < 0 || (t >= open && t < open + tiles::kShoreCount);
    };
    // The results go into a copy, so every test sees the layer as it was before the call.
    std::vector<int> out = ground_;
    for (int y = 0; y < kMapSize; ++y) {
        for (int x = 0; x < kMapSize; ++x) {
            if (ground(x, y) != open) continue;
            const bool n = !isWater(x, y - 1), s = !isWater(x, y + 1), e = !isWater(x + 1, y),
                       w = !isWater(x - 1, y);
            const int side = edgeSide(n, s, e, w);
            out[y * kMapSize + x] = open + side;
        }
    }
    ground_ = out;
}

// The returned reference points into events_, and a later addEvent may move the vector's storage.
// Finish setting the other pages before adding the next event. Names may repeat; the number tells
// events apart.
Event& MapDraft::addEvent(const std::string& name, int x, int y, const Page& page0) {
    Event e;
    e.number = static_cast<int>(events_.size()) + 1;
    e.name = name;
    e.x = x;
    e.y = y;
    e.pages[0] = page0;
    events_.push_back(e);
    return events_.back();
}

// Appends without looking for an earlier property of the same name, so a repeated name is written
// twice. The value stays text until toTmj converts it by its type.
void MapDraft::setProperty(const std::string& name, const std::string& type,
                           const std::string& value) {
    props_.push_back({name, type, value});
}

namespace {

ordered_json property(const std::string& name, const std::string& type, ordered_json value) {
    return {{"name", name}, {"type", type}, {"value", value}};
}

// Appends the set fields to out, with the page number in each key: conditions on page 1 becomes
// "p1.conditions". Fields left unset are not written.
ordered_json pageProperties(int n, const Page& p, ordered_json& out) {
    const std::string k = "p" + std::to_string(n) + ".";
    // Indexed by Facing, so the order must match that enum.
    static const char* kFacings[] = {"down", "up", "right", "left"};
    auto num = [&](const char* f, const std::optional<int>& v) {
        if (v) out.push_back(property(k + f, "int", *v));
    };
    auto flag = [&](const char* f, bool v) {
        if (v) out.push_back(property(k + f, "bool", true));
    };
    num("graphic", p.graphic);
    flag("drawnAsTile", p.drawnAsTile);
    if (p.facing) out.push_back(property(k + "facing", "string", kFacings[*p.facing]));
    num("animClass", p.animClass);
    num("speedClass", p.speedClass);
    num("wanderClass", p.wanderClass);
    flag("passThrough", p.passThrough);
    flag("hidden", p.hidden);
    flag("blinking", p.blinking);
    num("translucency", p.translucency);
    if (p.bounds) {
        const char* names[] = {"minX", "minY", "maxX", "maxY"};
        for (int i = 0; i < 4; ++i) out.push_back(property(k + names[i], "int", (*p.bounds)[i]));
    }
    if (!p.conditions.empty()) out.push_back(property(k + "conditions", "string", p.conditions));
    // An unset trigger writes nothing, which differs from false, written as "talk".
    if (p.touch) out.push_back(property(k + "trigger", "string", *p.touch ? "touch" : "talk"));
    num("scriptLabel", p.scriptLabel);
    return out;
}

// Layer data as rows of 256 numbers, one row a line.
std::string rows(const std::vector<int>& tiles) {
    std::ostringstream s;
    s << "[\n";
    for (int y = 0; y < kMapSize; ++y) {
        s << "    ";
        for (int x = 0; x < kMapSize; ++x) {
            const int t = tiles[y * kMapSize + x];
            s << (t == 0 ? 0 : t + 1); // gid = tile number + 1; an empty overlay stays 0
            // A comma follows each number except the last one at (255, 255), as JSON allows no
            // trailing comma.
            if (x + 1 < kMapSize || y + 1 < kMapSize) s << ",";
        }
        s << "\n";
    }
    s << "   ]";
    return s.str();
}

} // namespace

// The indented dump would put each of a layer's 65536 numbers on its own line. The layers
// therefore carry marker strings through the dump, and the text from rows replaces them
// afterwards.
std::string MapDraft::toTmj() const {
    ordered_json objects = ordered_json::array();
    // Ends one past the last id used, which is the value nextobjectid needs.
    int objectId = 1;
    for (const Event& e : events_) {
        ordered_json props = ordered_json::array();
        props.push_back(property("event", "int", e.number));
        for (int n = 0; n < 4; ++n) {
            // Skipped pages do not shift the others: page 2 keeps its "p2." keys even if page 1 is
            // unused.
            if (e.pages[n].used()) pageProperties(n, e.pages[n], props);
        }
        // Positions are in pixels, 16 to a tile: an event at (128, 172) is written at (2048,
        // 2752).
        objects.push_back({{"height", 16},
                           {"id", objectId++},
                           {"name", e.name},
                           {"properties", props},
                           {"rotation", 0},
                           {"type", ""},
                           {"visible", true},
                           {"width", 16},
                           {"x", e.x * 16},
                           {"y", e.y * 16}});
    }
    ordered_json mapProps = ordered_json::array();
    for (const auto& p : props_) {
        // A bool is true only for the exact text "true". An int must be readable by std::stoi,
        // which throws otherwise. Other types are written as string.
        if (p[1] == "bool")
            mapProps.push_back(property(p[0], "bool", p[2] == "true"));
        else if (p[1] == "int")
            mapProps.push_back(property(p[0], "int", std::stoi(p[2])));
        else
            mapProps.push_back(property(p[0], "string", p[2]));
    }
    auto layer = [](int id, const char* name) {
        return ordered_json{{"data", "@DATA" + std::to_string(id) + "@"},
                            {"height", kMapSize},
                            {"id", id},
                            {"name", name},
                            {"opacity", 1},
                            {"type", "tilelayer"},
                            {"visible", true},
                            {"width", kMapSize},
                            {"x", 0},
                            {"y", 0}};
    };
    ordered_json events = {{"draworder", "topdown"}, {"id", 3},      {"name", "events"},
                           {"objects", objects},     {"opacity", 1}, {"type", "objectgroup"},
                           {"visible", true},        {"x", 0},       {"y", 0}};
    // The firstgid of 1 goes with the + 1 in rows; change them together. nextlayerid follows the
    // events layer, whose id is 3.
    ordered_json j = {
        {"compressionlevel", -1},
        {"height", kMapSize},
        {"infinite", false},
        {"layers", ordered_json::array({layer(1, "ground"), layer(2, "overlay"), events})},
        {"nextlayerid", 4},
        {"nextobjectid", objectId},
        {"orientation", "orthogonal"},
        {"properties", mapProps},
        {"renderorder", "right-down"},
        {"tiledversion", "1.10.2"},
        {"tileheight", 16},
        {"tilesets", ordered_json::array({{{"firstgid", 1}, {"source", tileset_ + ".tsj"}}})},
        {"tilewidth", 16},
        {"type", "map"},
        {"version", "1.10"},
        {"width", kMapSize},
    };
    std::string text = j.dump(1);
    auto put = [&](const std::string& mark, const std::vector<int>& data) {
        const std::string quoted = "\"" + mark + "\"";
        // The quotes are replaced along with the marker, turning the string into an array. The
        // marker must match an id given to layer, or replace throws because find has no position
        // to give.
        text.replace(text.find(quoted), quoted.size(), rows(data));
    };
    put("@DATA1@", ground_);
    put("@DATA2@", overlay_);
    return text + "\n";
}

} // namespace layout
