#pragma once

#include "game/cards/EMonsterType.h"

// The champion card of a season: (offset + version) mod 189 + 1, the remainder taking the dividend's sign, so
// version 0 gives None and version 190 gives the first monster again.
namespace SeasonChampion {

constexpr int kVersionOffset = -1;
EMonsterType ForVersion(int version, int offset = kVersionOffset);
// Gems the top-100 screen shows for a 0-based rank.
int ShownGems(int rank);

}  // namespace SeasonChampion
