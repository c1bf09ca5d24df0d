// A map being laid out: the two tile layers, the events with their pages and the map's
// properties, written out as the Tiled map (.tmj) the map compiler reads. Only the layout
// programs of the default places use it; the .tmj files it wrote are the sources since.
#pragma once

#include "content/field_art/tile_ids.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace layout {

constexpr int kMapSize = 256;

enum Facing { kDown = 0, kUp = 1, kRight = 2, kLeft = 3 };

// The edge piece of a patch for the sides (north, south, east, west) that border the outside:
// corners first, then single sides, else the open middle.
inline int edgeSide(bool n, bool s, bool e, bool w) {
    if (n && e) return tiles::kNE;
    if (n && w) return tiles::kNW;
    if (s && e) return tiles::kSE;
    if (s && w) return tiles::kSW;
    if (n) return tiles::kN;
    if (s) return tiles::kS;
    if (e) return tiles::kE;
    if (w) return tiles::kW;
    return tiles::kOpen;
}

struct Page {
    std::optional<int> graphic;
    bool drawnAsTile = false;
    std::optional<Facing> facing;
    std::optional<int> animClass, speedClass, wanderClass;
    bool passThrough = false, hidden = false, blinking = false;
    std::optional<int> translucency;
    std::optional<std::array<int, 4>> bounds; // minX, minY, maxX, maxY
    std::string conditions;                   // "40,-41"
    std::optional<bool> touch;                // trigger: false talk, true touch
    std::optional<int> scriptLabel;
    bool used() const;
};

struct Event {
    int number = 0;
    std::string name;
    int x = 0;
    int y = 0;
    std::array<Page, 4> pages;
};

// A person or animal walking about inside a box of tiles.
Page walker(int graphic, int label, int x0, int y0, int x1, int y1, int wander = 3);
// Someone who stays put (shopkeepers, people at work), facing one way.
Page stander(int graphic, int label, Facing facing);
// Something drawn as a map tile (chest, fruit, rock) that the player checks with ○.
Page tileThing(int tile, int label);
// Something fixed on the map (a sign, a well) that the player checks with ○; not drawn.
Page tileThingInvisible(int label);
// An invisible spot that starts its script when the player steps onto it (doors, exits).
Page stepSpot(int label);

class MapDraft {
public:
    MapDraft(std::string tileset, int fill);

    int ground(int x, int y) const;
    void setGround(int x, int y, int tile);
    void setOverlay(int x, int y, int tile);
    void fill(int x0, int y0, int x1, int y1, int tile); // inclusive
    void fillOverlay(int x0, int y0, int x1, int y1, int tile);
    // Turns every tile of the water kind `open` next to land into the shore piece facing it.
    void shoreUp(int open);
    // Adds an event; numbers are handed out from 1 in order.
    Event& addEvent(const std::string& name, int x, int y, const Page& page0);

    void setProperty(const std::string& name, const std::string& type, const std::string& value);
    // The Tiled map text (layer data one row a line, so diffs stay readable).
    std::string toTmj() const;

private:
    std::string tileset_;
    std::vector<int> ground_;
    std::vector<int> overlay_;
    std::vector<Event> events_;
    std::vector<std::array<std::string, 3>> props_;
};

} // namespace layout
