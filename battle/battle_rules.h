// The small formulas every battle rule leans on: a fighter's level estimate, the hit chance,
// the drift of modified stats back to their reference, and the properties a fighter's slots give.
#pragma once

#include "battle/fighter.h"

class ItemTable;

// Strength estimate from the effective stats and maximum HP (levelNow: from the current HP).
int fighterLevel(const Fighter& f);
int fighterLevelNow(const Fighter& f);

// Percentage chance that an attack of accuracy a hits a fighter of evasion e.
int hitChance(int accuracy, int evasion);

// The step by which a modified stat moves back toward its reference (0 when equal).
int drift(int current, int reference);

// Rebuilds the property flags from the items in the fighter's slots; a machine enemy (type 5)
// also resists every ailment except confusion.
void recomputeProperties(Fighter& f, const ItemTable& items, int enemyType);

// Whether an item of this kind lies in a slot without being a command the battle takes:
// medicine, key items, armour and the special effects (kind 315).
bool passiveInBattle(int kind);
