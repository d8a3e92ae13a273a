#pragma once

#include <cstdint>

// The album's orders, as the sort picker lists them.
enum class ECollectionSortingType : int32_t { Default = 0, Amount = 1, Fame = 2, Type = 3, Rarity = 4 };
