#include "game/cards/GrantPackTable.h"

#include <cstddef>

namespace {

constexpr int kAlways = GrantPackTable::kAlways;

// Rows of pack types 1..7: guarantees {common, rare, epic, legendary}; legendary, epic, rare, foil, FullArt,
// EX, Gold, Silver, FirstEdition thresholds; points; foil pack. Types 4..7 are the foil packs.
constexpr std::array<GrantPackParams, 7> kRows{{
    {{0, 2, 0, 0}, 110, 400, 5500, 500, 100, 300, 600, 1000, 2000, 2, false},
    {{0, 1, 2, 0}, 310, 4700, 7500, 500, 100, 300, 600, 1000, 2000, 4, false},
    // 35.1 % taken in single precision is 3509.9998, which rounds to 3510.
    {{0, 0, 1, 2}, 3510, 5700, 7500, 500, 100, 300, 600, 1000, 2000, 8, false},
    {{3, 0, 0, 0}, 10, 200, 1000, kAlways, 500, 1500, 4000, 7000, 10000, 1, true},
    {{1, 4, 0, 0}, 10, 200, 1000, kAlways, 500, 1500, 4000, 7000, 10000, 2, true},
    {{1, 0, 4, 0}, 10, 200, 1000, kAlways, 500, 1500, 4000, 7000, 10000, 4, true},
    {{1, 0, 0, 4}, 10, 200, 1000, kAlways, 500, 1500, 4000, 7000, 10000, 8, true},
}};

constexpr GrantPackParams kDefaultRow{{1, 0, 0, 0}, 10, 200, 1000, 500, 100, 300, 600, 1000, 2000, 1, false};

}  // namespace

GrantPackParams GrantPackTable::ForPackType(int packType) {
  if (packType >= 1 && packType <= static_cast<int>(kRows.size())) return kRows[static_cast<std::size_t>(packType - 1)];
  return kDefaultRow;
}
