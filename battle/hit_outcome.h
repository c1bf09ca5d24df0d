// One hit worked out for one target. HitContext is what the calculation knows once the hit has
// found where it lands; HitOutcome is what it builds, step by step, before it becomes the
// target's TargetResult.
#pragma once

#include "battle/fighter.h"

#include <cstdint>

struct ItemRecord;

struct HitContext {
    Fighter& actor;
    Fighter& target;
    const ItemRecord& item;
    int targetIndex; // the fighter the hit lands on, after any reflection
    int itemId;
    int kind;
    int effect; // the item's battle-effect code
    int element;
    int stat; // the stat the power draws on: spirit for ESP
    int type; // the target's enemy type, 0 for a party member
    bool esp; // ESP or a laser: reflected, drawn from the spirit, never defended
    bool self;
    bool sealed; // the actor's ESP is sealed and the hit was meant for another: it misses
};

struct HitOutcome {
    int64_t power = 0; // the hit's power before the target resolves it
    int64_t amount = 0;
    int effect = kHitPlain;
    int param = 0;
    bool miss = false;
    bool kill = false;
    bool heal = false;
    bool noPopup = false;
    bool mayHitFainted = false;
    bool neverMiss = false;
};
