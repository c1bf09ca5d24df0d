// Field-by-field reading and writing of the map and tileset files, little-endian.
#include "field/map_file.h"

#include "platform/byte_stream.h"

#include <algorithm>
#include <cstring>

namespace {

// One transfer per record serves reading and writing, so the two directions cannot drift.
template <class Io, class Page> void transferPage(Io& io, Page& p) {
    // The order of the transfers is the file layout. These 17 fields take bytes 0..33 of a page,
    // the conditions 34..49, the trigger 50, the label 52 and the unused tail 54..65, which makes
    // the 66 of kEventPageBytes. Moving or adding a field shifts everything behind it.
    for (auto* field : {&p.x, &p.y, &p.unused4, &p.drawnAsTile, &p.graphic, &p.facing, &p.animClass,
                        &p.speedClass, &p.wanderClass, &p.passThrough, &p.minX, &p.minY, &p.maxX,
                        &p.maxY, &p.hidden, &p.blinking, &p.translucency})
        io.field(*field);
    for (auto& c : p.conditions) io.field(c);
    io.field(p.trigger);
    io.field(p.scriptLabel);
    for (auto& u : p.unused54) io.field(u);
}

// 2 + 2 bytes, then 8 frames and 17 attributes of 2 bytes each: 54, as kTileInfoBytes says.
template <class Io, class Tile> void transferTile(Io& io, Tile& t) {
    io.field(t.frameCount);
    io.field(t.frameTimer);
    for (auto& f : t.frames) io.field(f);
    for (auto& a : t.attr) io.field(a);
}

// 260 bytes of header, 513 * 4 * 66 = 135432 of events and 4352 of names, 140044 in all.
template <class Io, class Map> void transferHeaderAndEvents(Io& io, Map& map) {
    for (auto& h : map.header) io.field(h);
    for (auto& e : map.events)
        for (auto& p : e.pages) transferPage(io, p);
    io.field(map.names.data(), map.names.size());
}

template <class Io, class Map> void transferMap(Io& io, Map& map) {
    // Runs over the elements the layers already hold, so they must be sized before a read, as the
    // MapFile constructor does. A shorter layer would take fewer bytes and shift the header and
    // events.
    for (auto& layer : map.layers)
        for (auto& t : layer) io.field(t);
    transferHeaderAndEvents(io, map);
}

template <class Io, class Set> void transferTileset(Io& io, Set& set) {
    io.field(set.unused.data(), set.unused.size());
    io.field(set.imageName.data(), set.imageName.size());
    for (auto& t : set.tiles) transferTile(io, t);
}

// A short file as its bytes followed by zeros up to the full layout, so every byte that is
// there is read (empty when the file is long enough and is read as it is).
std::vector<uint8_t> paddedTo(std::span<const uint8_t> bytes, size_t full) {
    // Callers take an empty result as "read the original bytes". A short file never gives one,
    // even with no bytes at all, because the full size is above zero.
    if (bytes.size() >= full) return {};
    std::vector<uint8_t> padded(bytes.begin(), bytes.end());
    padded.resize(full, 0);
    return padded;
}

std::string zeroTerminated(const char* p, size_t size) {
    // The length is bounded by the field, so a name that fills it without a terminator comes back
    // whole.
    return std::string(p, strnlen(p, size));
}

bool storeZeroTerminated(char* p, size_t size, const std::string& s) {
    // A 256-byte field takes at most 255 characters. A zero inside the name is refused because
    // reading would stop there.
    if (s.size() >= size || s.find('\0') != std::string::npos) return false;
    // The whole field is cleared so no tail of a longer old name stays in the file; a refused name
    // has already returned, leaving the old one.
    std::memset(p, 0, size);
    std::memcpy(p, s.data(), s.size());
    return true;
}

} // namespace

MapFile::MapFile() {
    for (auto& layer : layers) layer.assign(kMapLayerTiles, 0);
    // Only page 0 carries the empty mark; the other pages stay all zero.
    for (auto& e : events) e.pages[0].x = -1;
}

std::string MapFile::nameField(int index) const {
    // Name 2, for example, starts at byte 512 of the block. The index is not checked.
    return zeroTerminated(names.data() + index * kMapNameFieldBytes, kMapNameFieldBytes);
}

bool MapFile::setNameField(int index, const std::string& s) {
    return storeZeroTerminated(names.data() + index * kMapNameFieldBytes, kMapNameFieldBytes, s);
}

MapFile readMapFile(std::span<const uint8_t> bytes, bool* complete) {
    MapFile map;
    const std::vector<uint8_t> padded = paddedTo(bytes, kMapFileBytes);
    ByteReader in = padded.empty() ? ByteReader(bytes.data(), bytes.size()) : ByteReader(padded);
    // The padding overwrites the constructor's -1 too: an event past the end of a short file gets
    // x = 0 in page 0, not the empty mark.
    transferMap(in, map);
    // Judged by the original size, not the padded one. A longer file counts as complete, and its
    // extra bytes are not kept.
    if (complete != nullptr) *complete = bytes.size() >= kMapFileBytes;
    return map;
}

std::vector<uint8_t> writeMapFile(const MapFile& map) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kMapFileBytes);
    ByteWriter out(bytes);
    transferMap(out, map);
    return bytes;
}

void readMapHeaderAndEvents(std::span<const uint8_t> bytes, MapFile& map) {
    const std::vector<uint8_t> padded = paddedTo(bytes, kMapHeaderAndEventsBytes);
    ByteReader in = padded.empty() ? ByteReader(bytes.data(), bytes.size()) : ByteReader(padded);
    transferHeaderAndEvents(in, map);
}

std::vector<uint8_t> writeMapHeaderAndEvents(const MapFile& map) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kMapHeaderAndEventsBytes);
    ByteWriter out(bytes);
    transferHeaderAndEvents(out, map);
    return bytes;
}

std::string TilesetFile::image() const {
    return zeroTerminated(imageName.data(), imageName.size());
}

bool TilesetFile::setImage(const std::string& name) {
    return storeZeroTerminated(imageName.data(), imageName.size(), name);
}

TilesetFile readTilesetFile(std::span<const uint8_t> bytes, bool* complete) {
    TilesetFile set;
    const std::vector<uint8_t> padded = paddedTo(bytes, kTilesetFileBytes);
    ByteReader in = padded.empty() ? ByteReader(bytes.data(), bytes.size()) : ByteReader(padded);
    transferTileset(in, set);
    if (complete != nullptr) *complete = bytes.size() >= kTilesetFileBytes;
    return set;
}

std::vector<uint8_t> writeTilesetFile(const TilesetFile& set) {
    std::vector<uint8_t> bytes;
    bytes.reserve(kTilesetFileBytes);
    ByteWriter out(bytes);
    transferTileset(out, set);
    return bytes;
}
