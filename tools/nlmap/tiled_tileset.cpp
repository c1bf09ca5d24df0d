// Tiled tilesets (.tsj) into tileset files and back: tile ids 0..511 are the tile kinds a map
// paints, with their attributes as properties and their frames as a Tiled animation; ids
// 512..1023 are extra images for the animations.
#include "tools/nlmap/tiled_convert.h"

#include <cmath>
#include <filesystem>

namespace {

using nlohmann::json;

constexpr int kTilePixels = 16;
constexpr int kColumns = 32;
// 32 columns of 16 pixels make 512. The 1024 images fill 32 rows of 32, so the image is square and
// this one value serves for both its width and its height.
constexpr int kImagePixels = kColumns * kTilePixels;
constexpr int kMaxFrames = 8;
constexpr int kFrameTimers = 32;
constexpr int kFrameDuration = 200; // milliseconds shown in Tiled; the game's timer sets the pace
// The order matters: tileEntry picks a word with kKindWords[kind - 1], so the first entry has to
// be kind 1 and the others have to follow without gaps.
constexpr Keyword kKindWords[] = {
    {"ladder", kTileKindLadder}, {"slide", kTileKindSlide}, {"counter", kTileKindCounter}};

// The attributes with a property of their own.
struct NamedAttribute {
    const char* name;
    int index;
};
// Both directions walk this table. The test for named attributes in tileEntry lists the same
// indices by hand, so a new flag has to go there too, or its value alone makes tileEntry write the
// full attr list as well.
constexpr NamedAttribute kFlagAttributes[] = {
    {"blocked", kAttrBlocked}, {"solidObject", kAttrSolidObject}, {"hazardous", kAttrHazardous}};

// Reads an integer even when it is stored as a float: 16 and 16.0 both give 16, while 16.5, a
// string or a missing key gives nullopt. The 1e12 bound keeps the cast to int64_t in range.
std::optional<int64_t> wholeNumber(const json& j, const char* key) {
    if (!j.is_object() || !j.contains(key)) return std::nullopt;
    const json& v = j[key];
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_float() && std::floor(v.get<double>()) == v.get<double>() &&
        std::fabs(v.get<double>()) < 1e12) {
        return static_cast<int64_t>(v.get<double>());
    }
    return std::nullopt;
}

// With required false, only an absent key passes silently. A key that is present with a wrong
// value or type is an error either way.
void expect(const json& j, const char* key, int64_t want, Findings& f, bool required = true) {
    const auto v = wholeNumber(j, key);
    if (!v && !required && !j.contains(key)) return;
    if (!v || *v != want) {
        f.error("tileset", std::string(key) + " must be " + std::to_string(want) +
                               (v ? " (it is " + std::to_string(*v) + ")" : ""));
    }
}

// Fills a tile that the caller has already set to show its own image, so an entry with neither
// animation nor frames keeps that. Problems are gathered in f and reading goes on, so one run can
// report several; the caller then discards the whole set.
void readTile(const json& entry, int id, TileInfo& tile, Findings& f) {
    const std::string where = "tile " + std::to_string(id);
    PropertyBag bag(entry.contains("properties") ? &entry["properties"] : nullptr, where, f);

    // The full list goes in before the named properties, so that setAttribute can compare each of
    // them with what the list gave.
    const auto attr = bag.list("attr", kTileAttributes, INT16_MIN, INT16_MAX);
    if (attr) std::copy(attr->begin(), attr->end(), tile.attr.begin());
    // Without attr the named value is simply stored. With attr, both forms have to agree: a list
    // holding 0 for blocked beside a blocked property of 1 is an error, not a silent override.
    auto setAttribute = [&](const char* name, int index, std::optional<int> value) {
        if (!value) return;
        if (attr && tile.attr[static_cast<size_t>(index)] != *value) {
            bag.error(std::string(name) + " disagrees with attr");
        }
        tile.attr[static_cast<size_t>(index)] = static_cast<int16_t>(*value);
    };
    for (const NamedAttribute& a : kFlagAttributes) setAttribute(a.name, a.index, bag.flag(a.name));
    setAttribute("tileKind", kAttrTileKind,
                 bag.keyword("tileKind", kKindWords, INT16_MIN, INT16_MAX));
    tile.frameTimer =
        static_cast<int16_t>(bag.integer("frameTimer", 0, kFrameTimers - 1).value_or(0));

    // The raw form, for frame data an animation cannot express. The numbers are read over the
    // whole int16 range because images stored beyond frameCount need not be valid ones.
    const auto frames = bag.list("frames", kMaxFrames, INT16_MIN, INT16_MAX);
    const auto count = bag.integer("frameCount", 0, kMaxFrames);
    const bool animated = entry.contains("animation");
    if (animated && frames) bag.error("has both an animation and frames");
    if (count && !frames) bag.error("frameCount goes with frames");
    if (frames) {
        // Clears the tile's own image set by the caller, so slots the list does not reach hold 0.
        tile.frames = {};
        std::copy(frames->begin(), frames->end(), tile.frames.begin());
        tile.frameCount =
            static_cast<int16_t>(count.value_or(static_cast<int64_t>(frames->size())));
        // Only the frames in use are checked, and the first one even when frameCount is 0. With
        // frames 5 and 2000, a frameCount of 1 passes and a frameCount of 2 is an error.
        for (int i = 0; i < std::max<int>(tile.frameCount, 1); ++i) {
            const int image = tile.frames[static_cast<size_t>(i)];
            if (image < 0 || image >= kTileImages) {
                bag.error("frames: image " + std::to_string(image) + " is outside 0..1023");
            }
        }
    } else if (animated) {
        const json& animation = entry["animation"];
        // The size is checked before anything is copied, since tile.frames has room for 8. Only
        // each frame's tileid is read below; durations are ignored because the pace comes from
        // frameTimer.
        if (!animation.is_array() || animation.empty() || animation.size() > kMaxFrames) {
            bag.error("the animation must have 1 to 8 frames" +
                      (animation.is_array() ? " (it has " + std::to_string(animation.size()) + ")"
                                            : std::string()));
        } else {
            tile.frames = {};
            tile.frameCount = static_cast<int16_t>(animation.size());
            for (size_t i = 0; i < animation.size(); ++i) {
                const auto image = wholeNumber(animation[i], "tileid");
                if (!image || *image < 0 || *image >= kTileImages) {
                    bag.error("animation frame " + std::to_string(i + 1) +
                              " is not an image of the tileset (0..1023)");
                    continue;
                }
                tile.frames[i] = static_cast<int16_t>(*image);
            }
        }
    }
    bag.finish();
}

// ---- decompiling ----

json tileEntry(const TileInfo& tile, int id) {
    PropertyList props;
    for (const NamedAttribute& a : kFlagAttributes) {
        const int v = tile.attr[static_cast<size_t>(a.index)];
        if (v != 0) props.addFlag(a.name, v);
    }
    const int kind = tile.attr[kAttrTileKind];
    // A kind without a word is written as its number, so it is not lost.
    if (kind >= kTileKindLadder && kind <= kTileKindCounter) {
        props.add("tileKind", kKindWords[kind - 1].word);
    } else if (kind != 0) {
        props.add("tileKind", kind);
    }
    // Attributes without a property of their own can only be kept in attr. The list is made from
    // the whole array, named attributes included, so it agrees with the flags written above when
    // readTile compares them.
    bool otherAttributes = false;
    for (int i = 0; i < kTileAttributes; ++i) {
        const bool named =
            i == kAttrBlocked || i == kAttrSolidObject || i == kAttrHazardous || i == kAttrTileKind;
        if (!named && tile.attr[static_cast<size_t>(i)] != 0) otherAttributes = true;
    }
    if (otherAttributes) props.add("attr", joinNumbers(trimmed(tile.attr, kTileAttributes)));
    if (tile.frameTimer != 0) props.add("frameTimer", tile.frameTimer);

    json entry = {{"id", id}};
    // The stored count can be negative or above 8, so the loops below clamp it before using it as
    // an index.
    const int count = tile.frameCount;
    bool tail = false; // images stored after the frames in use
    for (int i = std::max(count, 0); i < kMaxFrames; ++i) tail = tail || tile.frames[i] != 0;
    bool inRange = true;
    for (int i = 0; i < std::min(std::max(count, 0), kMaxFrames); ++i)
        inRange = inRange && tile.frames[i] >= 0 && tile.frames[i] < kTileImages;
    // A tile showing a single image other than its own is not still: tile 5 showing image 9
    // becomes an animation of one frame.
    const bool still = count == 1 && tile.frames[0] == id && !tail;
    if (still) {
        // The tile shows its own image: nothing to say.
    } else if (count >= 1 && count <= kMaxFrames && !tail && inRange) {
        json animation = json::array();
        for (int i = 0; i < count; ++i)
            animation.push_back({{"duration", kFrameDuration}, {"tileid", tile.frames[i]}});
        entry["animation"] = std::move(animation);
    } else {
        // Keeps what an animation would lose: a count outside 1..8, images left behind the last
        // used frame, or a used image outside the tileset. A count of 2 with images 5, 6, 9 ends
        // here because of the 9.
        props.add("frames", joinNumbers(trimmed(tile.frames, 1)));
        props.add("frameCount", count);
    }
    if (!props.empty()) entry["properties"] = props.json();
    return entry;
}

} // namespace

std::optional<TilesetFile> compileTiledTileset(const json& tsj, Findings& f) {
    // f may already hold errors from earlier work, so success is judged by whether this call added
    // more.
    const size_t errorsBefore = f.errors.size();
    if (!tsj.is_object()) {
        f.error("tileset", "is not a Tiled tileset (a JSON object)");
        return std::nullopt;
    }
    if (tsj.contains("type") && tsj["type"] != "tileset") f.error("tileset", "is not a tileset");
    expect(tsj, "tilewidth", kTilePixels, f);
    expect(tsj, "tileheight", kTilePixels, f);
    expect(tsj, "columns", kColumns, f);
    expect(tsj, "tilecount", kTileImages, f);
    expect(tsj, "imagewidth", kImagePixels, f, false);
    expect(tsj, "imageheight", kImagePixels, f, false);
    expect(tsj, "margin", 0, f, false);
    expect(tsj, "spacing", 0, f, false);
    if (!tsj.contains("image") || !tsj["image"].is_string())
        f.error("tileset", "must be made of one image (512 x 512, tiles of 16 x 16)");

    // Each kind starts out showing its own image. Tiled files list only tiles with something to
    // say, so kinds without an entry keep this.
    TilesetFile set;
    for (int k = 0; k < kTileKinds; ++k) {
        set.tiles[static_cast<size_t>(k)].frameCount = 1;
        set.tiles[static_cast<size_t>(k)].frames[0] = static_cast<int16_t>(k);
    }

    PropertyBag bag(tsj.contains("properties") ? &tsj["properties"] : nullptr, "tileset properties",
                    f);
    const auto image = bag.sjisText("imageName", kMaxImageNameBytes);
    if (const auto raw = bag.bytes("rawHead", set.unused.size() + set.imageName.size())) {
        std::copy_n(raw->begin(), set.unused.size(), set.unused.begin());
        std::copy_n(raw->begin() + static_cast<long>(set.unused.size()), set.imageName.size(),
                    set.imageName.begin());
        if (image && *image != set.image()) bag.error("imageName disagrees with rawHead");
    } else if (image) {
        // A key that is present but gave no text does not get the message for a missing name
        // below.
        set.setImage(*image);
    } else if (!bag.has("imageName")) {
        bag.error("has no imageName (the name of the tileset image under img\\)");
    }
    bag.finish();

    std::array<bool, kTileImages> seen{};
    if (tsj.contains("tiles") && tsj["tiles"].is_array()) {
        for (const json& entry : tsj["tiles"]) {
            const auto id = wholeNumber(entry, "id");
            if (!id || *id < 0 || *id >= kTileImages) {
                f.error("tileset", "a tile entry without an id 0..1023");
                continue;
            }
            const std::string where = "tile " + std::to_string(*id);
            if (seen[static_cast<size_t>(*id)]) f.error(where, "is given twice");
            seen[static_cast<size_t>(*id)] = true;
            // Extra images have no slot in set.tiles, so the loop must move on before readTile. An
            // entry with an empty properties list is accepted and ignored.
            if (*id >= kTileKinds) {
                const bool props = entry.contains("properties") && !entry["properties"].empty();
                if (props || entry.contains("animation")) {
                    f.error(where, "is an extra image (512..1023), which maps never paint: "
                                   "only tiles 0..511 carry properties and animations");
                }
                continue;
            }
            readTile(entry, static_cast<int>(*id), set.tiles[static_cast<size_t>(*id)], f);
        }
    }
    if (f.errors.size() != errorsBefore) return std::nullopt;
    return set;
}

json decompileTileset(const TilesetFile& set, const std::string& imagePath, Findings& f) {
    PropertyList props;
    const auto image = utf8Name(set.image());
    if (image) props.add("imageName", *image);
    TilesetFile plain;
    // Rebuilds the head from the name alone. If that does not reproduce the stored bytes exactly,
    // or the name has no UTF-8 form, rawHead carries them in full.
    plain.setImage(set.image());
    if (!image || plain.unused != set.unused || plain.imageName != set.imageName) {
        std::vector<uint8_t> head(set.unused.begin(), set.unused.end());
        head.insert(head.end(), set.imageName.begin(), set.imageName.end());
        props.add("rawHead", toHex(head.data(), head.size()));
    }
    if (set.image().empty()) f.warning("tileset", "names no image");

    json tiles = json::array();
    for (int k = 0; k < kTileKinds; ++k) {
        const TileInfo& tile = set.tiles[static_cast<size_t>(k)];
        // Most tiles show their own image and nothing else: nothing to write for them.
        TileInfo still;
        still.frameCount = 1;
        still.frames[0] = static_cast<int16_t>(k);
        if (tile == still) continue;
        json entry = tileEntry(tile, k);
        // An entry holding only its id says nothing about the tile, so it is dropped.
        if (entry.size() > 1) tiles.push_back(std::move(entry));
    }
    // The tileset is named after the image file, so img/cave.png gives "cave"; an empty path falls
    // back to "tileset".
    const std::string name = std::filesystem::path(imagePath).stem().string();
    return {{"columns", kColumns},
            {"image", imagePath},
            {"imageheight", kImagePixels},
            {"imagewidth", kImagePixels},
            {"margin", 0},
            {"name", name.empty() ? std::string("tileset") : name},
            {"properties", props.json()},
            {"spacing", 0},
            {"tilecount", kTileImages},
            {"tiledversion", "1.10.2"},
            {"tileheight", kTilePixels},
            {"tiles", std::move(tiles)},
            {"tilewidth", kTilePixels},
            {"type", "tileset"},
            {"version", "1.10"}};
}
