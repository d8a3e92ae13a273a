#pragma once

#include "tools/artgen/lib/Canvas.h"

namespace artgen {

inline constexpr int kRevealHandSize = 256;
inline constexpr int kRevealGlowSize = 512;
inline constexpr int kRevealStarSize = 128;
inline constexpr int kRevealBadgeWidth = 220;
inline constexpr int kRevealBadgeHeight = 96;

// A cartoon hand, pointing down, that tears the pack along the finger.
Canvas DrawRevealHand();
// Soft light rays behind an opened pack or a revealed card; tinted by rarity in the game.
Canvas DrawRevealGlow();
// A white burst of sparks when the pack bursts open and behind a new card.
Canvas DrawRevealBurst();
// The sparkle that follows the tearing finger.
Canvas DrawRevealTrail();
// A gold star with a soft halo: marks a new card in the final spread.
Canvas DrawRevealStar();
// The "NEW!" ribbon badge over a newly collected card.
Canvas DrawRevealNewBadge();
// A dark vignette that dims the shop behind the reveal.
Canvas DrawRevealBackdrop();

}  // namespace artgen
