// EnemyGraphics: the enemy pictures of the battle. The definitions come from ene\enemydef.txt;
// the pictures themselves live in 13 cache slots that are reused in turn, so however many
// different enemies the player meets, at most 13 pictures are held at once. Two counters drive
// the pulsing status tints and the flash of an enemy that has chosen its action.
#pragma once

#include "party/battle_tables.h"

#include <array>
#include <optional>

// A draw-brightness colour.
struct TintColour {
    int red, green, blue;
};

class EnemyGraphics {
public:
    static constexpr int kSlots = 13;
    static constexpr int kTilesPerSlot = 9; // the silhouette and up to 8 pictures
    static constexpr int kCounterMax = 60;
    static constexpr int kFlashStart = 7;
    static constexpr const char* kDefinitionFile = "ene\\enemydef.txt";

    // Tints an enemy picture can take (the tint argument of draw).
    enum Tint : int {
        kTintNone = 0,
        kTintSick = -1,
        kTintActing = 1,
        kTintParalysed = 2,
        kTintPoisoned = 3,
        kTintBlind = 4,
        kTintAsleep = 11,
        kTintConfused = 12,
        kTintSuffocating = 13,
        kTintFrozen = 14,
        kTintEspSealed = 21,
    };

    EnemyGraphics();
    virtual ~EnemyGraphics();
    EnemyGraphics(const EnemyGraphics&) = delete;
    EnemyGraphics& operator=(const EnemyGraphics&) = delete;

    // Start-up: every slot empty, counters 0, then the definitions file. A missing file leaves
    // every picture undefined (enemies are then simply not drawn).
    void loadDefinitions(const char* file = kDefinitionFile);
    // The same from definitions already read (tests, tools).
    void setDefinitions(const EnemyGraphicDefs& defs);
    bool definitionsRead() const { return defs_.read; }
    // The definition of a picture id, or null when it is outside the table or not defined.
    const EnemyGraphicDef* definition(int picture) const;

    // Makes sure a picture is in a slot: when no slot holds it, the slot to replace next is
    // emptied and receives it, and the next slot in turn becomes the one to replace.
    void require(int picture);
    // Handle of picture tile i + 1 (i = -1: the silhouette), or -1 when not loaded.
    int tile(int picture, int i) const;
    // Draws tile i at (x, y) with transparency; a tint draws the silhouette over it in the
    // tint's colour. The brightness is left white.
    void draw(int x, int y, int picture, int i, int tint) const;
    // Once per frame pass: both counters run 0..60 and round again.
    void tick();
    // An enemy has chosen its action: the acting tint flashes up.
    void flash() { flashCounter_ = kFlashStart; }
    // End of a battle: every slot emptied and its pictures freed.
    void freeAll();

    // The brightness a tint gives the silhouette with the current counters; none for no tint.
    std::optional<TintColour> tintColour(int tint) const;
    static std::optional<TintColour> tintColour(int tint, int pulseCounter, int flashCounter);

    int slotPicture(int slot) const { return slots_[static_cast<size_t>(slot)].picture; }
    int nextSlot() const { return next_; }
    int pulseCounter() const { return pulseCounter_; }
    int flashCounter() const { return flashCounter_; }

private:
    struct Slot {
        int picture = -1;
        std::array<int, kTilesPerSlot> tiles{};
    };
    int slotOf(int picture) const;
    void emptySlot(Slot& slot);

    EnemyGraphicDefs defs_{};
    std::array<Slot, kSlots> slots_{};
    int next_ = 0;
    int pulseCounter_ = 0;
    int flashCounter_ = 0;
};
