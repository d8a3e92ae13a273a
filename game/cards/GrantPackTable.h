#pragma once

#include <array>

// What a pack granted by the server holds, by pack type. Chances are thresholds out of 10000.
struct GrantPackParams {
  // Guaranteed cards by rarity value (Common, Rare, Epic, Legendary).
  std::array<int, 4> guaranteed{};
  int legendary = 0;
  int epic = 0;
  int rare = 0;
  int foil = 0;
  int fullArt = 0;
  int ex = 0;
  int gold = 0;
  int silver = 0;
  int firstEdition = 0;
  int points = 0;  // season points the pack itself is worth
  bool isFoilPack = false;
};

class GrantPackTable {
 public:
  static constexpr int kSlotsPerPack = 4;
  // Stands for "always": above every draw.
  static constexpr int kAlways = 1000000;

  // The row of a pack type; types without a row of their own take the default row.
  static GrantPackParams ForPackType(int packType);
};
