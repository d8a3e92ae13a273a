#include "game/cards/ShopPackTable.h"

#include <algorithm>

namespace {

// Row by pack type 0..9: guarantees {common, rare, epic, legendary}, then legendary, epic, rare, foil, FullArt,
// EX, Gold, Silver, FirstEdition percent, then the rare, epic and legendary border factors.
const std::array<ShopPackParams, 10> kRows{{
    {{7, 0, 0, 0}, 0, 0, 0, 20, 0, 0, 0, 2, 20, 0.6f, 0.3f, 0.1f},
    {{4, 3, 0, 0}, 0, 0, 10, 20, 0, 0, 0.5f, 15, 30, 0.6f, 0.3f, 0.1f},
    {{3, 3, 1, 0}, 0, 10, 20, 20, 0, 1, 5, 20, 40, 0.6f, 0.3f, 0.1f},
    {{2, 3, 2, 0}, 1, 20, 40, 20, 2, 5, 10, 25, 45, 0.6f, 0.3f, 0.1f},
    {{2, 2, 2, 1}, 6, 40, 30, 20, 4, 10, 15, 30, 45, 0.6f, 0.3f, 0.1f},
    {{1, 1, 1, 2}, 10, 40, 20, 20, 8, 15, 20, 35, 50, 0.6f, 0.3f, 0.1f},
    {{1, 1, 1, 3}, 20, 25, 25, 20, 10, 18, 25, 40, 55, 0.65f, 0.33f, 0.1f},
    {{1, 1, 1, 3}, 25, 25, 25, 20, 12, 25, 35, 40, 60, 0.7f, 0.45f, 0.25f},
    {{0, 0, 0, 4}, 25, 25, 25, 20, 20, 45, 65, 85, 95, 0.9f, 0.7f, 0.5f},
    {{0, 0, 0, 4}, 35, 25, 25, 30, 22, 50, 70, 85, 100, 0.95f, 0.95f, 0.85f},
}};

}  // namespace

ShopPackParams ShopPackTable::ForPackType(int packType, bool isPremiumPack) {
  ShopPackParams row = packType >= 0 && packType < static_cast<int>(kRows.size())
                           ? kRows[static_cast<size_t>(packType)]
                           : kRows[0];
  if (!isPremiumPack) return row;
  row.fullArtChance = 10;
  row.exChance = 20;
  row.goldChance = 30;
  row.silverChance = 40;
  row.firstEditionChance = 50;
  row.foilChance = 100;
  row.rareFactor = 0.9f;
  row.epicFactor = 0.8f;
  row.legendaryFactor = 0.6f;
  // Premium packs 101..104 are seven cards of one rarity each; other types keep their guarantees.
  if (packType >= 101 && packType <= 104) {
    row.guaranteed = {0, 0, 0, 0};
    row.guaranteed[static_cast<size_t>(packType - 101)] = ShopPackTable::kCardsPerPack;
  }
  return row;
}

int ShopPackTable::PoolLimit(int packType, int shownCount) {
  int limit = shownCount;
  if (packType == 0) limit = 20;
  else if (packType == 1) limit = 40;
  else if (packType == 2) limit = 60;
  return std::min(limit, shownCount);
}
