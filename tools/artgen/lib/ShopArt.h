#pragma once

#include "tools/artgen/lib/Canvas.h"

namespace artgen {

inline constexpr int kShopWidth = 1080;
inline constexpr int kShopHeight = 1920;
inline constexpr int kShelfWidth = 1024;
inline constexpr int kShelfHeight = 192;

// The card shop's back wall and floor, the size of the portrait canvas.
Canvas DrawShopBackground();
// One wooden shelf board that the packs stand on.
Canvas DrawShopShelf();

}  // namespace artgen
