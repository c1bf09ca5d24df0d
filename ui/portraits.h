// Portraits: the bust pictures of up to two speakers, one on each side of the screen, that
// fade in behind the message window during conversations. Scripts fill and empty the two
// slots; the message window draws them every frame it shows.
#pragma once

#include <array>

class Portraits {
public:
    static constexpr int kPortraitCount = 4; // one per companion, in the party's order
    static constexpr int kImageCount = 2 * kPortraitCount;
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 272;
    static constexpr int kSlotCount = 2; // 0 left, 1 right
    static constexpr int kFullFade = 5;  // from this fade step on a portrait is opaque

    Portraits();
    virtual ~Portraits();
    Portraits(const Portraits&) = delete;
    Portraits& operator=(const Portraits&) = delete;

    // Start-up: img\bustupall.png as 4 x 2 pictures (the first row faces left, the second
    // row is the same people facing right), then both slots empty.
    void load();
    // Both slots empty.
    void clear();
    // Puts a portrait into a slot; a portrait new to the slot fades in from the start.
    void show(int portrait, int slot);
    // Takes that portrait out of every slot that shows it.
    void remove(int portrait);
    // Draws both slots, left first, each advancing its fade; leaves the blend mode as the
    // last slot set it.
    void draw();

    int slot(int index) const { return slots_[index]; }
    int fade(int index) const { return fades_[index]; }
    // The picture and left edge a portrait is drawn with in a slot: the left slot shows the
    // portrait facing right, towards the middle of the screen.
    static int imageFor(int portrait, int slot) { return slot == 0 ? portrait + 4 : portrait; }
    static int slotX(int slot) { return slot == 0 ? -10 : 130; }

private:
    std::array<int, kImageCount> images_;
    std::array<int, kSlotCount> slots_;
    std::array<int, kSlotCount> fades_;
};
