// How the game state reaches the field and the sound effects without owning them: the field
// registers a FieldLink, the sound effects a player function. Tests install recorders.
#pragma once

#include <string>

class FieldLink {
public:
    virtual ~FieldLink() = default;
    // Puts the field back to its state before any map was entered.
    virtual void resetField() {}
    // The sprite the player walks with.
    virtual void setWalkingSprite(int /*graphic*/) {}
    // The current map's floor damage (map header integer 2).
    virtual int floorDamage() const { return 0; }
    // The field's flag telling that the floor wiped out the party.
    virtual void setFloorWipeOut(int /*value*/) {}
    // The party's tile position and the current place name (Shift-JIS) on the field.
    virtual int partyX() const { return 0; }
    virtual int partyY() const { return 0; }
    virtual std::string placeName() const { return {}; }
};

using SoundEffectPlayer = void (*)(int effect);
// Plays a sound effect (the line number in the sound list) through the installed player.
void playSoundEffect(int effect);
// Installs the player; returns the previous one so a guard can put it back.
SoundEffectPlayer setSoundEffectPlayer(SoundEffectPlayer player);

// The error sound that goes with every refusal.
constexpr int kRefusalSound = 4;
