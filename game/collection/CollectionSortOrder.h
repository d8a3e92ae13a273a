#pragma once

#include <vector>

#include "game/collection/ECollectionSortingType.h"

// The album's page order: collection indices of monster types 1..N (twelve kinds each) in one of the five
// orders. Amount and Fame are descending and stable, so equal keys keep the default order; unowned kinds
// count as 0 fame and sink to the end.
class CollectionSortOrder {
 public:
  static std::vector<int> Build(ECollectionSortingType type, int monsterCount, bool isDimensionCollection = false);
};
