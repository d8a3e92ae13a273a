#pragma once

#include <array>

// What a bought pack holds, by pack type: coin packs 0..9 and the premium packs 101..104 bought with gems.
// Chances are percent; the factors scale the border chances of a rare, epic or legendary card.
struct ShopPackParams {
  // Guaranteed cards by rarity value (Common, Rare, Epic, Legendary).
  std::array<int, 4> guaranteed{};
  float legendaryChance = 0.0f;
  float epicChance = 0.0f;
  float rareChance = 0.0f;
  float foilChance = 0.0f;
  float fullArtChance = 0.0f;
  float exChance = 0.0f;
  float goldChance = 0.0f;
  float silverChance = 0.0f;
  float firstEditionChance = 0.0f;
  float rareFactor = 1.0f;
  float epicFactor = 1.0f;
  float legendaryFactor = 1.0f;
};

class ShopPackTable {
 public:
  static constexpr int kCardsPerPack = 7;

  // The row of a pack type (unknown types take the row of type 0), with the premium values when asked.
  static ShopPackParams ForPackType(int packType, bool isPremiumPack);
  // How far into the catalogue a pack type draws: 20, 40 or 60 entries for types 0, 1, 2, else all N.
  static int PoolLimit(int packType, int shownCount);
};
