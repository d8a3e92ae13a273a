/*
 * Produces the album's order as a flat list of collection indices, where an index is monster * 12
 * + kind. Amount and Fame rank the default order by a key, while Type and Rarity build theirs
 * directly with nested loops. Unowned cards are listed too, so the order alone does not tell what
 * the player has.
 */
#include "game/collection/CollectionSortOrder.h"

#include <algorithm>

#include "game/cards/InventoryBase.h"
#include "game/player/CPlayerData.h"

namespace {

constexpr int kKinds = 12;

std::vector<int> DefaultOrder(int monsterCount) {
  std::vector<int> order;
  order.reserve(static_cast<size_t>(std::max(monsterCount, 0) * kKinds));
  // Monsters start at 1, so the first index is 12 and a count of 2 yields 12 to 35.
  for (int index = kKinds; index < kKinds * (monsterCount + 1); ++index) order.push_back(index);
  return order;
}

// Descending by key; a stable sort keeps equal keys in default order, as inserting each entry before the
// first smaller one would.
template <class Key>
std::vector<int> Descending(int monsterCount, Key key) {
  std::vector<int> order = DefaultOrder(monsterCount);
  std::vector<int> keys(order.size());
  for (size_t i = 0; i < order.size(); ++i) keys[i] = key(order[i]);
  std::vector<size_t> at(order.size());
  for (size_t i = 0; i < at.size(); ++i) at[i] = i;
  // Sorting positions instead of cards lets the comparison use keys worked out once per card.
  // Cards 12, 13 and 14 with keys 0, 3 and 3 come out as 13, 14, 12.
  std::stable_sort(at.begin(), at.end(), [&keys](size_t a, size_t b) { return keys[a] > keys[b]; });
  std::vector<int> sorted(order.size());
  for (size_t i = 0; i < at.size(); ++i) sorted[i] = order[at[i]];
  return sorted;
}

}  // namespace

std::vector<int> CollectionSortOrder::Build(ECollectionSortingType type, int monsterCount, bool isDimension) {
  monsterCount = std::max(monsterCount, 0);
  switch (type) {
    case ECollectionSortingType::Amount:
      return Descending(monsterCount,
                        [isDimension](int index) { return CPlayerData::GetCardAmountByIndex(index, isDimension); });
    case ECollectionSortingType::Fame:
      return Descending(monsterCount, [isDimension](int index) {
        // Key 0 places unowned cards behind owned ones with positive fame.
        if (CPlayerData::GetCardAmountByIndex(index, isDimension) <= 0) return 0;
        return CPlayerData::GetCardFameAmount(CPlayerData::MonsterOfIndex(index), CPlayerData::BorderOfIndex(index),
                                              CPlayerData::FoilOfIndex(index), isDimension);
      });
    case ECollectionSortingType::Type: {
      std::vector<int> order;
      const auto& shown = InventoryBase::Catalogue().m_ShownMonsterList;
      // Kind is the outer loop, so monsters 1 and 2 give 12, 24, 13, 25 and so on.
      for (int kind = 0; kind < kKinds; ++kind)
        for (const EMonsterType monster : shown) order.push_back(static_cast<int>(monster) * kKinds + kind);
      return order;
    }
    case ECollectionSortingType::Rarity: {
      std::vector<int> order;
      for (const ERarity rarity : {ERarity::Common, ERarity::Rare, ERarity::Epic, ERarity::Legendary})
        for (int monster = 1; monster <= monsterCount; ++monster) {
          const MonsterData* data = InventoryBase::GetMonsterData(static_cast<EMonsterType>(monster));
          // A monster without data, or with none of the four rarities, is left out, so this list
          // can be shorter than the default one.
          if (data == nullptr || data->Rarity != rarity) continue;
          for (int kind = 0; kind < kKinds; ++kind) order.push_back(monster * kKinds + kind);
        }
      return order;
    }
    case ECollectionSortingType::Default:
    default:
      return DefaultOrder(monsterCount);
  }
}
