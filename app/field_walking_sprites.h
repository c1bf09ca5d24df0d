// The camp menu draws the party with the character sheet the field loads; app/ hands it over so
// that neither scene includes the other.
#pragma once

#include "field/field_scene.h"
#include "menu/menu_view.h"

class FieldWalkingSprites final : public WalkingSprites {
public:
    explicit FieldWalkingSprites(const FieldScene& field) : field_(field) {}
    int sprite(int graphic, int walkFrame) const override {
        return field_.images().sprite(graphic, kFaceDown, walkFrame);
    }

private:
    const FieldScene& field_;
};
