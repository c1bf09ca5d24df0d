// Tileset catalogue: frame placement, painting and the Tiled tileset text.
#include "tileset.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

namespace field_art {

namespace {
// Keeps a catalogue of tile definitions and turns it into two matching outputs: the painted image
// and the Tiled JSON. Both take their frame positions from frameImages(), so an animation in the
// JSON points at the cells paint() drew. Finish adding and adjusting tiles before producing
// either, since placement depends on catalogue order and frame counts.
constexpr int kKinds = 512;
constexpr int kImages = 1024;
constexpr int kColumns = 32;
constexpr int kMsPerFrame = 35;

// Image numbers run row by row: 513 is column 1, row 16.
Tile cell(art::Image& img, int image) {
    return Tile(img, (image % kColumns) * Tile::kSize, (image / kColumns) * Tile::kSize);
}
} // namespace

// The reference points into tiles_, so a later add() may reallocate the vector and leave it
// dangling; set attributes before adding the next tile.
TileDef& Tileset::add(int id, std::string name, std::function<void(Tile&, int)> paint) {
    TileDef def;
    def.id = id;
    def.name = std::move(name);
    def.paint = std::move(paint);
    tiles_.push_back(std::move(def));
    return tiles_.back();
}

// The first frame sits at the tile's own id and the rest take the next free number from 512. Tiles
// 5 (3 frames) and 9 (2 frames) give {5, 512, 513} and {9, 514}, so adding a frame to 5 moves 9's
// second.
std::vector<std::vector<int>> Tileset::frameImages() const {
    std::vector<std::vector<int>> out;
    int next = kKinds;
    for (const TileDef& t : tiles_) {
        std::vector<int> f{t.id};
        for (int k = 1; k < t.frames; ++k) f.push_back(next++);
        out.push_back(f);
    }
    return out;
}

bool Tileset::paint(art::Image& out) const {
    const auto frames = frameImages();
    std::set<int> seen;
    for (size_t i = 0; i < tiles_.size(); ++i) {
        const TileDef& t = tiles_[i];
        // Extra frames are numbered upwards, so checking the last one covers them all. Tiles
        // before a rejected one are already drawn when this returns false.
        if (t.id <= 0 || t.id >= kKinds || !seen.insert(t.id).second || t.frames < 1 ||
            t.frames > 8 || frames[i].back() >= kImages) {
            std::fprintf(stderr, "nl_field_art: tile %d (%s) of %s does not fit\n", t.id,
                         t.name.c_str(), setName_.c_str());
            return false;
        }
        for (int f = 0; f < t.frames; ++f) {
            Tile c = cell(out, frames[i][f]);
            t.paint(c, f);
        }
    }
    return true;
}

std::string Tileset::tiledJson(const std::string& imagePath) const {
    using nlohmann::ordered_json;
    const auto frames = frameImages();
    ordered_json tiles = ordered_json::array();
    for (size_t i = 0; i < tiles_.size(); ++i) {
        const TileDef& t = tiles_[i];
        ordered_json props = ordered_json::array();
        auto flag = [&](const char* name, bool v) {
            if (v) props.push_back({{"name", name}, {"type", "bool"}, {"value", true}});
        };
        flag("blocked", t.blocked);
        flag("solidObject", t.solidObject);
        flag("hazardous", t.hazardous);
        // Indexed by TileKind's value, so the order must follow the enum.
        static const char* kKindNames[] = {"", "ladder", "slide", "counter"};
        if (t.kind != TileKind::Plain) {
            props.push_back({{"name", "tileKind"},
                             {"type", "string"},
                             {"value", kKindNames[static_cast<int>(t.kind)]}});
        }
        if (t.frames > 1) {
            props.push_back({{"name", "frameTimer"}, {"type", "int"}, {"value", t.frameTimer}});
        }
        if (props.empty() && t.frames == 1) continue;
        ordered_json tile = {{"id", t.id}};
        if (t.frames > 1) {
            ordered_json anim = ordered_json::array();
            for (int f : frames[i]) {
                // Timer 0 gives 35 ms per frame, timer 3 gives 140 ms.
                anim.push_back({{"tileid", f}, {"duration", (t.frameTimer + 1) * kMsPerFrame}});
            }
            tile["animation"] = anim;
        }
        if (!props.empty()) tile["properties"] = props;
        tiles.push_back(tile);
    }
    ordered_json j = {
        {"columns", kColumns},
        {"image", imagePath},
        {"imageheight", kColumns * Tile::kSize},
        {"imagewidth", kColumns * Tile::kSize},
        {"margin", 0},
        {"name", setName_},
        {"properties",
         ordered_json::array({{{"name", "imageName"}, {"type", "string"}, {"value", imageName_}}})},
        {"spacing", 0},
        {"tilecount", kImages},
        {"tiledversion", "1.10.2"},
        {"tileheight", Tile::kSize},
        {"tiles", tiles},
        {"tilewidth", Tile::kSize},
        {"type", "tileset"},
        {"version", "1.10"},
    };
    return j.dump(1) + "\n";
}

} // namespace field_art
