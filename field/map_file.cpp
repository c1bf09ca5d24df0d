// Field-by-field reading and writing of the map and tileset files, little-endian.
#include "field/map_file.h"

#include <algorithm>
#include <cstring>

namespace {

// Reads from a byte span; past the end every value is zero and `complete` turns false.
class SpanReader {
public:
    explicit SpanReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    uint8_t u8() {
        if (pos_ >= bytes_.size()) {
            complete_ = false;
            ++pos_;
            return 0;
        }
        return bytes_[pos_++];
    }
    int16_t i16() {
        const uint16_t lo = u8();
        const uint16_t hi = u8();
        return static_cast<int16_t>(lo | (hi << 8));
    }
    int32_t i32() {
        const uint32_t lo = static_cast<uint16_t>(i16());
        const uint32_t hi = static_cast<uint16_t>(i16());
        return static_cast<int32_t>(lo | (hi << 16));
    }
    template <size_t N> void chars(std::array<char, N>& out) {
        for (auto& c : out) c = static_cast<char>(u8());
    }
    bool complete() const { return complete_; }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    bool complete_ = true;
};

class VectorWriter {
public:
    explicit VectorWriter(size_t reserve) { out_.reserve(reserve); }
    void u8(uint8_t v) { out_.push_back(v); }
    void i16(int16_t v) {
        const auto u = static_cast<uint16_t>(v);
        u8(static_cast<uint8_t>(u));
        u8(static_cast<uint8_t>(u >> 8));
    }
    void i32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        i16(static_cast<int16_t>(u & 0xFFFF));
        i16(static_cast<int16_t>(u >> 16));
    }
    template <size_t N> void chars(const std::array<char, N>& in) {
        for (char c : in) u8(static_cast<uint8_t>(c));
    }
    std::vector<uint8_t> take() { return std::move(out_); }

private:
    std::vector<uint8_t> out_;
};

// One transfer per record serves reading and writing, so the two directions cannot drift.
template <class Io, class Page> void transferPage(Io& io, Page& p) {
    for (auto* field : {&p.x, &p.y, &p.unused4, &p.drawnAsTile, &p.graphic, &p.facing, &p.animClass,
                        &p.speedClass, &p.wanderClass, &p.passThrough, &p.minX, &p.minY, &p.maxX,
                        &p.maxY, &p.hidden, &p.blinking, &p.translucency})
        io(*field);
    for (auto& c : p.conditions) io(c);
    io(p.trigger);
    io(p.scriptLabel);
    for (auto& u : p.unused54) io(u);
}

template <class Io, class Tile> void transferTile(Io& io, Tile& t) {
    io(t.frameCount);
    io(t.frameTimer);
    for (auto& f : t.frames) io(f);
    for (auto& a : t.attr) io(a);
}

std::string zeroTerminated(const char* p, size_t size) {
    return std::string(p, strnlen(p, size));
}

bool storeZeroTerminated(char* p, size_t size, const std::string& s) {
    if (s.size() >= size || s.find('\0') != std::string::npos) return false;
    std::memset(p, 0, size);
    std::memcpy(p, s.data(), s.size());
    return true;
}

} // namespace

MapFile::MapFile() {
    for (auto& layer : layers) layer.assign(kMapLayerTiles, 0);
    for (auto& e : events) e.pages[0].x = -1;
}

std::string MapFile::nameField(int index) const {
    return zeroTerminated(names.data() + index * kMapNameFieldBytes, kMapNameFieldBytes);
}

bool MapFile::setNameField(int index, const std::string& s) {
    return storeZeroTerminated(names.data() + index * kMapNameFieldBytes, kMapNameFieldBytes, s);
}

MapFile readMapFile(std::span<const uint8_t> bytes, bool* complete) {
    MapFile map;
    SpanReader in(bytes);
    auto io = [&](int16_t& v) { v = in.i16(); };
    for (auto& layer : map.layers)
        for (auto& t : layer) t = in.i16();
    for (auto& h : map.header) h = in.i32();
    for (auto& e : map.events)
        for (auto& p : e.pages) transferPage(io, p);
    in.chars(map.names);
    if (complete != nullptr) *complete = in.complete();
    return map;
}

std::vector<uint8_t> writeMapFile(const MapFile& map) {
    VectorWriter out(kMapFileBytes);
    auto io = [&](int16_t v) { out.i16(v); };
    for (const auto& layer : map.layers)
        for (int16_t t : layer) out.i16(t);
    for (int32_t h : map.header) out.i32(h);
    for (const auto& e : map.events)
        for (const auto& p : e.pages) transferPage(io, p);
    out.chars(map.names);
    return out.take();
}

std::string TilesetFile::image() const {
    return zeroTerminated(imageName.data(), imageName.size());
}

bool TilesetFile::setImage(const std::string& name) {
    return storeZeroTerminated(imageName.data(), imageName.size(), name);
}

TilesetFile readTilesetFile(std::span<const uint8_t> bytes, bool* complete) {
    TilesetFile set;
    SpanReader in(bytes);
    auto io = [&](int16_t& v) { v = in.i16(); };
    in.chars(set.unused);
    in.chars(set.imageName);
    for (auto& t : set.tiles) transferTile(io, t);
    if (complete != nullptr) *complete = in.complete();
    return set;
}

std::vector<uint8_t> writeTilesetFile(const TilesetFile& set) {
    VectorWriter out(kTilesetFileBytes);
    auto io = [&](int16_t v) { out.i16(v); };
    out.chars(set.unused);
    out.chars(set.imageName);
    for (const auto& t : set.tiles) transferTile(io, t);
    return out.take();
}
