#include "game/economy/FameTable.h"

#include <algorithm>

#include "game/cards/CardKind.h"
#include "game/cards/InventoryBase.h"
#include "game/player/CPlayerData.h"

void FameTable::Refresh() {
  const auto& list = InventoryBase::Catalogue().m_DataList;
  if (m_Built && m_BuiltFrom == list.data() && m_BuiltSize == list.size()) return;
  for (int index = 0; index < kEndIndex; ++index) {
    m_Fame[static_cast<size_t>(index)] =
        index < kFirstIndex ? 0
                            : CardKind::GetCardFameAmount(CPlayerData::MonsterOfIndex(index),
                                                          CPlayerData::BorderOfIndex(index),
                                                          CPlayerData::FoilOfIndex(index), false);
  }
  m_BuiltFrom = list.data();
  m_BuiltSize = list.size();
  m_Built = true;
}

BigNumberValue FameTable::Walk(const std::vector<int>& counts) const {
  BigNumberValue total;
  const int end = std::min(kEndIndex, static_cast<int>(counts.size()));
  for (int index = kFirstIndex; index < end; ++index) {
    const int count = counts[static_cast<size_t>(index)];
    if (count < 1) continue;
    total.AddValue(BigNumberValue(ENumberNotation::None,
                                  static_cast<float>(count) * static_cast<float>(m_Fame[static_cast<size_t>(index)])));
  }
  return total;
}
