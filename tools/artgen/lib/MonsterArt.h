#pragma once

#include "tools/artgen/lib/Canvas.h"
#include "tools/artgen/lib/Catalogue.h"

namespace artgen {

// The card picture of one monster, square and transparent around the creature.
// A family keeps its body plan, colours and markings at every stage; each later stage is drawn
// bigger, with more spikes, fiercer eyes and, for the legendary stages, a crown and an aura.
Canvas DrawMonster(const MonsterEntry& monster);

}  // namespace artgen
