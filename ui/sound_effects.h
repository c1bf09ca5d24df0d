// Short sounds played by number: the numbers are the lines of wav\sound.csv. Effects 0-15
// are loaded at start-up and stay; any other is loaded when first played into one of
// sixteen slots reused in rotation. Playing an effect that is sounding restarts it.
#pragma once

#include <array>
#include <string>

constexpr int kSoundSlots = 32;
constexpr int kResidentSounds = 16;
constexpr int kMaxSoundNames = 256;
constexpr int kSoundNameBytes = 31;

class SoundEffects {
public:
    SoundEffects();
    virtual ~SoundEffects();

    // Start-up: reads wav\sound.csv and loads effects 0-15.
    void load();
    // Plays one effect and returns at once; -1 (and any negative number) plays nothing.
    // Virtual so that a test can listen to what the rules play.
    virtual void play(int effect);
    // Shutdown: frees every sound.
    void unloadAll();

    int slotEffect(int slot) const { return slotEffect_[slot]; }
    int slotHandle(int slot) const { return handle_[slot]; }
    int nextSlot() const { return nextSlot_; }
    const std::string& name(int effect) const { return names_[effect]; }

private:
    void loadInto(int effect, int slot);
    void unloadSlot(int slot);

    std::array<int, kSoundSlots> handle_;
    std::array<int, kSoundSlots> slotEffect_;
    int nextSlot_ = kResidentSounds;
    std::array<std::string, kMaxSoundNames> names_;
};

// Plays an effect through the game's sound effects; nothing while none are installed (rules
// and scenes run in tests without sound).
void playSoundEffect(int effect);
