#pragma once

#include "tools/artgen/lib/Canvas.h"

namespace artgen {

// The six borders, in the card border enum's order.
enum class Border { Base = 0, FirstEdition, Silver, Gold, EX, FullArt };
inline constexpr int kBorderCount = 6;
const char* BorderName(Border border);

// One card frame: border band, the rim of the picture window, the name banner and the text panel.
// The picture window and the space between the panels stay transparent so the element background shows.
Canvas DrawCardFrame(Border border);

}  // namespace artgen
