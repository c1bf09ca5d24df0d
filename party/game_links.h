// How the game state reaches the field without owning it: the field scene installs itself as
// Service<FieldLink>. Until then the rules see the empty field the defaults describe; tests
// install a recorder.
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
