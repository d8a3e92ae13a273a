#pragma once

#include "tools/artgen/lib/Canvas.h"

namespace artgen {

// The foil layer of a card: rainbow bands and sparkles, translucent, card-sized. It tiles in both
// directions, so a widget moves it by scrolling the texture offset (and masks it with card_mask).
Canvas DrawFoilSheen();
// The glow texture of high-rarity frames, tiling, scrolled by the glow panner.
Canvas DrawFrameGlow();
// White where the card is, transparent outside its rounded corners.
Canvas DrawCardMask();

}  // namespace artgen
