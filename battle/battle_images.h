// The battle's own pictures, loaded once at start-up and kept for the whole run: the popup
// glyphs, the party's battle sprites, the light strip, the HP gauge, and the field's two side
// images that frame the opening backdrop.
#pragma once

#include <array>
#include <cstddef>

class BattleImages {
public:
    // Popup glyphs: 0..9 damage digits, 10..19 heal digits, 20/21 the kill word, 22/23 miss.
    static constexpr int kLetterTiles = 40;
    static constexpr int kHealDigits = 10;
    static constexpr int kKillWord = 20;
    static constexpr int kMissWord = 22;
    // Party sprites: tile 5 x row + charId; column 4 holds the overlay and the airborne tile.
    static constexpr int kSpriteTiles = 25;
    static constexpr int kSpriteWidth = 48;
    static constexpr int kSpriteHeight = 64;
    static constexpr int kStatusOverlay = 19;
    static constexpr int kAirborne = 24;
    static constexpr int kGaugeTiles = 40; // 0 full .. 39 empty
    static constexpr int kLightTiles = 2;

    enum SpriteRow : int { kStanding = 0, kActing = 1, kHurt = 2, kFainted = 3, kWeak = 4 };

    BattleImages();
    virtual ~BattleImages();
    BattleImages(const BattleImages&) = delete;
    BattleImages& operator=(const BattleImages&) = delete;

    // A missing picture leaves its part of the screen undrawn.
    void load();
    void unload();

    int letter(int i) const { return at(letters_, i); }
    int sprite(int i) const { return at(sprites_, i); }
    int gauge(int i) const { return at(gauge_, i); }
    int light(int i) const { return at(light_, i); }
    int sideLeft() const { return sideLeft_; }
    int sideRight() const { return sideRight_; }

private:
    template <std::size_t N> static int at(const std::array<int, N>& a, int i) {
        return i >= 0 && i < static_cast<int>(N) ? a[static_cast<std::size_t>(i)] : -1;
    }

    std::array<int, kLetterTiles> letters_{};
    std::array<int, kSpriteTiles> sprites_{};
    std::array<int, kLightTiles> light_{};
    std::array<int, kGaugeTiles> gauge_{};
    int sideLeft_ = -1;
    int sideRight_ = -1;
};
