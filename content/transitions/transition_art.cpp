// Draws the transition pictures: the ten wipe masks img\ci\sc0.png ... sc9.png (white where
// the catch picture shows; sc9 shows least and each lower number covers at least what the
// next higher one did) and the catch picture img\ci\catch.png, a night sky over the sea.
//   nl_transition_art GAME_DIR
#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

SDL_Surface* makeSurface() {
    return SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
}

void put(SDL_Surface* s, int x, int y, uint32_t rgb) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    row[x] = 0xFF000000u | rgb;
}

uint32_t rgb(double r, double g, double b) {
    auto c = [](double v) {
        return static_cast<uint32_t>(std::lround(std::fmin(255.0, std::fmax(0.0, v))));
    };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

// The order in which the wipe uncovers the screen, 0 first .. 1 last: a diagonal sweep from
// the top-left, broken up by a 4 x 4 ordered dither so each step adds a pattern, not a line.
double revealOrder(int x, int y) {
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    const double sweep = (x + y) / static_cast<double>(kWidth + kHeight);
    return 0.75 * sweep + 0.25 * (kBayer[y & 3][x & 3] + 0.5) / 16.0;
}

bool save(SDL_Surface* s, const std::filesystem::path& path) {
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "nl_transition_art: cannot write %s\n", path.c_str());
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nl_transition_art GAME_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "img" / "ci";
    std::filesystem::create_directories(dir);

    for (int k = 0; k < 10; ++k) {
        SDL_Surface* mask = makeSurface();
        const double threshold = (10 - k) / 10.0; // sc0: everything
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                put(mask, x, y, revealOrder(x, y) < threshold ? 0xFFFFFF : 0x000000);
            }
        }
        const bool ok = save(mask, dir / ("sc" + std::to_string(k) + ".png"));
        SDL_FreeSurface(mask);
        if (!ok) return 1;
    }

    SDL_Surface* picture = makeSurface();
    uint32_t seed = 12345;
    auto random = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    const double horizon = 170;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (y < horizon) {
                const double t = y / horizon; // sky: deep indigo to dusk violet
                put(picture, x, y, rgb(12 + 60 * t, 14 + 30 * t, 48 + 70 * t));
            } else {
                const double t = (y - horizon) / (kHeight - horizon); // sea
                const double wave = 6 * std::sin(x * 0.09 + y * 0.7);
                put(picture, x, y, rgb(10 + wave, 26 + 10 * t + wave, 60 + 20 * t + wave));
            }
        }
    }
    for (int i = 0; i < 140; ++i) { // stars
        const int x = static_cast<int>(random() * kWidth);
        const int y = static_cast<int>(random() * (horizon - 10));
        const double b = 150 + 105 * random();
        put(picture, x, y, rgb(b, b, b * 0.9 + 25));
    }
    const double mx = 236, my = 62, r = 26; // crescent moon
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double d = std::hypot(x - mx, y - my);
            const double cut = std::hypot(x - mx + 11, y - my - 6);
            if (d < r && cut > r * 0.9) put(picture, x, y, rgb(250, 236, 170));
            // its light on the sea
            if (y > horizon + 2 && std::abs(x - mx) < 10 - (y - horizon) / 8 && (y & 1) == 0) {
                put(picture, x, y, rgb(200, 190, 140));
            }
        }
    }
    // A lark in flight: two swept wings and a body, drawn as dark silhouette.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double dx = x - 110.0, dy = y - 100.0;
            const bool body = (dx * dx) / 90.0 + (dy * dy) / 12.0 < 1.0;
            const bool leftWing = dx > -44 && dx < -2 && dy < 0 && dy > -0.5 * -dx - 2 &&
                                  dy < -0.35 * -dx + 3 + 0.004 * dx * dx - 6;
            const bool rightWing = dx > 2 && dx < 40 && dy > -0.55 * dx - 2 &&
                                   dy < -0.3 * dx + 3 + 0.004 * dx * dx - 6;
            if (body || leftWing || rightWing) put(picture, x, y, rgb(20, 16, 34));
        }
    }
    const bool ok = save(picture, dir / "catch.png");
    SDL_FreeSurface(picture);
    return ok ? 0 : 1;
}
