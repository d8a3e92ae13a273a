#pragma once

#include <cstdint>

// A monster's rarity; drives the pack pools, the fame value and the rarity label. Stored values, fixed.
enum class ERarity : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3, SuperLegend = 4 };
