// The floating numbers of a battle: damage and heal amounts jump up from a fighter, fall back
// and bounce, a miss hops a little, a kill drops in from above; each fades in and out over 30
// frames.
#pragma once

#include <array>

class BattleImages;

struct Popup {
    bool active = false;
    int frame = 0;
    bool heal = false;
    int number = 0;
    bool miss = false;
    bool kill = false;
    int x = 0;
    int digitCount = 0;
    std::array<int, 10> digits{}; // least significant first
    double y = 0.0;
    double floor = 0.0;
    double speed = 0.0;
};

class BattlePopups {
public:
    static constexpr int kCount = 32;
    static constexpr int kLastFrame = 29;

    // A popup for a fighter whose centre is (cx, cy); false when all 32 are in use.
    bool add(int cx, int cy, int number, bool heal, bool miss, bool kill);
    void clear();
    // Draws every popup and moves it on by one frame; the entries are taken forwards and
    // backwards in turn, so overlapping numbers take turns on top.
    void drawAndMove(const BattleImages* images);
    // The opacity of a popup in its frame (255 = opaque).
    static int alpha(int frame);

    const std::array<Popup, kCount>& entries() const { return popups_; }
    int activeCount() const;

private:
    static void move(Popup& p);
    static void draw(const Popup& p, const BattleImages* images);

    std::array<Popup, kCount> popups_{};
    bool backwards_ = false;
};
