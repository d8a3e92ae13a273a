#pragma once

#include "tools/artgen/lib/Canvas.h"

namespace artgen {

inline constexpr int kPackWidth = 320;
inline constexpr int kPackHeight = 480;

// A sealed pack: the coin packs of the shelf (types 0..9) grow richer with their type; the premium
// gem packs (101..104) carry gold trim, a gem seal and one gem per step.
Canvas DrawPack(int packType);

}  // namespace artgen
