#pragma once

#include <vector>

#include "tools/artgen/lib/Canvas.h"
#include "tools/artgen/lib/SpriteSet.h"

namespace artgen {

// The six borders, in the card border enum's order.
enum class Border { Base = 0, FirstEdition, Silver, Gold, EX, FullArt };
inline constexpr int kBorderCount = 6;
const char* BorderName(Border border);

// One card frame: border band, the rim of the picture window, the name banner and the text panel.
// The picture window and the space between the panels stay transparent so the element background shows.
Canvas DrawCardFrame(Border border);

// The champion layout's frame: the same band, no banner or window rim, a name plate along the bottom and the
// edition's gems on the band's corners, so nothing floats over the large picture.
Canvas DrawChampionFrame(Border border);

// The rarities, in the rarity enum's order; each has one mark (shape and colour) the player learns at once.
inline constexpr int kRarityCount = 5;
const char* RarityName(int rarity);
Canvas DrawRarityMark(int rarity);
// A soft white halo around the card, tinted and shown by the card widget for the top rarities.
Canvas DrawRarityGlow();

// The card face's extra pictures: "card_champion_frame_<Border>", "rarity_<Rarity>" and "card_rarity_glow".
void AppendCardFaceSprites(std::vector<SpriteJob>& jobs);

}  // namespace artgen
