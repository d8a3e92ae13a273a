/*
 * Sorts the catalogue's monster types into one pool per rarity plus a pool of all.
 */
#include "game/cards/RarityPools.h"

#include <algorithm>

#include "game/cards/MonsterData_SO.h"

void RarityPools::Build(const MonsterData_SO& catalogue, int limit) {
  for (auto* pool : {&all, &common, &rare, &epic, &legendary}) pool->clear();
  // The limit is inclusive and entry 0 is skipped: with four entries and limit 10, entries 1 to 3
  // are used.
  const int last = std::min(limit, static_cast<int>(catalogue.m_DataList.size()) - 1);
  for (int i = 1; i <= last; ++i) {
    const MonsterData& entry = catalogue.m_DataList[static_cast<size_t>(i)];
    all.push_back(entry.MonsterType);
    Of(entry.Rarity).push_back(entry.MonsterType);
  }
}

std::vector<EMonsterType>& RarityPools::Of(ERarity rarity) {
  switch (rarity) {
    case ERarity::Rare: return rare;
    case ERarity::Epic: return epic;
    case ERarity::Legendary: return legendary;
    case ERarity::Common:
    // SuperLegend has no pool here and joins Common.
    case ERarity::SuperLegend: break;
  }
  return common;
}
