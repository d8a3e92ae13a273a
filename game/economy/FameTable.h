#pragma once

#include <cstddef>
#include <vector>

#include "game/core/BigNumberValue.h"

struct MonsterData;

// Fame of every card kind by its collection index, read from the catalogue once: the earning walk then reads
// one flat array instead of asking the catalogue for every slot.
class FameTable {
 public:
  // The first index that counts (monster type 1) and the first that does not (monster type MAX).
  static constexpr int kFirstIndex = 12;
  static constexpr int kEndIndex = 2280;

  // Rebuilds the table when the catalogue was replaced since the last call.
  void Refresh();
  [[nodiscard]] int FameAt(int index) const { return m_Fame[static_cast<size_t>(index)]; }
  // Sum of count × fame over the counting indexes, added as plain amounts in index order.
  [[nodiscard]] BigNumberValue Walk(const std::vector<int>& counts) const;

 private:
  std::vector<int> m_Fame = std::vector<int>(kEndIndex, 0);
  std::vector<float> m_FameF = std::vector<float>(kEndIndex, 0.0f);  // the same, as the walk multiplies it
  const MonsterData* m_BuiltFrom = nullptr;
  size_t m_BuiltSize = 0;
  bool m_Built = false;
};
