#pragma once

#include <vector>

#include "game/cards/EMonsterType.h"
#include "game/cards/ERarity.h"

struct MonsterData_SO;

// The monster types a pack draws from: catalogue entries 1..limit, all together and split by rarity. SuperLegend
// entries go to the common pool. Rolls keep one instance and rebuild it per pack, reusing the storage.
struct RarityPools {
  std::vector<EMonsterType> all;
  std::vector<EMonsterType> common;
  std::vector<EMonsterType> rare;
  std::vector<EMonsterType> epic;
  std::vector<EMonsterType> legendary;

  void Build(const MonsterData_SO& catalogue, int limit);
  [[nodiscard]] std::vector<EMonsterType>& Of(ERarity rarity);
};
