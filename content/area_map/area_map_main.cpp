// Draws the island's area map, img\arcmap.png (320 x 240, shown over the whole screen by the
// map item): each tile of the overworld's ground layer in the average colour of its picture in
// the island tileset, cut to the island and scaled to fit, on the sea, with a marker at each
// place the overworld leads to and a star at the long-jump point.
//   nl_area_map ISLAND_TMJ TILESET_PNG OUT_PNG
#include "../art/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kMapSize = 256;
constexpr int kTile = 16;
constexpr int kTilesPerRow = 32;
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kMargin = 4; // tiles of sea around the island

struct Place {
    std::string name;
    int x = 0, y = 0; // tiles
};

// The numbers of the first "data" array (the ground layer), Tiled's tile ids (1 = tile 0).
std::vector<int> groundLayer(const std::string& text) {
    std::vector<int> tiles;
    size_t at = text.find("\"data\"");
    if (at == std::string::npos) return tiles;
    at = text.find('[', at);
    const size_t end = text.find(']', at);
    if (at == std::string::npos || end == std::string::npos) return tiles;
    std::istringstream in(text.substr(at + 1, end - at - 1));
    std::string number;
    while (std::getline(in, number, ',')) tiles.push_back(std::atoi(number.c_str()));
    return tiles;
}

// Every object of the map with its name and tile (the events layer). An object begins with its
// "id"; its own name is the first after that, its x and y follow its properties.
std::vector<Place> places(const std::string& text) {
    std::vector<Place> found;
    const size_t layer = text.find("\"objects\"");
    if (layer == std::string::npos) return found;
    auto valueAfter = [&](const char* key, size_t from, size_t limit) {
        const size_t k = text.find(key, from);
        if (k == std::string::npos || k > limit) return -1.0;
        return std::atof(text.c_str() + text.find(':', k) + 1);
    };
    size_t at = text.find("\"id\"", layer);
    while (at != std::string::npos) {
        const size_t next = std::min(text.find("\"id\"", at + 1), text.size());
        const size_t key = text.find("\"name\"", at);
        if (key < next) {
            const size_t open = text.find('"', text.find(':', key) + 1);
            const size_t close = text.find('"', open + 1);
            const double x = valueAfter("\"x\"", close, next);
            const double y = valueAfter("\"y\"", close, next);
            if (x >= 0 && y >= 0)
                found.push_back({text.substr(open + 1, close - open - 1),
                                 static_cast<int>(x) / kTile, static_cast<int>(y) / kTile});
        }
        at = next < text.size() ? next : std::string::npos;
    }
    return found;
}

// The average colour of each tile of the tileset picture, ignoring its see-through black.
std::vector<art::Rgb> tileColours(const char* file) {
    std::vector<art::Rgb> colours(kTilesPerRow * kTilesPerRow, art::rgb(40, 70, 140));
    SDL_Surface* loaded = IMG_Load(file);
    if (loaded == nullptr) return colours;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    if (rgb == nullptr) return colours;
    for (int t = 0; t < kTilesPerRow * kTilesPerRow; ++t) {
        long r = 0, g = 0, b = 0, n = 0;
        for (int y = 0; y < kTile; ++y) {
            for (int x = 0; x < kTile; ++x) {
                const int px = (t % kTilesPerRow) * kTile + x;
                const int py = (t / kTilesPerRow) * kTile + y;
                if (px >= rgb->w || py >= rgb->h) continue;
                const auto* row = static_cast<const uint8_t*>(rgb->pixels) + py * rgb->pitch;
                const uint32_t p = reinterpret_cast<const uint32_t*>(row)[px];
                if ((p & 0xFFFFFF) == 0) continue;
                r += (p >> 16) & 0xFF;
                g += (p >> 8) & 0xFF;
                b += p & 0xFF;
                ++n;
            }
        }
        if (n > 0)
            colours[static_cast<size_t>(t)] =
                art::rgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
    }
    SDL_FreeSurface(rgb);
    return colours;
}

// A marker: a filled diamond with a dark edge, or a four-pointed star.
void marker(art::Image& image, int cx, int cy, art::Rgb fill, bool star) {
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const int d = std::abs(dx) + std::abs(dy);
            const bool inside = star ? (dx == 0 || dy == 0) && d <= 4 : d <= 3;
            const bool edge = star ? ((dx == 0 || dy == 0) && d == 4) || (d == 1)
                                   : d == 4 && std::abs(dx) <= 3 && std::abs(dy) <= 3;
            if (inside)
                image.set(cx + dx, cy + dy, fill);
            else if (edge)
                image.set(cx + dx, cy + dy, art::kOutline);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: nl_area_map ISLAND_TMJ TILESET_PNG OUT_PNG\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<int> ground = groundLayer(text);
    if (ground.size() != static_cast<size_t>(kMapSize * kMapSize)) {
        std::fprintf(stderr, "nl_area_map: %s: no 256 x 256 ground layer\n", argv[1]);
        return 1;
    }
    const std::vector<art::Rgb> colours = tileColours(argv[2]);
    const int sea = ground[0];

    // The island's extent, with a little sea around it.
    int left = kMapSize, right = 0, top = kMapSize, bottom = 0;
    for (int i = 0; i < kMapSize * kMapSize; ++i) {
        if (ground[static_cast<size_t>(i)] == sea) continue;
        left = std::min(left, i % kMapSize);
        right = std::max(right, i % kMapSize);
        top = std::min(top, i / kMapSize);
        bottom = std::max(bottom, i / kMapSize);
    }
    left = std::max(left - kMargin, 0);
    top = std::max(top - kMargin, 0);
    right = std::min(right + kMargin, kMapSize - 1);
    bottom = std::min(bottom + kMargin, kMapSize - 1);
    const double scale = std::min(static_cast<double>(kWidth - 16) / (right - left + 1),
                                  static_cast<double>(kHeight - 16) / (bottom - top + 1));
    const int w = static_cast<int>((right - left + 1) * scale);
    const int h = static_cast<int>((bottom - top + 1) * scale);
    const int ox = (kWidth - w) / 2;
    const int oy = (kHeight - h) / 2;

    auto colourOf = [&](int tile) {
        const int t = std::clamp(tile - 1, 0, kTilesPerRow * kTilesPerRow - 1);
        return colours[static_cast<size_t>(t)];
    };
    art::Image image(kWidth, kHeight);
    const art::Rgb deepSea = art::shade(colourOf(sea), 0.55);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) image.set(x, y, deepSea);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int tx = left + static_cast<int>(x / scale);
            const int ty = top + static_cast<int>(y / scale);
            image.set(ox + x, oy + y, colourOf(ground[static_cast<size_t>(ty * kMapSize + tx)]));
        }
    }
    // A paper edge around the map.
    for (int x = ox - 2; x < ox + w + 2; ++x) {
        image.set(x, oy - 2, art::rgb(230, 210, 160));
        image.set(x, oy + h + 1, art::rgb(230, 210, 160));
    }
    for (int y = oy - 2; y < oy + h + 2; ++y) {
        image.set(ox - 2, y, art::rgb(230, 210, 160));
        image.set(ox + w + 1, y, art::rgb(230, 210, 160));
    }

    // The places the overworld leads to, and the long-jump point.
    for (const Place& p : places(text)) {
        if (p.x < left || p.x > right || p.y < top || p.y > bottom) continue;
        const int cx = ox + static_cast<int>((p.x - left + 0.5) * scale);
        const int cy = oy + static_cast<int>((p.y - top + 0.5) * scale);
        if (p.name == "jump point") {
            marker(image, cx, cy, art::rgb(255, 240, 120), true);
        } else if (p.name == "town" || p.name == "whispering forest" || p.name == "ice cave" ||
                   p.name == "old factory" || p.name == "old ruins" || p.name == "night tower") {
            marker(image, cx, cy,
                   p.name == "night tower" ? art::rgb(200, 80, 220) : art::rgb(240, 70, 60), false);
        }
    }
    return image.savePng(argv[3]) ? 0 : 1;
}
